/*
 * Ties the level-list records to registry names, which pair each string with a member pointer;
 * `Level` and `LoopLevel` stay separate types with the same three fields.
 */
#include "gameplay/levels/LevelLists.h"

#include "engine/data/Registry.h"

namespace Managers {

void ReflectLevelLists(engine::Registry& registry) {
    registry.Record<Level>("Managers.Level")
        .Field("Name", &Level::Name)
        .Field("Enabled", &Level::Enabled)
        .Field("Order", &Level::Order);
    registry.Record<LoopLevel>("Managers.LoopLevel")
        .Field("Name", &LoopLevel::Name)
        .Field("Enabled", &LoopLevel::Enabled)
        .Field("Order", &LoopLevel::Order);
    // Each list record has a single field, a vector of the records registered above it.
    registry.Record<LevelLists>("Managers.LevelLists").Field("LevelList", &LevelLists::LevelList);
    registry.Record<LoopLevelLists>("Managers.LoopLevelLists").Field("LoopLevelList", &LoopLevelLists::LoopLevelList);
}

}  // namespace Managers
