#pragma once
// The vehicle behaviour that level templates carry.

#include "gameplay/levels/VehicleBehaviour.h"

namespace engine {
class Registry;
}

namespace Controller {

class VehicleController final : public Behaviours::VehicleBehaviour {
public:
    static void Reflect(engine::Registry& registry);
};

}  // namespace Controller
