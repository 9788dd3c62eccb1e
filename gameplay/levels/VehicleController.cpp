/*
 * Registers the concrete vehicle type, which adds no fields and names `VehicleBehaviour` as its
 * base.
 */
#include "gameplay/levels/VehicleController.h"

#include "engine/data/Registry.h"

namespace Controller {

void VehicleController::Reflect(engine::Registry& registry) {
    registry.Component<VehicleController>("Controller.VehicleController").Base<Behaviours::VehicleBehaviour>();
}

}  // namespace Controller
