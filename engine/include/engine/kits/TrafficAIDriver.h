#pragma once
// A traffic vehicle's driver: follows a path (WaypointPath.h) as a smooth track (SplinePath.h) at
// up to maxSpeed, speeding up and braking at its own rates, in game time, kinematically (the
// transform is set), from the point of the track nearest to where the vehicle stands.
//
// With a wheel component (TrafficWheel.h, the one on the same object when `wheel` is left
// empty) the vehicle moves only while that component is on and alive, and it turns the wheels;
// without one it needs none. Turning the driver or its wheels off stops the vehicle at once
// (speed 0). StopDriving brakes to a halt. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/kits/WaypointPath.h"
#include "engine/kits/PathTypes.h"
#include "engine/kits/SplinePath.h"
#include "engine/kits/TrafficWheel.h"

namespace engine {

class TrafficAIDriver : public Component {
public:
    Ref<WaypointPath> path;
    Ref<TrafficWheel> wheel;
    // Metres per second, and metres per second squared.
    float maxSpeed = 8.0f;
    float acceleration = 3.0f;
    float brakeDeceleration = 8.0f;
    PathLoopType loopType = PathLoopType::Loop;
    PathMode pathMode = PathMode::TopDown2D;
    float lookAhead = 2.0f;
    bool driveOnStart = true;

    // As CarAIDriver::StartDriving.
    void StartDriving();
    void StopDriving() { driving_ = false; }
    bool driving() const { return driving_; }
    // 0 while switched off or without traction.
    float currentSpeed() const { return speed_; }
    const SplineTrack& track() const { return track_; }

    void Start() override;
    void Update() override;
    void OnDisable() override { speed_ = 0.0f; }

private:
    bool HasTraction() const;

    SplineTrack track_;
    float speed_ = 0.0f;
    bool driving_ = false;
    // A wheel was linked at Start: from then on the vehicle needs it.
    bool needsWheel_ = false;
};

}  // namespace engine
