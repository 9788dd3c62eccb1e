#pragma once
// The daily-reward popup's widgets: the seven day slots (day 1 first) with their pulsing
// pictures, the take, video and close buttons, and the countdown to the next day.

#include <vector>

#include "core/ui/AnimatedView.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "progression/daily/DailyRewardItemModel.h"
#include "progression/map/CountDownManager.h"

namespace engine {
class Registry;
}

namespace Views {

class DailyRewardView : public Kalmora::Views::AnimatedView {
public:
    static void Reflect(engine::Registry& registry);

    std::vector<engine::Ref<Models::DailyRewardItemModel>> dailyRewardItemsDataList;
    std::vector<engine::Ref<engine::ui::Image>> dailyRewardImages;
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::ui::Button> takeRewardButton;
    engine::Ref<Managers::CountDownManager> countDownText;
    engine::Ref<engine::ui::Button> adRewardButton;

    const std::vector<engine::Ref<Models::DailyRewardItemModel>>& DailyRewardItemDataList() const {
        return dailyRewardItemsDataList;
    }
    const std::vector<engine::Ref<engine::ui::Image>>& DailyRewardImages() const { return dailyRewardImages; }
    engine::ui::Button* CloseButton() const { return closeButton.get(); }
    engine::ui::Button* TakeRewardButton() const { return takeRewardButton.get(); }
    Managers::CountDownManager* CountDownText() const { return countDownText.get(); }
    engine::ui::Button* AdRewardButton() const { return adRewardButton.get(); }
};

}  // namespace Views
