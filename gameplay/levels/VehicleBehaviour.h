#pragma once
// A vehicle that drives a spline of the level; design-time events start and stop it.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Registry;
class SplineFollower;
}  // namespace engine

namespace Behaviours {

enum class VehicleType : int {
    Land = 0,
    Air = 1,
    Sea = 2,
};

class VehicleBehaviour : public engine::Component {
public:
    // "Behaviours.VehicleBehaviour" and its enumeration "Behaviours.VehicleType".
    static void Reflect(engine::Registry& registry);

    VehicleType vehicleType = VehicleType::Land;
    bool isEnemy = true;
    // The vehicle's spline mover, taken from the same object on the first frame.
    engine::Ref<engine::SplineFollower> vehicleMove;

    // Spline speed 2 when STARTER is true, 0 when false; bound to design-time events.
    void StartStop(bool starter);

    void Start() override;

protected:
    VehicleBehaviour() = default;
};

}  // namespace Behaviours
