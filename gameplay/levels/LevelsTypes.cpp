#include "gameplay/levels/LevelsTypes.h"

#include "engine/data/Registry.h"

namespace Registration {

void RegisterLevelsTypes(engine::Registry& registry) {
    (void)registry;
}

}  // namespace Registration
