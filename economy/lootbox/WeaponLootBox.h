#pragma once
// A weapon loot box: grants its weapons as they are.

#include "economy/lootbox/LootBoxData.h"

namespace Datas {

class WeaponLootBox : public LootBoxData {
public:
    void Collect() override { Grant(rewardId); }
    void CollectWithAd() override { Grant(adRewardId); }
};

}  // namespace Datas
