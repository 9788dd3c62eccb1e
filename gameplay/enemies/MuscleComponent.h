#pragma once
// One bone body of a ragdoll: the bone, its body and collider, its part, and the local pose
// stored when the ragdoll starts blending back to animation.

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "gameplay/enemies/BodyParts.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

namespace Controller {

class MuscleComponent {
public:
    MuscleComponent() = default;
    // Takes the bone's body and collider, and its BodyPartControl's part when it has one.
    explicit MuscleComponent(engine::Transform& bone);

    Controller::BodyParts BodyParts = Controller::BodyParts::None;
    engine::Ref<engine::Transform> Transform;
    engine::Quaternion StoredRotation{};
    engine::Vector3 StoredPosition{};
    engine::Ref<engine::Rigidbody> Rigidbody;
    engine::Ref<engine::Collider> Collider;
};

}  // namespace Controller
