#pragma once
// The daily-reward popup's view-model: styles the seven slots (past days greyed and ticked,
// today's picture pulsing with its effect), the take and video buttons, and pays today's slot.

#include "core/ui/ViewModel.h"
#include "engine/ui/Selectable.h"
#include "progression/daily/DailyRewardItemData.h"
#include "progression/daily/DailyRewardModel.h"
#include "progression/daily/DailyRewardView.h"

namespace engine {
class Registry;
}

namespace ViewModels {

class DailyRewardViewModel : public Kalmora::Core::ViewModel<Views::DailyRewardView, Models::DailyRewardModel> {
public:
    static void Reflect(engine::Registry& registry);

    // Styles the buttons and the slots for today; called once when the game's screens are set up.
    void AdjustDailyRewards();
    // Take today's slot SLOT (plain), then close.
    void TakeRewardButtonClick(Models::DailyRewardItemModel* slot);
    // Take SLOT doubled by a rewarded video "DailyRewardVideo".
    void AdRewardButtonClick(Models::DailyRewardItemModel* slot);
    // The doubling video's answers for today's slot SLOT. Success pays coins or diamonds twice,
    // once a day at most, and closes; failure makes the buttons usable again unless the reward
    // was taken (a watched video also reports its failure, at the ad's close).
    void VideoSucceeded(Models::DailyRewardItemModel* slot);
    void VideoFailed();

protected:
    void Bind() override;
    void Unbind() override;

private:
    static Datas::DailyRewardItemData::Kind KindOf(const Models::DailyRewardItemModel* slot);
    void OnTakeClicked();
    void OnAdClicked();
    void OnCloseClicked();
    void StyleSlot(int index);
    void LabelSlot(Models::DailyRewardItemModel& slot);
    void Pulse(engine::ui::Button& button);
    void SetButtonsInteractable(bool value);
    void MarkTodayTaken(Models::DailyRewardItemModel& slot);
    // An item slot's item: unlocked and selected (by its kind) unless the player owns it.
    void GrantItem(const Datas::ItemData& item);
    // Coins or diamonds of SLOT, MULTIPLIER times.
    void PayCurrency(Models::DailyRewardItemModel& slot, int multiplier);
    // A take with no slot, an empty slot or an unusable day (0 or below): logged, buttons
    // inert, nothing paid.
    bool RefuseWithoutToday(const Models::DailyRewardItemModel* slot);
};

}  // namespace ViewModels
