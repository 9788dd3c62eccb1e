#pragma once
// Marks a bone as a body part of the ragdoll controller above it.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "gameplay/enemies/BodyParts.h"

namespace engine {
class Registry;
}

namespace Controller {

class RagdollController;

class BodyPartControl : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    Controller::BodyParts BodyParts = Controller::BodyParts::None;
    // Found on the first frame among the bone's parents.
    engine::Ref<RagdollController> _ragdollController;

    // A hit reaction of this part on the controller.
    void GetDamage(const engine::Vector3& force);

    void Start() override;
};

}  // namespace Controller
