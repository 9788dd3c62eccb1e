#include "gameplay/levels/LevelsTypes.h"

#include <string>

#include "engine/data/Registry.h"
#include "gameplay/enemies/BattleLinks.h"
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

namespace {
// What the shooting and enemy code asks of the current level.
void LinkLevel() {
    auto current = []() -> Behaviours::LevelBehaviour* {
        auto manager = Managers::LevelManager::Instance();
        return manager ? manager->CurrentLevel.get() : nullptr;
    };
    BattleLinks::levelComplete = [current](bool won, int stars, const std::string& reason) {
        if (Behaviours::LevelBehaviour* level = current())
            level->LevelCompleteState(won, static_cast<float>(stars), reason);
    };
    BattleLinks::currentLevel = [current]() -> engine::Transform* {
        Behaviours::LevelBehaviour* level = current();
        return level ? &level->transform() : nullptr;
    };
    BattleLinks::takeCover = [current](Behaviours::WeaponType mode) {
        if (Behaviours::LevelBehaviour* level = current())
            if (int* count = level->CoverCountOf(mode); count && *count > 0) --*count;
    };
}
}  // namespace

void RegisterLevelsTypes(engine::Registry& registry) {
    LinkLevel();
    Managers::ReflectLevelLists(registry);
    Managers::LevelManager::Reflect(registry);
    Behaviours::LevelBehaviour::Reflect(registry);
    Controller::Level::Reflect(registry);
    Behaviours::CoverBehaviour::Reflect(registry);
    Controller::Cover::Reflect(registry);
    Behaviours::WpBehaviour::Reflect(registry);
    Controller::WayPointController::Reflect(registry);
    Controller::PathController::Reflect(registry);
    Controller::EndOfLine::Reflect(registry);
    Behaviours::VehicleBehaviour::Reflect(registry);
    Controller::VehicleController::Reflect(registry);
    Miscellaneous::GenerateLevelList::Reflect(registry);
}

}  // namespace Registration
