/*
 * Registers the two point lists and publishes the component through a static reference.
 */
#include "gameplay/levels/PathController.h"

#include "engine/data/Registry.h"

namespace Controller {

void PathController::Reflect(engine::Registry& registry) {
    registry.Component<PathController>("Controller.PathController")
        .Field("pathList", &PathController::pathList)
        .Field("enemySpawn", &PathController::enemySpawn);
}

// A second instance waking later replaces the first.
void PathController::Awake() { pathController = this; }

}  // namespace Controller
