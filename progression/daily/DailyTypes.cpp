/*
 * Registers the reward record, components and view-model in one call, each through its own
 * Reflect. DailyRewardModel is not among them, as it declares no Reflect and is built as an
 * ordinary object.
 */
#include "progression/daily/DailyTypes.h"

#include "engine/data/Registry.h"
#include "progression/daily/DailyRewardItemData.h"
#include "progression/daily/DailyRewardItemModel.h"
#include "progression/daily/DailyRewardView.h"
#include "progression/daily/DailyRewardViewModel.h"

namespace Registration {

void RegisterDailyTypes(engine::Registry& registry) {
    Datas::DailyRewardItemData::Reflect(registry);
    Datas::DailyCoinItemData::Reflect(registry);
    Models::DailyRewardItemModel::Reflect(registry);
    Views::DailyRewardView::Reflect(registry);
    ViewModels::DailyRewardViewModel::Reflect(registry);
}

}  // namespace Registration
