#pragma once
// The kit manager of the game scene: at its creation it publishes the scene's only wind
// component (none when the scene has none) as AsSniperKit::Environment.

#include "engine/core/Component.h"

namespace engine {
class Registry;
}

class AsSniperManager : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    void Awake() override;
};
