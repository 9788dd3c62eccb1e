#include "gameplay/enemies/EnemiesTypes.h"

#include "engine/data/Registry.h"

namespace Registration {

void RegisterEnemiesTypes(engine::Registry& registry) {
    (void)registry;
}

}  // namespace Registration
