#pragma once
// The level root the level templates carry.

#include <string>

#include "gameplay/levels/LevelBehaviour.h"

namespace engine {
class Registry;
}

namespace Controller {

// What kind of level a template is; design-time data only.
enum class LevelTypes : int {
    Standard = 0,
    Bonus = 1,
    Tutorial = 2,
};

class Level final : public Behaviours::LevelBehaviour {
public:
    static void Reflect(engine::Registry& registry);

    LevelTypes thisLevelType = LevelTypes::Standard;
    // Pictures of the level's pin on the map (sprite names); design-time data.
    std::string notPassedSprite;
    std::string passedSprite;
};

}  // namespace Controller
