/*
 * Registers the reward record's fields and reduces a record to a single kind, so the view-model
 * can branch on one value.
 */
#include "progression/daily/DailyRewardItemData.h"

#include "core/data/ItemData.h"
#include "engine/data/Registry.h"

namespace Datas {

void DailyRewardItemData::Reflect(engine::Registry& registry) {
    registry.Record<DailyRewardItemData>("Datas.DailyRewardItemData")
        .Field("rewardedItem", &DailyRewardItemData::rewardedItem)
        .Field("coinReward", &DailyRewardItemData::coinReward)
        .Field("diamondReward", &DailyRewardItemData::diamondReward);
}

// The order of the tests is the priority: an item together with 50 coins gives Item, and 0 coins
// with 5 diamonds gives Diamonds.
DailyRewardItemData::Kind DailyRewardItemData::RewardKind() const {
    if (rewardedItem) return Kind::Item;
    if (coinReward > 0) return Kind::Coins;
    if (diamondReward > 0) return Kind::Diamonds;
    return Kind::Nothing;
}

}  // namespace Datas
