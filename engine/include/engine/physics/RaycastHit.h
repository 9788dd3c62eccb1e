#pragma once
// The record of one ray or sweep hit, and the choice whether queries count triggers.

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// Whether a query reports trigger colliders. UseGlobal follows Physics::queriesHitTriggers()
// (true by default).
enum class QueryTriggerInteraction : std::uint8_t { UseGlobal = 0, Ignore = 1, Collide = 2 };

struct RaycastHit {
    // World point where the ray meets the collider's surface.
    Vector3 point;
    // Unit surface normal at POINT, facing the ray's origin side.
    Vector3 normal;
    // Metres from the ray's origin to POINT, along the (normalized) direction.
    float distance = 0.0f;
    Ref<Collider> collider;
    // The rigid body the collider is attached to; empty for static colliders.
    Ref<Rigidbody> rigidbody;
    // The rigid body's transform when the collider has one, else the collider's own.
    Ref<Transform> transform;
    // Mesh colliders: the index of the struck triangle in the mesh (-1 for other shapes).
    int triangleIndex = -1;
};

}  // namespace engine
