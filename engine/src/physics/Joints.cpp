/*
 * Keeps joint settings and passes edits on to the physics scene that holds the joint. Enabling
 * looks up the scene for the game object and adds the joint there; disabling or destruction
 * removes it through node_, which is null while no scene holds it. Setters store first and notify
 * second, so the scene sees the new value, and on a joint without a node they only store.
 */
#include "physics/Internal.h"

namespace engine {

using detail::PhysicsAccess;
using detail::PhysicsWorld;

Joint::~Joint() {
    if (node_) node_->scene->RemoveJoint(*this);
}

void Joint::OnEnable() { PhysicsWorld::For(world()).SceneOf(gameObject()).AddJoint(*this); }

void Joint::OnDisable() {
    if (node_) node_->scene->RemoveJoint(*this);
}

void Joint::Changed() {
    if (node_) node_->scene->JointChanged(*node_);
}

void Joint::set_connectedBody(Ref<Rigidbody> body) {
    // The test has to come before the move, which may leave body empty.
    connectedSet_ = static_cast<bool>(body);
    connectedBody_ = std::move(body);
    Changed();
}
void Joint::set_anchor(const Vector3& a) {
    anchor_ = a;
    Changed();
}
void Joint::set_connectedAnchor(const Vector3& a) {
    connectedAnchor_ = a;
    Changed();
}
void Joint::set_autoConfigureConnectedAnchor(bool value) {
    autoConfigure_ = value;
    Changed();
}
void Joint::set_axis(const Vector3& a) {
    axis_ = a;
    Changed();
}
// Stored without notifying the scene, unlike the setters around it.
void Joint::set_breakForce(float f) { breakForce_ = f; }
void Joint::set_enableCollision(bool value) {
    enableCollision_ = value;
    Changed();
}

void HingeJoint::set_useLimits(bool value) {
    useLimits_ = value;
    Changed();
}
void HingeJoint::set_limits(const JointLimits& l) {
    limits_ = l;
    Changed();
}

void CharacterJoint::set_swingAxis(const Vector3& a) {
    swingAxis_ = a;
    Changed();
}
void CharacterJoint::set_lowTwistLimit(const SoftJointLimit& l) {
    lowTwist_ = l;
    Changed();
}
void CharacterJoint::set_highTwistLimit(const SoftJointLimit& l) {
    highTwist_ = l;
    Changed();
}
void CharacterJoint::set_swing1Limit(const SoftJointLimit& l) {
    swing1_ = l;
    Changed();
}
void CharacterJoint::set_swing2Limit(const SoftJointLimit& l) {
    swing2_ = l;
    Changed();
}

}  // namespace engine
