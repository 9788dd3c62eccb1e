#pragma once
// An armour loot box: its grants also check that the armour can be selected in the shop.

#include "economy/lootbox/LootBoxData.h"

namespace Datas {

class ArmorLootBox : public LootBoxData {
public:
    void Collect() override { GrantArmour(rewardId); }
    void CollectWithAd() override { GrantArmour(adRewardId); }

private:
    // Grants ID, then logs an error when the shop has no entry for it (nothing is selected).
    void GrantArmour(std::string_view id) const;
};

}  // namespace Datas
