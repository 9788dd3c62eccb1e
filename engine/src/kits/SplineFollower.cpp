/*
 * Moves its object along a smooth curve through a WaypointPath's points: StartMove builds the
 * track, Update advances it by speed and Place writes position and rotation.
 */
#include "engine/kits/SplineFollower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void SplineFollower::StartMove() {
    moving_ = false;
    const std::vector<Vector3> points = pathContainer ? pathContainer->GetPathPoints() : std::vector<Vector3>{};
    // A failed start leaves the follower stopped, even if it was moving before.
    if (points.empty()) {
        log::Warning("[SplineFollower]: " + gameObject().name() + ": no path to move along");
        return;
    }
    track_.path.Set(points, loopType == PathLoopType::Loop);
    track_.loopType = loopType;
    track_.distance = 0.0f;
    track_.direction = 1;
    moving_ = true;
    Place();
}

void SplineFollower::SetPath(WaypointPath& path) {
    pathContainer = &path;
    StartMove();
}

void SplineFollower::Stop() { moving_ = false; }

void SplineFollower::Resume() {
    // A finished run can't be resumed; StartMove begins a new one.
    if (!track_.path.empty() && !track_.atEnd()) moving_ = true;
}

void SplineFollower::Start() {
    if (onStart) StartMove();
}

void SplineFollower::Update() {
    if (!moving_) return;
    const float step = Mathf::Max(0.0f, speed) * Time::deltaTime();
    if (step <= 0.0f) return;
    track_.Advance(step);
    Place();
    if (track_.atEnd()) {
        // Cleared before the event, so a listener may call StartMove and keep the new run going.
        moving_ = false;
        pathEnded.Invoke();
    }
}

void SplineFollower::Place() {
    transform().set_position(track_.position());
    transform().set_rotation(track_.Orient(transform().rotation(), pathMode, lookAhead));
}

}  // namespace engine
