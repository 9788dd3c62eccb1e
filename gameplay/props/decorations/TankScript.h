#pragma once
// A scenery tank that drives slowly ahead with a scrolling track and turning wheels. Its parts are
// found among its direct children on the first frame by name: the one containing "Track" is the
// track, "Turret" the turret, and every one containing "Wheel" a wheel.
//
// Every step is per frame, not per second (0.04 × moveSpeed metres along its own forward, 6 ×
// wheelSpeed degrees per wheel), so the tank runs faster at higher frame rates.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Registry;
}  // namespace engine

class TankScript : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    static constexpr float kStep = 0.04f;
    static constexpr float kOffsetStep = 0.1f;
    static constexpr float kWheelDegrees = 6.0f;

    float wheelSpeed = 1.0f;
    float trackSpeed = 1.0f;
    // Not read.
    float turetSpeed = 1.0f;
    float moveSpeed = 1.0f;
    engine::Ref<engine::GameObject> track;
    // Not read after it is found.
    engine::Ref<engine::GameObject> turret;
    std::vector<engine::Ref<engine::GameObject>> wheels;
    // Not read.
    engine::Ref<engine::GameObject> player;
    // The track texture's running offset.
    float offset = 1.0f;

    void Start() override;
    void Update() override;
};
