/*
 * Gives start-up code one call that registers the level types. It holds no state: the one registry
 * passed in goes to each type's own reflect function in turn, and those functions supply the names
 * and fields.
 */
#include "gameplay/levels/LevelsTypes.h"

#include "engine/data/Registry.h"
#include "gameplay/levels/Cover.h"
#include "gameplay/levels/CoverBehaviour.h"
#include "gameplay/levels/EndOfLine.h"
#include "gameplay/levels/GenerateLevelList.h"
#include "gameplay/levels/Level.h"
#include "gameplay/levels/LevelBehaviour.h"
#include "gameplay/levels/LevelLists.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/levels/PathController.h"
#include "gameplay/levels/VehicleBehaviour.h"
#include "gameplay/levels/VehicleController.h"
#include "gameplay/levels/WayPointController.h"
#include "gameplay/levels/WpBehaviour.h"

namespace Registration {

void RegisterLevelsTypes(engine::Registry& registry) {
    Managers::ReflectLevelLists(registry);
    Managers::LevelManager::Reflect(registry);
    Behaviours::LevelBehaviour::Reflect(registry);
    Controller::Level::Reflect(registry);
    Behaviours::CoverBehaviour::Reflect(registry);
    Controller::Cover::Reflect(registry);
    // A base goes in ahead of the type that names it through `Base<>`: `WpBehaviour` before
    // `WayPointController` here, and `VehicleBehaviour` before `VehicleController` below.
    Behaviours::WpBehaviour::Reflect(registry);
    Controller::WayPointController::Reflect(registry);
    Controller::PathController::Reflect(registry);
    Controller::EndOfLine::Reflect(registry);
    Behaviours::VehicleBehaviour::Reflect(registry);
    Controller::VehicleController::Reflect(registry);
    Miscellaneous::GenerateLevelList::Reflect(registry);
}

}  // namespace Registration
