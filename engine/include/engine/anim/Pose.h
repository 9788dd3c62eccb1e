#pragma once
// Keyframed poses: small linear curves that move a transform's local position, rotation or scale
// while an animator state or a clip plays. No skeleton is drawn anywhere; the curves exist so that
// animated things (a turntable, a chest lid, a waving flag) visibly move, and nothing more.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class PoseProperty : std::uint8_t {
    Position,  // local position
    Rotation,  // local rotation, as Euler angles in degrees (interpolated per angle, then Euler)
    Scale,     // local scale
};

struct PoseKey {
    // Seconds from the start of the state or clip (state time, before any speed factor).
    float time = 0.0f;
    Vector3 value{};
};

struct PoseCurve {
    // Child path below the animated object, as Transform::Find takes it; "" is the object itself.
    std::string path;
    PoseProperty property = PoseProperty::Position;
    // Ascending times. Before the first key the first value holds, after the last the last.
    std::vector<PoseKey> keys;

    // Linear between neighbouring keys; a zero vector when there are no keys.
    Vector3 Evaluate(float seconds) const;
};

}  // namespace engine
