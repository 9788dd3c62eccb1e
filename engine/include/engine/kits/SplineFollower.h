#pragma once
// The spline follower: moves its object along a smooth curve through a path's waypoints
// (WaypointPath.h, SplinePath.h) at `speed`, in game time (Update), turning as `pathMode` says.
//
// StartMove samples the waypoints' positions at that moment (moving a waypoint later does not
// bend a running curve; StartMove again to follow it) and puts the object at the start of the
// curve. With Loop the curve is closed (the last waypoint joins the first smoothly) and the
// object goes round for ever; PingPong turns back at each end; None stops at the end. lookAhead
// is how far ahead along the curve, in metres, the object faces (0: along the curve's tangent).
// A speed of 0 holds the object still without ending the move; negative speeds count as 0.
// Turning the component off halts it; turning it on again carries on. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/kits/WaypointPath.h"
#include "engine/kits/PathTypes.h"
#include "engine/kits/SplinePath.h"

namespace engine {

class SplineFollower : public Component {
public:
    Ref<WaypointPath> pathContainer;
    // StartMove in Start.
    bool onStart = false;
    // Metres per second of game time.
    float speed = 5.0f;
    PathLoopType loopType = PathLoopType::None;
    PathMode pathMode = PathMode::Full3D;
    float lookAhead = 0.0f;

    // Raised once when a path without loop has been travelled to its end.
    Event<> pathEnded;

    // From the start of the container's curve, moving. Without a container (or waypoints) the
    // mover logs a warning and stays stopped.
    void StartMove();
    // PATH becomes the container, then StartMove.
    void SetPath(WaypointPath& path);
    // Halts where it is; Resume carries on from there.
    void Stop();
    void Resume();
    void ChangeSpeed(float value) { speed = value; }

    bool isMoving() const { return moving_; }
    // Metres travelled along the curve from its start (within one round for loops).
    float distance() const { return track_.distance; }
    const SplinePath& spline() const { return track_.path; }

    void Start() override;
    void Update() override;

private:
    void Place();

    SplineTrack track_;
    bool moving_ = false;
};

}  // namespace engine
