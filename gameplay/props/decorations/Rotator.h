#pragma once
// A scenery spinner: turns by (x, y, z) degrees every frame. The rate is per frame, not per
// second, so it spins twice as fast at 60 frames a second as at 30, and it goes on turning while
// the game is paused (frames go on at time scale 0).

#include "engine/core/Component.h"

namespace engine {
class Registry;
}

class Rotator : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    // Degrees per frame about each axis.
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    void Update() override;
};
