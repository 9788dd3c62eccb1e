/*
 * Registers the slot component and the empty marker component by name, and finds the slot's
 * background.
 */
#include "progression/daily/DailyRewardItemModel.h"

#include "engine/data/Registry.h"
#include "progression/daily/DailyRewardItemData.h"

namespace Datas {

void DailyCoinItemData::Reflect(engine::Registry& registry) {
    registry.Component<DailyCoinItemData>("Datas.DailyCoinItemData");
}

}  // namespace Datas

namespace Models {

void DailyRewardItemModel::Reflect(engine::Registry& registry) {
    registry.Component<DailyRewardItemModel>("Models.DailyRewardItemModel")
        .Field("dailyRewardItemData", &DailyRewardItemModel::dailyRewardItemData)
        .Field("okImage", &DailyRewardItemModel::okImage)
        .Field("infoText", &DailyRewardItemModel::infoText)
        .Field("thumbail", &DailyRewardItemModel::thumbail)
        .Field("fxObject", &DailyRewardItemModel::fxObject);
}

// The image is looked up on the slot's own game object at each call and not kept in a field.
// Callers test the result for null before they colour it.
engine::ui::Image* DailyRewardItemModel::Background() const { return gameObject().GetComponent<engine::ui::Image>(); }

}  // namespace Models
