#pragma once
// A half-line: an origin and a unit direction.

#include "engine/core/Math.h"

namespace engine {

struct Ray {
    Vector3 origin;
    // Unit length (normalized by the constructor; zero for a zero direction).
    Vector3 direction = Vector3::forward;

    Ray() = default;
    Ray(const Vector3& origin_, const Vector3& direction_) : origin(origin_), direction(direction_.normalized()) {}

    // The point DISTANCE along the ray.
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
