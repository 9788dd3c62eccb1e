// Joints of a scene: one Bullet six-degree constraint per joint, with the kind's limits.

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "physics/Convert.h"
#include "physics/Internal.h"

namespace engine::detail {

namespace {

// Kept below 90 degrees, where the middle angle of the constraint's XYZ rotation order becomes
// singular.
constexpr float kMaxSwing = 89.0f;

float Rad(float deg) { return deg * Mathf::Deg2Rad; }

// A unit vector perpendicular to X, as close to HINT as possible.
Vector3 Perpendicular(const Vector3& x, const Vector3& hint) {
    // Removes the part of the hint along X, which must be a unit vector: X (1, 0, 0) with hint (1,
    // 1, 0) leaves (0, 1, 0). A hint parallel to X leaves almost nothing, so another axis is used.
    Vector3 y = hint - x * Vector3::Dot(x, hint);
    if (y.sqrMagnitude() < 1e-8f) {
        const Vector3 other = std::fabs(x.y) < 0.9f ? Vector3::up : Vector3::right;
        y = other - x * Vector3::Dot(x, other);
    }
    return y.normalized();
}

// Equal lower and upper limits lock an axis. Translation is locked for every joint, and a kind not
// handled below also keeps its rotation locked.
void SetLimits(btGeneric6DofSpring2Constraint& c, const Joint& joint) {
    c.setLinearLowerLimit(btVector3(0, 0, 0));
    c.setLinearUpperLimit(btVector3(0, 0, 0));
    btVector3 lower(0, 0, 0), upper(0, 0, 0);
    if (const auto* hinge = dynamic_cast<const HingeJoint*>(&joint)) {
        if (hinge->useLimits()) {
            // Sorted so that swapped limits, such as 30 and -30, still give a range; lower above
            // upper would free the axis instead.
            lower.setX(Rad(std::min(hinge->limits().min, hinge->limits().max)));
            upper.setX(Rad(std::max(hinge->limits().min, hinge->limits().max)));
        } else {
            // Lower above upper leaves the axis free.
            lower.setX(1.0f);
            upper.setX(-1.0f);
        }
    } else if (const auto* ch = dynamic_cast<const CharacterJoint*>(&joint)) {
        const float s1 = std::clamp(std::fabs(ch->swing1Limit().limit), 0.0f, kMaxSwing);
        const float s2 = std::clamp(std::fabs(ch->swing2Limit().limit), 0.0f, kMaxSwing);
        const float lo = std::clamp(ch->lowTwistLimit().limit, -180.0f, 180.0f);
        const float hi = std::clamp(ch->highTwistLimit().limit, -180.0f, 180.0f);
        // X carries the twist and may be asymmetric, while Y and Z swing equally both ways. A
        // swing limit of 120 is first clamped to 89.
        lower = btVector3(Rad(std::min(lo, hi)), -Rad(s1), -Rad(s2));
        upper = btVector3(Rad(std::max(lo, hi)), Rad(s1), Rad(s2));
    }
    c.setAngularLowerLimit(lower);
    c.setAngularUpperLimit(upper);
}

}  // namespace

void SceneImpl::DropJoint(JointNode& j) {
    if (j.constraint) {
        world_->removeConstraint(j.constraint.get());
        j.constraint.reset();
    }
    j.a = nullptr;
    j.b = nullptr;
}

void SceneImpl::BuildJoint(JointNode& j) {
    DropJoint(j);
    if (j.broken) return;
    Joint& joint = *j.joint;
    Rigidbody* ra = joint.GetComponent<Rigidbody>();
    BodyNode* a = ra ? PhysicsAccess::Node(*ra) : nullptr;
    // Returns with dirty still set, so the joint is tried again on a later Sync, when its body may
    // be in the world.
    if (!a || a->scene != this || !a->inWorld) return;
    Rigidbody* rb = joint.connectedBody().get();
    BodyNode* b = nullptr;
    if (rb) {
        b = PhysicsAccess::Node(*rb);
        if (!b || b->scene != this || !b->inWorld) return;
        if (b == a) {
            log::Error("[Joint]: '" + joint.gameObject().name() + "' is connected to its own Rigidbody; ignored");
            // Cleared so the error is not logged again by each following Sync.
            j.dirty = false;
            return;
        }
    } else if (PhysicsAccess::ConnectedSet(joint)) {
        return;  // its body is gone
    }
    const Transform& ta = ra->transform();
    // The frames are taken once and reused by later rebuilds, so a joint that is stretched or bent
    // at that moment keeps its original rest pose.
    if (!j.framesKnown) {
        const Vector3 anchor = ta.TransformPoint(joint.anchor());
        Vector3 x = ta.TransformDirection(joint.axis()).normalized();
        if (x == Vector3::zero) x = ta.right();
        const auto* ch = dynamic_cast<const CharacterJoint*>(&joint);
        const Vector3 y = Perpendicular(x, ta.TransformDirection(ch ? ch->swingAxis() : Vector3::up));
        const Vector3 z = Vector3::Cross(x, y);
        // Bullet takes the matrix row by row, so x, y and z end up as its columns.
        const btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
        j.frameA = TransformPose(ta).inverse() * btTransform(basis, ToBt(anchor));
        Vector3 connected;
        if (joint.autoConfigureConnectedAnchor()) {
            connected = anchor;
            PhysicsAccess::SetConnectedAnchor(joint, rb ? rb->transform().InverseTransformPoint(anchor) : anchor);
        } else {
            connected = rb ? rb->transform().TransformPoint(joint.connectedAnchor()) : joint.connectedAnchor();
        }
        const btTransform world(basis, ToBt(connected));
        // Both frames share one world basis, which makes the present relative rotation the zero
        // angle of the limits. Without a connected body the frame stays in world space, to match
        // Bullet's fixed body.
        j.frameB = rb ? TransformPose(rb->transform()).inverse() * world : world;
        j.framesKnown = true;
    }
    // The known frames are relative to the transforms, but Bullet measures from the centre of
    // mass.
    const btTransform fa = a->com.inverse() * j.frameA;
    const btTransform fb = b ? b->com.inverse() * j.frameB : j.frameB;
    j.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        *a->body, b ? *b->body : btTypedConstraint::getFixedBody(), fa, fb, RO_XYZ);
    SetLimits(*j.constraint, joint);
    // Bullet's second argument disables collisions between the two bodies, hence the negation.
    world_->addConstraint(j.constraint.get(), !joint.enableCollision());
    a->body->activate(true);
    if (b) b->body->activate(true);
    j.a = a;
    j.b = b;
    j.dirty = false;
}

}  // namespace engine::detail
