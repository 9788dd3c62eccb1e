/*
 * Keeps the data of one collision for later reading: the other collider, its body if there is one,
 * the contacts and the vectors.
 */
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

namespace engine {

Collision::Collision(Collider& other, Rigidbody* otherBody, std::vector<ContactPoint> contacts,
                     const Vector3& relativeVelocity, const Vector3& impulse)
    : collider_(other), rigidbody_(otherBody), contacts_(std::move(contacts)), relativeVelocity_(relativeVelocity),
      impulse_(impulse) {}

Collider& Collision::collider() const { return *collider_; }

GameObject& Collision::gameObject() const { return collider_->gameObject(); }

Transform& Collision::transform() const {
    // Prefers the body's transform, so for a collider on a child object this can belong to a
    // different object than gameObject() returns.
    if (Rigidbody* rb = rigidbody_.get()) return rb->transform();
    return collider_->transform();
}

ContactPoint Collision::GetContact(int i) const {
    if (i < 0 || i >= contactCount()) {
        log::Error("[Collision]: contact index " + std::to_string(i) + " out of range (" +
                   std::to_string(contactCount()) + " contacts)");
        // A bad index yields a default ContactPoint after the log entry.
        return {};
    }
    return contacts_[static_cast<std::size_t>(i)];
}

}  // namespace engine
