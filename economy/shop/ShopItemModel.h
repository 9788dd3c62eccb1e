#pragma once
// One entry of the shop catalogue: the item record it sells, its price (coins, or diamonds for a
// diamond-paid record), the rewarded videos watched toward it, the level count from which it is
// shown, and its shop page. Authored as a record under content/records/Shop/; the shop manager
// works on its own copies, so the run-time counters (rewardAdCount, the revealed showLevelId)
// start afresh with every game scene.
//
// The pay type is the record's itemType: gameItem and adItem are paid in coins (an adItem can also
// be earned by rewarded videos), diamondItem in diamonds, purchaseItem only through store packs
// and offers.

#include "core/data/ShopItemCategory.h"

namespace engine {
class Registry;
}
namespace Datas {
class ItemData;
}

namespace Models {

class ShopItemModel {
public:
    ShopItemModel() = default;
    explicit ShopItemModel(Datas::ItemData& record) : item(&record) {}

    // Registers "Models.ShopItemModel".
    static void Reflect(engine::Registry& registry);

    // The record sold: a weapon or an armour record (shared with the catalogue; its consumable
    // flag is the run-time revealed mark).
    Datas::ItemData* item = nullptr;
    int cost = 0;
    int rewardAdCount = 0;
    // Revealed once PlayerData::LastPlayedLevel (the count of won levels) is at least this.
    int showLevelId = 0;
    Enumerations::ShopItemCategory category = Enumerations::ShopItemCategory::AssaultGun;

    Datas::ItemData* Item() const { return item; }
    int Cost() const { return cost; }
    int RewardAdCount() const { return rewardAdCount; }
    void set_RewardAdCount(int value) { rewardAdCount = value; }
    int ShowLevelId() const { return showLevelId; }
    Enumerations::ShopItemCategory Category() const { return category; }
};

}  // namespace Models
