#pragma once
// The scene's wind. One per game scene; the sniper kit manager publishes it to every bullet
// (AsSniperKit::Environment), and each new bullet copies the wind once, at its creation.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Registry;
}

class AsEnvironment : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    // Metres per second squared, added to a bullet's velocity every physics step.
    engine::Vector3 WindSpeed{};
};
