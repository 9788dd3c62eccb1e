/*
 * Loot boxes turn won levels into items: the manager finds the box a level counts towards and how
 * full it is, and the box record puts its reward into the inventory. The progress lookup walks the
 * list once and relies on ascending order, since the first box at or beyond the level wins.
 * Granting goes through one shared check, so weapon and armour boxes both skip a reward that is
 * already owned.
 */
#include "economy/lootbox/LootBoxManager.h"

#include <algorithm>

#include "core/data/ItemData.h"
#include "economy/inventory/InventoryManager.h"
#include "economy/lootbox/ArmorLootBox.h"
#include "economy/lootbox/LootBoxData.h"
#include "economy/lootbox/WeaponLootBox.h"
#include "economy/shop/ShopManager.h"
#include "engine/core/Log.h"
#include "engine/data/Registry.h"

namespace Datas {

void LootBoxData::Reflect(engine::Registry& registry) {
    registry.Record<LootBoxData>("Datas.LootBoxData")
        .Field("adRewardId", &LootBoxData::adRewardId)
        .Field("rewardId", &LootBoxData::rewardId)
        .Field("rewardedAt", &LootBoxData::rewardedAt)
        .Field("quantity", &LootBoxData::quantity);
    // Base links each derived record to the fields registered just above, so they are not listed
    // again.
    registry.Record<ArmorLootBox>("Datas.ArmorLootBox").Base<LootBoxData>();
    registry.Record<WeaponLootBox>("Datas.WeaponLootBox").Base<LootBoxData>();
}

bool LootBoxData::Grant(std::string_view id) const {
    auto inventory = Managers::InventoryManager::Instance();
    // One owned unit is enough to refuse the whole grant, whatever the quantity.
    if (!inventory || inventory->GetQuantity(id) > 0) return false;
    inventory->AddItem(id, quantity);
    return true;
}

void ArmorLootBox::GrantArmour(std::string_view id) const {
    // The result is ignored: the shop check below also runs when nothing was granted.
    Grant(id);
    auto shop = Managers::ShopManager::Instance();
    if (!shop || !shop->Find(id))
        engine::log::Error("Item with id \"" + std::string(id) + "\" cannot be selected because it is not a shop item!");
}

}  // namespace Datas

namespace Managers {

void LootBoxManager::Reflect(engine::Registry& registry) {
    Datas::LootBoxData::Reflect(registry);
    registry.Component<LootBoxManager>("Managers.LootBoxManager").Field("lootBoxes", &LootBoxManager::lootBoxes);
}

std::tuple<float, float, Datas::LootBoxData*> LootBoxManager::GetLootBoxProgress(int level) const {
    int previousLevel = 0;
    for (Datas::LootBoxData* box : lootBoxes) {
        if (!box) continue;
        if (box->rewardedAt >= level) {
            // Boxes of one level (bad data) would divide by zero: such a box spans one level.
            const float span = static_cast<float>(std::max(box->rewardedAt - previousLevel, 1));
            // With a first box at 5, level 3 gives 2/5 before and 3/5 now; at level 5 the second
            // value is exactly 1.
            return {static_cast<float>(level - previousLevel - 1) / span,
                    static_cast<float>(level - previousLevel) / span, box};
        }
        // Passed boxes move the starting point, so the next box counts only the levels after them.
        previousLevel = box->rewardedAt;
    }
    return {0.0f, 0.0f, nullptr};
}

bool LootBoxManager::HasLootBox(int level) const {
    for (const Datas::LootBoxData* box : lootBoxes)
        if (box && box->rewardedAt == level) return true;
    return false;
}

}  // namespace Managers
