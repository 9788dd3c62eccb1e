/*
 * Moves an object along a list of waypoints, spending a distance budget each frame and easing the
 * position within each leg. StartMove, Restart, Pause, Resume and Stop go through Control, which
 * sets the state, drops the current leg and raises a counter. Update turns frame time into a call
 * of Step, which walks leg by leg and calls Arrive at each waypoint. Arrive moves the index on and
 * then runs events that may call back into the mover, and the counter tells Step when that has
 * happened.
 */
#include "engine/kits/WaypointMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

const std::vector<Ref<Transform>>& NoWaypoints() {
    // The static list outlives the call, so waypoints() can return a reference even when there is
    // no path.
    static const std::vector<Ref<Transform>> none;
    return none;
}

}  // namespace

void WaypointPath::TakeChildren() {
    waypoints.clear();
    for (Transform* child : transform().children()) waypoints.emplace_back(child);
}

Transform* WaypointPath::GetWaypoint(int index) const {
    if (index < 0 || index >= count()) return nullptr;
    return waypoints[static_cast<std::size_t>(index)].get();
}

std::vector<Vector3> WaypointPath::GetPathPoints() const {
    std::vector<Vector3> points;
    points.reserve(waypoints.size());
    // Lost waypoints are skipped, so an index into this result can differ from the index in the
    // waypoints list.
    for (const Ref<Transform>& w : waypoints)
        if (w) points.push_back(w->position());
    return points;
}

void WaypointPath::Awake() {
    if (waypoints.empty()) TakeChildren();
}

int WaypointMover::waypointCount() const { return pathContainer ? pathContainer->count() : 0; }

const std::vector<Ref<Transform>>& WaypointMover::waypoints() const {
    return pathContainer ? pathContainer->waypoints : NoWaypoints();
}

Transform* WaypointMover::nextWaypoint() const {
    return pathContainer ? pathContainer->GetWaypoint(currentPoint_) : nullptr;
}

void WaypointMover::set_currentPoint(int index) {
    // The upper bound is the count itself: with 4 waypoints, index 4 is allowed and means the path
    // is done, so Step finishes.
    currentPoint_ = Mathf::Clamp(index, 0, waypointCount());
    // The next Step measures a new leg from where the object stands. control_ stays as it is, so a
    // jump made inside an event does not end the running Step.
    legActive_ = false;
}

void WaypointMover::Control(State state) {
    state_ = state;
    legActive_ = false;
    pauseLeft_ = 0.0f;
    // Raised even if the state stays the same. A listener that calls Restart leaves the state at
    // Moving, and only this number shows Step that its leg and budget are out of date.
    ++control_;
}

void WaypointMover::StartMove() {
    currentPoint_ = 0;
    lastReached_ = -1;
    direction_ = 1;
    Control(State::Moving);
    // With moveToPath the object travels to waypoint 0 from where it is. Otherwise it is put
    // there, and the first Step reports waypoint 0 as reached through a leg of no length.
    if (!moveToPath)
        if (Transform* first = nextWaypoint()) transform().set_position(first->position());
}

void WaypointMover::SetPath(WaypointPath& path) {
    pathContainer = &path;
    StartMove();
}

// Unlike StartMove, this puts the object on the first waypoint even when moveToPath is set.
void WaypointMover::Restart() {
    currentPoint_ = 0;
    lastReached_ = -1;
    direction_ = 1;
    Control(State::Moving);
    if (Transform* first = nextWaypoint()) transform().set_position(first->position());
}

void WaypointMover::Stop() { Control(State::Stopped); }

void WaypointMover::Pause(float seconds) {
    Control(State::Paused);
    // Control sets the remaining time to zero, so it has to run before this line. A negative pause
    // counts as 0 and ends in the next Update.
    pauseLeft_ = Mathf::Max(0.0f, seconds);
}

// The index and direction survive Control, so movement goes on towards the waypoint that was next,
// with the easing starting afresh from the present position.
void WaypointMover::Resume() { Control(State::Moving); }

std::string WaypointMover::easeName() const { return tween::EaseName(easeType); }

void WaypointMover::set_easeName(std::string name) {
    if (auto ease = tween::ParseEase(name)) easeType = *ease;
    else log::Warning("[WaypointMover]: unknown ease \"" + name + "\"; keeping " + easeName());
}

void WaypointMover::Start() {
    if (onStart) StartMove();
}

void WaypointMover::Update() {
    float seconds = Time::deltaTime();
    if (state_ == State::Paused) {
        pauseLeft_ -= seconds;
        if (pauseLeft_ > 0.0f) return;
        // The part of the frame after the pause ended is movement time.
        seconds = -pauseLeft_;
        // The leftover time is read before this call because Control clears pauseLeft_. With 0.010
        // s of pause left and a frame of 0.016 s, 0.006 s goes into movement.
        Control(State::Moving);
    }
    if (state_ == State::Moving) Step(seconds);
}

void WaypointMover::Step(float seconds) {
    if (speed <= 0.0f || seconds <= 0.0f) return;
    const std::uint64_t control = control_;
    float budget = speed * seconds;
    int arrivals = 0;
    // One round of the path is the limit for a frame. In a loop whose waypoints share one spot,
    // legs use no budget, and without the limit the while loop would not end.
    const int maxArrivals = Mathf::Max(1, waypointCount());
    while (state_ == State::Moving && control == control_) {
        if (currentPoint_ >= waypointCount()) {
            state_ = State::Finished;
            return;
        }
        Transform* target = nextWaypoint();
        if (!target) {
            log::Warning("[WaypointMover]: " + gameObject().name() + ": waypoint " + std::to_string(currentPoint_) +
                         " is gone; counted as reached");
            Arrive(currentPoint_);
        } else {
            const Vector3 goal = target->position();
            if (!legActive_) {
                legStart_ = transform().position();
                legLength_ = Vector3::Distance(legStart_, goal);
                legDone_ = 0.0f;
                legActive_ = true;
            }
            // The length is fixed when the leg begins, while the goal is read again each frame. A
            // waypoint that moves bends the leg but does not change the distance to be spent on
            // it.
            const float left = legLength_ - legDone_;
            if (budget < left) {
                legDone_ += budget;
                // legLength_ is above zero here, since what is left exceeds a budget that is not
                // negative. A leg of 10 with 3 done and a budget of 2 reaches 0.5 before easing.
                // The lerp is unclamped so that an ease may overshoot.
                const float t = tween::Evaluate(easeType, legDone_ / legLength_);
                const Vector3 p = Vector3::LerpUnclamped(legStart_, goal, t);
                if (orientToPath && (goal - p).sqrMagnitude() > 1e-10f)
                    transform().set_rotation(Quaternion::LookRotation(goal - p));
                transform().set_position(p);
                return;
            }
            budget -= Mathf::Max(0.0f, left);
            if (orientToPath && (goal - transform().position()).sqrMagnitude() > 1e-10f)
                transform().set_rotation(Quaternion::LookRotation(goal - transform().position()));
            transform().set_position(goal);
            Arrive(currentPoint_);
        }
        if (control != control_ || state_ != State::Moving) return;
        if (currentPoint_ >= waypointCount()) {
            state_ = State::Finished;
            return;
        }
        if (++arrivals >= maxArrivals) return;
    }
}

int WaypointMover::NextIndex(int index) {
    const int n = waypointCount();
    // A path of one waypoint yields index 1, its count, so it finishes under each loop type
    // instead of circling on the spot.
    if (n <= 1) return n;
    switch (loopType) {
        case PathLoopType::None:
            return index + 1;
        case PathLoopType::Loop:
            return (index + 1) % n;
        case PathLoopType::PingPong:
            // The direction turns before the index moves, so an end is visited once per pass:
            // three waypoints give 0, 1, 2, 1, 0, 1.
            if (direction_ > 0 && index >= n - 1) direction_ = -1;
            else if (direction_ < 0 && index <= 0) direction_ = 1;
            return Mathf::Clamp(index + direction_, 0, n - 1);
    }
    return index + 1;
}

void WaypointMover::Arrive(int index) {
    // The index moves on before the event runs: the event already reads the next waypoint.
    lastReached_ = index;
    currentPoint_ = NextIndex(index);
    legActive_ = false;
    if (index >= 0 && static_cast<std::size_t>(index) < events.size())
        InvokeBindings(events[static_cast<std::size_t>(index)], *this);
    waypointReached.Invoke(index);
}

}  // namespace engine
