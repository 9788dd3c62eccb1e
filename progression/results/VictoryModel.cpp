/*
 * Pays a won level, then settles the popup's one choice between continuing and the doubled payout.
 * PayLevel banks the coins and fills the counters; Continue or a successful video then raises
 * payoutStarted_, rewrites the piggy bank and ends in InvokeClose. The waits run as coroutines on
 * the view-model that Owner finds. BeginInteraction has to run at the start of an opening, or the
 * flag left by the previous one refuses both choices.
 */
#include "progression/results/VictoryModel.h"

#include <utility>

#include "core/data/PlayerData.h"
#include "core/flow/GameManager.h"
#include "core/ui/UIModule.h"
#include "engine/core/Log.h"
#include "progression/leaderboard/LeaderBoardModel.h"
#include "progression/leaderboard/LeaderBoardViewModel.h"
#include "progression/results/VictoryViewModel.h"
#include "progression/results/FlyingIcons.h"
#include "progression/results/RewardedVideo.h"
#include "progression/results/TopBar.h"

namespace Models {

using Datas::PlayerData;

namespace {

// Both parameters are taken by value so that the coroutine frame keeps its own copies across the
// wait; a reference could dangle by the time the callback runs.
engine::Routine WaitThen(float delay, std::function<void()> callback) {
    co_await engine::WaitForSecondsRealtime{delay};
    if (callback) callback();
}

void SetInteractable(engine::ui::Button* button, bool value) {
    if (button) button->set_interactable(value);
}

}  // namespace

VictoryModel::VictoryModel() : CurrentMoneyBox(PlayerData::MoneyBoxDiamond()) {}

// With 300 head-shot and 200 explosion money, EarnedMoney becomes 1500 and the league gains 1500 /
// 50 = 30 XP.
void VictoryModel::PayLevel() {
    EarnedMoney.set_Value(LevelCompleteReward + HeadMoney.Value() + ExMoney.Value());
    LevelComplete.set_Value(LevelCompleteReward);
    // Has to be read before the 25 is stored below: a bank of 100 is shown as 100 while 125 is
    // saved. Both payouts add to this earlier figure, so the 25 is not counted twice.
    CurrentMoneyBox.set_Value(PlayerData::MoneyBoxDiamond());
    MoneyBox.set_Value(MoneyBoxReward);
    PlayerData::SetCoin(PlayerData::Coin() + EarnedMoney.Value());
    PlayerData::SetMoneyBoxDiamond(PlayerData::MoneyBoxDiamond() + MoneyBox.Value());
    if (auto module = Kalmora::Core::UIModule::Instance()) {
        if (auto board = module->Get<ViewModels::LeaderBoardViewModel>(); board && board->Model()) {
            board->Model()->SaveLeagueData(PlayerData::CurrentXp() + EarnedMoney.Value() / LeaderBoardModel::CoinsPerXp);
        }
    }
    CompletedInteraction.set_Value(false);
    InitializeAdStateTracking();
}

void VictoryModel::InitializeAdStateTracking() { CanWatchAd.set_Value(Progression::RewardedVideo::Ready()); }

void VictoryModel::RewardedContinue() {
    if (payoutStarted_) return;
    CompletedInteraction.set_Value(true);
    // The success callback goes through the view-model and tests it and its model, so it does
    // nothing when either is gone. payoutStarted_ is not raised here, which leaves Continue usable
    // until the video succeeds.
    engine::Ref<ViewModels::VictoryViewModel> owner(Owner());
    // No failure action: a failed or refused video leaves the popup as it is.
    Progression::RewardedVideo::Show("VictoryRewardVideo", [owner] {
        if (owner && owner->Model()) owner->Model()->RewardedVideoSucceeded();
    }, {});
}

void VictoryModel::DisposeAdStateTracking() { CanWatchAd.set_Value(false); }

void VictoryModel::Continue() {
    // One payout per opening: a continue pressed while the doubled payout runs is refused.
    if (payoutStarted_) return;
    payoutStarted_ = true;
    CompletedInteraction.set_Value(true);
    if (auto game = Managers::GameManager::Instance()) game->OnLevel = false;
    Progression::TopBar::SetMoney(PlayerData::Coin());
    // Has to come before ResetValues zeroes the terms. A shown bank of 100 with the 25 and 12
    // kills gives 137, which replaces the 125 saved by PayLevel.
    CurrentMoneyBox.set_Value(CurrentMoneyBox.Value() + MoneyBox.Value() + TotalDeadCount.Value());
    PlayerData::SetMoneyBoxDiamond(CurrentMoneyBox.Value());
    ResetValues();
    if (ViewModels::VictoryViewModel* vm = Owner(); vm && vm->View()) {
        Progression::FlyingIcons::Launch(vm->View()->ContinueButton(), 10, Progression::FlyingIcons::Kind::coin);
    }
    DoDelayed(DefaultAnimationDelay, [this] {
        Progression::TopBar::ShowMoney();
        InvokeClose();
    });
    if (ViewModels::VictoryViewModel* vm = Owner(); vm && vm->View()) {
        SetInteractable(vm->View()->ContinueButton(), false);
    }
}

void VictoryModel::RewardedVideoSucceeded() {
    if (payoutStarted_) return;
    payoutStarted_ = true;
    CompletedInteraction.set_Value(true);
    // Uses EarnedMoney before it is doubled: 1500 paid by PayLevel and 1500 here make the 3000
    // that the counter shows next.
    PlayerData::SetCoin(PlayerData::Coin() + EarnedMoney.Value());
    EarnedMoney.set_Value(2 * EarnedMoney.Value());
    MoneyBox.set_Value(2 * MoneyBox.Value());
    TotalDeadCount.set_Value(2 * TotalDeadCount.Value());
    // MoneyBox and the kills are already doubled, so a bank of 100 with 12 kills becomes 100 + 50
    // + 24 = 174.
    CurrentMoneyBox.set_Value(CurrentMoneyBox.Value() + MoneyBox.Value() + TotalDeadCount.Value());
    PlayerData::SetMoneyBoxDiamond(CurrentMoneyBox.Value());
    CanWatchAd.set_Value(false);
    DoDelayed(RewardedPayoutDelay, [this] { FinishDoubled(); });
}

void VictoryModel::FinishDoubled() {
    ResetValues();
    Progression::TopBar::SetMoney(PlayerData::Coin());
    DoDelayed(DefaultAnimationDelay, [this] { InvokeClose(); });
    if (ViewModels::VictoryViewModel* vm = Owner(); vm && vm->View()) {
        Progression::FlyingIcons::Launch(vm->View()->MultiplyRewardAdButton(), 10, Progression::FlyingIcons::Kind::coin);
        SetInteractable(vm->View()->MultiplyRewardAdButton(), false);
        SetInteractable(vm->View()->ContinueButton(), false);
    }
}

void VictoryModel::ResetValues() {
    MoneyBox.set_Value(0);
    TotalDeadCount.set_Value(0);
    EarnedMoney.set_Value(0);
    HeadMoney.set_Value(0);
    ExMoney.set_Value(0);
    LevelComplete.set_Value(0);
}

engine::RoutineHandle VictoryModel::DoDelayed(float delay, std::function<void()> callback) {
    ViewModels::VictoryViewModel* vm = Owner();
    if (!vm) {
        engine::log::Error("[VictoryModel]: no victory screen to wait on; the delayed step runs at once.");
        if (callback) callback();
        return {};
    }
    return vm->StartCoroutine(WaitThen(delay, std::move(callback)));
}

void VictoryModel::BeginInteraction() { payoutStarted_ = false; }

void VictoryModel::InvokeClose() {
    // The member is emptied before the call, so an action that stores a new closeAction does not
    // have it wiped afterwards.
    auto action = std::exchange(closeAction, nullptr);
    if (action) action();
}

ViewModels::VictoryViewModel* VictoryModel::Owner() const {
    // A lookup that finds nothing leaves owner_ empty, so the next call tries again.
    if (!owner_) {
        if (auto module = Kalmora::Core::UIModule::Instance()) owner_ = module->Get<ViewModels::VictoryViewModel>();
    }
    return owner_.get();
}

}  // namespace Models
