#pragma once
// A path of waypoints: the container that the waypoint mover (WaypointMover.h), the spline follower
// (SplineFollower.h) and the vehicle drivers follow.
//
// The waypoints are transforms, read live: moving a waypoint moves the path. A path whose
// `waypoints` list is empty when it wakes takes its object's direct children, in sibling order.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class WaypointPath : public Component {
public:
    std::vector<Ref<Transform>> waypoints;

    // Replaces the list with the object's direct children, in sibling order.
    void TakeChildren();
    int count() const { return static_cast<int>(waypoints.size()); }
    // The waypoint at INDEX; nullptr out of range or when that waypoint was destroyed.
    Transform* GetWaypoint(int index) const;
    // World positions of the live waypoints, in order (destroyed ones are left out).
    std::vector<Vector3> GetPathPoints() const;

    void Awake() override;
};

}  // namespace engine
