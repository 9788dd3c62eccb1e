/*
 * Passes a hit on one bone to the ragdoll controller above it, together with the part that bone
 * stands for.
 */
#include "gameplay/enemies/BodyPartControl.h"

#include "engine/data/Registry.h"
#include "gameplay/enemies/RagdollController.h"

namespace Controller {

void BodyPartControl::Reflect(engine::Registry& registry) {
    registry.Component<BodyPartControl>("Controller.BodyPartControl").Field("BodyParts", &BodyPartControl::BodyParts);
}

void BodyPartControl::Start() { _ragdollController = GetComponentInParent<RagdollController>(); }

void BodyPartControl::GetDamage(const engine::Vector3& force) {
    // A hit that arrives before Start, or on a bone without a controller, is dropped.
    if (_ragdollController) _ragdollController->Damage(BodyParts, force);
}

}  // namespace Controller
