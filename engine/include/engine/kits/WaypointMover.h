#pragma once
// The waypoint mover: moves its object from waypoint to waypoint of a path (WaypointPath.h) in
// straight legs at `speed`, in game time (Update), and runs each waypoint's arrival event.
//
// The waypoint index, `currentPoint`, always names the waypoint the mover is heading for, or will
// head for when it moves on:
//  - while a leg runs, it is the waypoint at the end of that leg;
//  - on arrival at waypoint i the mover first sets currentPoint to the next waypoint (i + 1; with
//    Loop, 0 after the last; with PingPong, the neighbour in the new direction), and only then
//    runs events[i] (bindings in list order) and then waypointReached(i). So an arrival event
//    already reads the next waypoint in currentPoint and nextWaypoint();
//  - after the last waypoint of a path without loop (and after the only waypoint of a path of
//    one, whatever the loop type) currentPoint equals waypointCount(): nextWaypoint() is nullptr
//    and the mover has finished, unless the event started it again.
// lastReachedPoint() is i from that arrival on (-1 before the first).
//
// An arrival event may stop, pause or restart the mover, which takes effect at once (the rest of
// the frame's movement is dropped), or set currentPoint (the next leg heads there). Otherwise the
// rest of the frame's distance carries on into the next leg, so the speed holds exactly; at most
// one round of the path is run in one frame. A leg always starts where the object stands (also after a pause, a stop or a move made
// by other code), so the skip-to-waypoint pattern (Stop, move the object, Resume) works. With an
// ease other than Linear each leg eases from its start to its waypoint in the time a linear leg
// would take.
//
// A waypoint that has been destroyed counts as reached where the object stands (with a warning).
// Without a path (or with an empty one) the mover stands still. Turning the component off halts
// movement and the pause clock; turning it on again carries on. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "engine/kits/WaypointPath.h"
#include "engine/kits/PathTypes.h"

namespace engine {

class WaypointMover : public Component {
public:
    Ref<WaypointPath> pathContainer;
    // StartMove in Start.
    bool onStart = false;
    // StartMove travels from where the object stands to the first waypoint (true) instead of
    // jumping there (false).
    bool moveToPath = false;
    // Metres per second of game time; 0 or less holds the mover where it is.
    float speed = 5.0f;
    PathLoopType loopType = PathLoopType::None;
    // Face along each leg (forward towards the waypoint, up as world up).
    bool orientToPath = false;
    Ease easeType = Ease::Linear;
    // events[i] runs on arrival at waypoint i; waypoints without an entry have no event.
    std::vector<PathEvent> events;

    // After events[i], with i.
    Event<int> waypointReached;

    // From the first waypoint: currentPoint 0, the object at the first waypoint (or travelling to
    // it with moveToPath), moving. The arrival at the first waypoint happens in the next Update,
    // never inside this call.
    void StartMove();
    // PATH becomes the container, then StartMove.
    void SetPath(WaypointPath& path);
    // Back to the first waypoint: currentPoint 0, the object put on the first waypoint, moving
    // (its arrival runs in the next Update).
    void Restart();
    // Halts until Resume or a start; currentPoint and the position stay. Ends a pause.
    void Stop();
    // Halts now and moves on after SECONDS of game time (0 or less: in the next Update),
    // whatever the state was, heading for currentPoint. A later Stop, Pause or start replaces it.
    void Pause(float seconds);
    // Moves on towards currentPoint at once; ends a pause early.
    void Resume();
    void ChangeSpeed(float value) { speed = value; }

    int currentPoint() const { return currentPoint_; }
    // Clamped to [0, waypointCount()]. The next leg heads there; the state stays as it is.
    void set_currentPoint(int index);
    int lastReachedPoint() const { return lastReached_; }
    int waypointCount() const;
    // The waypoint at currentPoint; nullptr past the end or without a path.
    Transform* nextWaypoint() const;
    // The path's waypoints (empty without a path).
    const std::vector<Ref<Transform>>& waypoints() const;

    // Legs running (not stopped, paused or finished).
    bool isMoving() const { return state_ == State::Moving; }
    bool isPaused() const { return state_ == State::Paused; }
    // Game seconds until a pause ends; 0 when not paused.
    float pauseTimeLeft() const { return state_ == State::Paused ? pauseLeft_ : 0.0f; }

    // easeType by name (for content); an unknown name logs a warning and keeps the ease.
    std::string easeName() const;
    void set_easeName(std::string name);

    void Start() override;
    void Update() override;

private:
    enum class State : std::uint8_t { Idle, Moving, Paused, Stopped, Finished };

    void Step(float seconds);
    void Arrive(int index);
    int NextIndex(int index);
    void Control(State state);

    State state_ = State::Idle;
    int currentPoint_ = 0;
    int lastReached_ = -1;
    int direction_ = 1;
    float pauseLeft_ = 0.0f;
    // The running leg: where it began, its length and how far along it the mover is.
    bool legActive_ = false;
    Vector3 legStart_{};
    float legLength_ = 0.0f;
    float legDone_ = 0.0f;
    // Grows with every control call, so a step can tell that an event took over.
    std::uint64_t control_ = 0;
};

}  // namespace engine
