#pragma once
// A simple car's motor: its speed follows the speed its driver asks for (CarAIDriver.h), within
// the acceleration and braking limits, in game time. It does not move the car itself: the driver
// moves it along its track at this speed, so a car without a working motor stands still.
//
// Turning the motor off (enabled = false, or deactivating its object) stops the car dead: its
// speed reads 0 from that moment and stays 0 while it is off. Main thread only.

#include "engine/core/Component.h"

namespace engine {

class CarController : public Component {
public:
    // Metres per second, and metres per second squared.
    float maxSpeed = 15.0f;
    float acceleration = 4.0f;
    float brakeDeceleration = 10.0f;

    // Clamped to [0, maxSpeed].
    void SetTargetSpeed(float metresPerSecond);
    float targetSpeed() const { return target_; }
    // 0 while switched off.
    float currentSpeed() const { return isActiveAndEnabled() ? speed_ : 0.0f; }

    void Update() override;
    void OnDisable() override { speed_ = 0.0f; }

private:
    float target_ = 0.0f;
    float speed_ = 0.0f;
};

}  // namespace engine
