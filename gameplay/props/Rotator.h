#pragma once
// A spinning prop (a fan, a rotor): turns at a steady rate in degrees per second until anything
// touches it, then stops for good.

#include "engine/core/Component.h"

namespace engine {
class Registry;
}

namespace Miscellaneous {

class Rotator : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    // Degrees per second about each axis.
    float currRotSpeedX = 0.0f;
    float currRotSpeedY = 0.0f;
    float currRotSpeedZ = 0.0f;

    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Stop();
};

}  // namespace Miscellaneous
