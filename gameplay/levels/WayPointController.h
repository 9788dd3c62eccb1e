#pragma once
// The waypoint behaviour the level templates carry.

#include "gameplay/levels/WpBehaviour.h"

namespace engine {
class Registry;
}

namespace Controller {

class WayPointController final : public Behaviours::WpBehaviour {
public:
    static void Reflect(engine::Registry& registry);
};

}  // namespace Controller
