/*
 * Registers the concrete waypoint type, which adds no fields and names `WpBehaviour` as its base.
 */
#include "gameplay/levels/WayPointController.h"

#include "engine/data/Registry.h"

namespace Controller {

void WayPointController::Reflect(engine::Registry& registry) {
    registry.Component<WayPointController>("Controller.WayPointController").Base<Behaviours::WpBehaviour>();
}

}  // namespace Controller
