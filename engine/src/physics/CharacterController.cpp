/*
 * Moves a character by handing the wanted motion to its physics scene, or straight to the
 * transform when it has no node there. SimpleMove builds on Move and carries its vertical speed
 * from call to call in fallSpeed_.
 */
#include <algorithm>

#include "physics/Internal.h"

namespace engine {

using detail::PhysicsAccess;

CollisionFlags CharacterController::Move(const Vector3& motion) {
    detail::ColliderNode* n = PhysicsAccess::Node(*this);
    if (!n) {
        // Not in a simulation (disabled or inactive): nothing to collide with.
        transform().set_position(transform().position() + motion);
        return CollisionFlags::None;
    }
    if (motion.magnitude() < minMoveDistance_) return CollisionFlags::None;
    return n->scene->MoveController(*n, motion);
}

bool CharacterController::SimpleMove(const Vector3& speed) {
    const TimeState& time = world().time();
    const float dt = time.inFixedTimeStep ? time.fixedDeltaTime : time.deltaTime;
    const detail::ColliderNode* n = PhysicsAccess::Node(*this);
    const float g = n ? n->scene->owner().gravity().y : -9.81f;
    // On the ground the speed restarts at one step of gravity, not at zero, so the move still
    // presses down. In the air it adds up: with -9.81 and a step of 0.02 it goes -0.196, -0.392,
    // and so on. The y of the speed argument is ignored.
    fallSpeed_ = isGrounded() ? g * dt : fallSpeed_ + g * dt;
    Move(Vector3{speed.x, 0.0f, speed.z} * dt + Vector3{0.0f, fallSpeed_ * dt, 0.0f});
    if (isGrounded()) fallSpeed_ = 0.0f;
    return isGrounded();
}

void CharacterController::set_radius(float r) {
    radius_ = std::max(0.0f, r);
    ShapeChanged();
}
void CharacterController::set_height(float h) {
    height_ = std::max(0.0f, h);
    ShapeChanged();
}
void CharacterController::set_center(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}
void CharacterController::set_slopeLimit(float degrees) { slopeLimit_ = std::clamp(degrees, 0.0f, 180.0f); }
void CharacterController::set_stepOffset(float metres) { stepOffset_ = std::max(0.0f, metres); }
void CharacterController::set_skinWidth(float metres) { skinWidth_ = std::max(0.0f, metres); }

}  // namespace engine
