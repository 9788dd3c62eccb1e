#pragma once
// What a contact callback (OnCollisionEnter/Stay/Exit) is told about the other side.
//
// Contact and trigger events are delivered at the end of each physics step, after the new poses
// were written to the transforms, pair by pair in the order the pairs first touched:
//   Enter  the first step a pair touches (a collision) or overlaps (a trigger);
//   Stay   every later step it still does;
//   Exit   the first step it no longer does, also when one collider was disabled, its object
//          deactivated or its trigger flag changed. A destroyed collider ends its pairs silently.
// Each event goes to every component of both colliders' objects, and of the objects of their
// rigid bodies when those differ (a compound child's body hears about its children), as long as
// the object is active in the hierarchy; disabled components are called too. Collision events
// need a dynamic (non-kinematic) body on at least one side; trigger events need a rigid body or a
// character controller on at least one side.

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct ContactPoint {
    // World point of the contact (midway between the two surfaces).
    Vector3 point;
    // Unit normal pointing from the other collider toward this one.
    Vector3 normal;
    // Distance between the surfaces at the point: negative while they overlap.
    float separation = 0.0f;
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

class Collision {
public:
    Collision() = default;
    Collision(Collider& other, Rigidbody* otherBody, std::vector<ContactPoint> contacts, const Vector3& relativeVelocity,
              const Vector3& impulse);

    // The other side's collider, its object and its rigid body (nullptr for a static collider).
    // collider() and gameObject() throw MissingReferenceError once the other side is destroyed.
    Collider& collider() const;
    Rigidbody* rigidbody() const { return rigidbody_.get(); }
    GameObject& gameObject() const;
    // The other rigid body's transform, or the other collider's own when it has no body.
    Transform& transform() const;

    // Empty in Exit events.
    const std::vector<ContactPoint>& contacts() const { return contacts_; }
    int contactCount() const { return static_cast<int>(contacts_.size()); }
    // The I-th contact; a default point (and an error line) when out of range.
    ContactPoint GetContact(int i) const;
    // The other side's velocity minus this side's, at the time of the event (m/s).
    Vector3 relativeVelocity() const { return relativeVelocity_; }
    // Total impulse the contact solver applied in this step (N s), toward this side.
    Vector3 impulse() const { return impulse_; }

private:
    Ref<Collider> collider_;
    Ref<Rigidbody> rigidbody_;
    std::vector<ContactPoint> contacts_;
    Vector3 relativeVelocity_{};
    Vector3 impulse_{};
};

}  // namespace engine
