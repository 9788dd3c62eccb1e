#pragma once
// The loot boxes: the records in ascending `rewardedAt`, and how full the next box is after a
// won level. A box spans the levels after the previous box's level up to its own:
//   previous fill = (level - P - 1) / (R - P), current fill = (level - P) / (R - P)
// with R the box's `rewardedAt` and P the previous box's (0 for the first). With boxes at 5 and
// 12, level 7 gives 1/7 and 2/7 of the second box, level 12 gives 6/7 and 1.
//
// Main thread only. A scene singleton of the game scene; its list is design-time data.

#include <string_view>
#include <tuple>
#include <vector>

#include "core/util/SingletonBehaviour.h"

namespace engine {
class Registry;
}
namespace Datas {
class LootBoxData;
}

namespace Managers {

class LootBoxManager : public Utilities::SingletonBehaviour<LootBoxManager> {
public:
    static constexpr std::string_view SimpleName = "LootBoxManager";

    // Registers "Managers.LootBoxManager".
    static void Reflect(engine::Registry& registry);

    std::vector<Datas::LootBoxData*> lootBoxes;

    // (previous fill, current fill, box) of the first box whose level is LEVEL or later;
    // (0, 0, nullptr) after the last box.
    std::tuple<float, float, Datas::LootBoxData*> GetLootBoxProgress(int level) const;
    // Whether a box is full at LEVEL (the level map marks those levels).
    bool HasLootBox(int level) const;
};

}  // namespace Managers
