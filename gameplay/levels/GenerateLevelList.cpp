/*
 * Turns references to level roots into plain strings held in two registered fields, and makes the
 * component reachable through a static reference.
 */
#include "gameplay/levels/GenerateLevelList.h"

#include "engine/data/Registry.h"
#include "gameplay/levels/LevelBehaviour.h"

namespace Miscellaneous {

void GenerateLevelList::Reflect(engine::Registry& registry) {
    registry.Component<GenerateLevelList>("Miscellaneous.GenerateLevelList")
        .Field("_levelNameList", &GenerateLevelList::_levelNameList)
        .Field("_loopedLevelNameList", &GenerateLevelList::_loopedLevelNameList);
}

// A later Awake simply replaces the earlier reference.
void GenerateLevelList::Awake() { Instance = this; }

void GenerateLevelList::GenerateList(const std::vector<engine::Ref<Behaviours::LevelBehaviour>>& levels,
                                     const std::vector<engine::Ref<Behaviours::LevelBehaviour>>& loopedLevels) {
    // Calling this twice with the same two levels leaves four names, because each call adds to
    // what is there.
    for (const auto& level : levels)
        if (level) _levelNameList.push_back(level->gameObject().name());
    for (const auto& level : loopedLevels)
        if (level) _loopedLevelNameList.push_back(level->gameObject().name());
}

}  // namespace Miscellaneous
