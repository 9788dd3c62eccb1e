#pragma once
// Joints hold a Rigidbody (on the joint's own object) to a connected body, or to a fixed point in
// the world when connectedBody is empty. The joint frame is built when the joint first finds both
// bodies in the simulation: at ANCHOR (local to this transform) with its first axis along AXIS and
// its second along the kind's secondary axis; with autoConfigureConnectedAnchor (the default) the
// connected side takes the same world frame, so the current pose is the rest pose. Ragdolls join
// their bones with CharacterJoints in the bind pose.
//
// Changing a property rebuilds the joint before the next step (with the bodies' poses at that
// moment as the new rest pose when auto-configured); switching a body kinematic or dynamic, or
// changing its colliders, keeps the rest pose. While either body is out of the simulation
// (inactive object) the joint does not hold; it holds again when the body returns. A joint whose
// connected body was destroyed holds nothing until it is given a new body. A joint that breaks
// (the impulse of one step above breakForce * dt) destroys its component at the end of the frame.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Rigidbody;

namespace detail {
struct JointNode;
struct PhysicsAccess;
}  // namespace detail

// Angle limits in degrees.
struct JointLimits {
    float min = 0.0f;
    float max = 0.0f;
};
struct SoftJointLimit {
    float limit = 0.0f;
};

class Joint : public Component {
public:
    ~Joint() override;

    const Ref<Rigidbody>& connectedBody() const { return connectedBody_; }
    void set_connectedBody(Ref<Rigidbody> body);
    Vector3 anchor() const { return anchor_; }
    void set_anchor(const Vector3& a);
    // Local to the connected body's transform (to the world without one); read and filled in
    // while autoConfigureConnectedAnchor is set.
    Vector3 connectedAnchor() const { return connectedAnchor_; }
    void set_connectedAnchor(const Vector3& a);
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void set_autoConfigureConnectedAnchor(bool value);
    // Local direction of the joint's first axis (the hinge or twist axis); default +X.
    Vector3 axis() const { return axis_; }
    void set_axis(const Vector3& a);
    // Newtons; Infinity (the default) never breaks.
    float breakForce() const { return breakForce_; }
    void set_breakForce(float f);
    // Collide the two joined bodies with each other (default false).
    bool enableCollision() const { return enableCollision_; }
    void set_enableCollision(bool value);

protected:
    Joint() = default;
    void OnEnable() override;
    void OnDisable() override;
    void Changed();

private:
    friend struct detail::PhysicsAccess;
    detail::JointNode* node_ = nullptr;
    Ref<Rigidbody> connectedBody_;
    Vector3 anchor_{};
    Vector3 connectedAnchor_{};
    Vector3 axis_{1.0f, 0.0f, 0.0f};
    float breakForce_ = Mathf::Infinity;
    bool autoConfigure_ = true;
    bool enableCollision_ = false;
    // A body was given (so an empty connectedBody means it is gone, not "joined to the world").
    bool connectedSet_ = false;
};

// Locks every relative motion.
class FixedJoint final : public Joint {};

// Turns freely about AXIS, within LIMITS when useLimits is set.
class HingeJoint final : public Joint {
public:
    bool useLimits() const { return useLimits_; }
    void set_useLimits(bool value);
    JointLimits limits() const { return limits_; }
    void set_limits(const JointLimits& l);

private:
    bool useLimits_ = false;
    JointLimits limits_{};
};

// The ragdoll joint: twist about AXIS between lowTwistLimit and highTwistLimit, swing about
// swingAxis within swing1Limit and about the third axis within swing2Limit (degrees; the swing
// limits are kept below 90). No relative translation.
class CharacterJoint final : public Joint {
public:
    Vector3 swingAxis() const { return swingAxis_; }
    void set_swingAxis(const Vector3& a);
    SoftJointLimit lowTwistLimit() const { return lowTwist_; }
    void set_lowTwistLimit(const SoftJointLimit& l);
    SoftJointLimit highTwistLimit() const { return highTwist_; }
    void set_highTwistLimit(const SoftJointLimit& l);
    SoftJointLimit swing1Limit() const { return swing1_; }
    void set_swing1Limit(const SoftJointLimit& l);
    SoftJointLimit swing2Limit() const { return swing2_; }
    void set_swing2Limit(const SoftJointLimit& l);

private:
    Vector3 swingAxis_{0.0f, 1.0f, 0.0f};
    SoftJointLimit lowTwist_{-20.0f};
    SoftJointLimit highTwist_{70.0f};
    SoftJointLimit swing1_{40.0f};
    SoftJointLimit swing2_{40.0f};
};

}  // namespace engine
