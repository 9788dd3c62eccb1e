/*
 * Hands a level's groups to the enemy manager as soon as the level object is created, and does
 * nothing when there is no manager.
 */
#include "gameplay/enemies/EnemyController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "gameplay/enemies/EnemyManager.h"

namespace Controller {

void EnemyController::Reflect(engine::Registry& registry) {
    registry.Component<EnemyController>("Controller.EnemyController")
        .Field("enemyPosList", &EnemyController::enemyPosList)
        .Field("lookObje", &EnemyController::lookObje);
}

void EnemyController::Awake() {
    auto manager = Managers::EnemyManager::Instance();
    if (!manager) return;
    // Has to come before the assignments below, since Reset empties enemySpawnPos and zeroes both
    // counts.
    manager->Reset();
    enemy = this;
    manager->enemySpawnPos = enemyPosList;
    manager->currentLevel_enemyCounter = static_cast<int>(enemyPosList.size());
    manager->enemyCounter = manager->currentLevel_enemyCounter;
    if (enemyPosList.empty()) {
        engine::log::Warning("EnemyController on '" + gameObject().name() + "': the level has no enemy groups");
    }
    // Needs the list and counts filled in first: it opens index 0, which Reset has just set.
    manager->EnemyCreate();
    if (lookObje) manager->ChangelookAt = lookObje;
}

}  // namespace Controller
