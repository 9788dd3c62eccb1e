/*
 * Looks up one bone's body, collider and part once, at construction, so later ragdoll steps work
 * on stored references; a body or collider the bone lacks stays empty.
 */
#include "gameplay/enemies/MuscleComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/enemies/BodyPartControl.h"

namespace Controller {

MuscleComponent::MuscleComponent(engine::Transform& bone)
    : Transform(&bone),
      Rigidbody(bone.gameObject().GetComponent<engine::Rigidbody>()),
      Collider(bone.gameObject().GetComponent<engine::Collider>()) {
    if (auto* part = bone.gameObject().GetComponent<BodyPartControl>()) BodyParts = part->BodyParts;
}

}  // namespace Controller
