#pragma once
// Names shared by the path movers (WaypointMover.h, SplineFollower.h) and the vehicle stand-ins.

#include <cstdint>
#include <vector>

#include "engine/data/Binding.h"

namespace engine {

// What a mover does at the end of its path.
enum class PathLoopType : std::uint8_t {
    // Stop at the last waypoint.
    None,
    // Go on from the last waypoint to the first and round again (spline paths close the curve).
    Loop,
    // Turn back at each end.
    PingPong,
};

// How a spline follower's rotation follows its path. Only the listed axes turn; the others keep
// their world orientation.
enum class PathMode : std::uint8_t {
    // The rotation is left alone.
    Ignore,
    // Forward (+Z) points along the path in all three dimensions, up as close to world up as it
    // can be.
    Full3D,
    // Turns about world up only: forward points along the path's horizontal (XZ) direction,
    // the object stays level. For things that drive or run on the ground.
    TopDown2D,
    // Turns about world forward (+Z) only: right (+X) points along the path's direction in the
    // XY plane. For paths drawn in a side view.
    Sidescroller2D,
};

// One waypoint's arrival event: design-time calls, invoked in list order.
using PathEvent = std::vector<Binding>;

}  // namespace engine
