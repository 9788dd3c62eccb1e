#pragma once
// A car's driver: follows a path (WaypointPath.h) as a smooth track (SplinePath.h), asking its
// motor (CarController.h) for cruiseSpeed and moving the car along the track at the motor's
// speed, kinematically (the transform is set; a rigid body on the car should be kinematic while
// it drives). The car starts from the point of the track nearest to where it stands.
//
// The car moves only while both the driver and its motor are on: turning either off stops it at
// once (a driver turned off also asks its motor for 0). StopDriving brakes to a halt at the
// motor's braking rate. On an open track without loop the car stops at the end. Without a path
// or a motor it stands still. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/kits/CarController.h"
#include "engine/kits/WaypointPath.h"
#include "engine/kits/PathTypes.h"
#include "engine/kits/SplinePath.h"

namespace engine {

class CarAIDriver : public Component {
public:
    Ref<WaypointPath> path;
    // The motor; the one on the same object when left empty.
    Ref<CarController> carController;
    float cruiseSpeed = 10.0f;
    PathLoopType loopType = PathLoopType::Loop;
    PathMode pathMode = PathMode::TopDown2D;
    float lookAhead = 2.0f;
    bool driveOnStart = true;

    // Reads the path again (its waypoints as they stand), puts the car on the track's point
    // nearest to it and drives from there.
    void StartDriving();
    void StopDriving();
    bool driving() const { return driving_; }
    const SplineTrack& track() const { return track_; }

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    SplineTrack track_;
    bool driving_ = false;
};

}  // namespace engine
