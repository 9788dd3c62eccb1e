#pragma once
// A loot box as design data (content/records/LootBoxes/): full once the player has won
// `rewardedAt` levels, it grants `rewardId` when it fills and `adRewardId` when the player watches
// a rewarded video on the loot-box screen, `quantity` units each. A reward the player already
// owns is not granted again. Records of this type are weapon or armour boxes.

#include <string>
#include <string_view>

namespace engine {
class Registry;
}

namespace Datas {

class LootBoxData {
public:
    virtual ~LootBoxData() = default;

    // Registers "Datas.LootBoxData", "Datas.ArmorLootBox" and "Datas.WeaponLootBox".
    static void Reflect(engine::Registry& registry);

    std::string adRewardId;
    std::string rewardId;
    int rewardedAt = 0;
    int quantity = 1;

    // Grants rewardId; called when a won level fills the box.
    virtual void Collect() { Grant(rewardId); }
    // Grants adRewardId; called after a successful rewarded video.
    virtual void CollectWithAd() { Grant(adRewardId); }

protected:
    // QUANTITY units of ID into the owned items, unless some are owned already. True when granted.
    bool Grant(std::string_view id) const;
};

}  // namespace Datas
