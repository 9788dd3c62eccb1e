/*
 * Registers the popup's widget fields by name, with AnimatedView as the base. The order of
 * dailyRewardItemsDataList decides the days: DailyRewardModel numbers the entries from 1, and the
 * view-model styles the same list from 0.
 */
#include "progression/daily/DailyRewardView.h"

#include "engine/data/Registry.h"

namespace Views {

void DailyRewardView::Reflect(engine::Registry& registry) {
    registry.Component<DailyRewardView>("Views.DailyRewardView")
        .Base<Kalmora::Views::AnimatedView>()
        .Field("dailyRewardItemsDataList", &DailyRewardView::dailyRewardItemsDataList)
        .Field("dailyRewardImages", &DailyRewardView::dailyRewardImages)
        .Field("closeButton", &DailyRewardView::closeButton)
        .Field("takeRewardButton", &DailyRewardView::takeRewardButton)
        .Field("countDownText", &DailyRewardView::countDownText)
        .Field("adRewardButton", &DailyRewardView::adRewardButton);
}

}  // namespace Views
