/*
 * Carries out the two ways out of the defeat popup, a continue after a rewarded video and a retry.
 * Both end the ad subscription, wait on the view-model's coroutine and then run the close
 * callback. The flags set by BeginContinue decide how the video's later reports count.
 */
#include "progression/results/DefeatModel.h"

#include <utility>

#include "core/ui/UIModule.h"
#include "gameplay/player/PlayerController.h"
#include "engine/core/Log.h"
#include "progression/results/DefeatViewModel.h"
#include "progression/results/RewardedVideo.h"
#include "progression/results/TopBar.h"

namespace Models {

namespace {

engine::Routine WaitThen(float delay, std::function<void()> callback) {
    co_await engine::WaitForSecondsRealtime{delay};
    if (callback) callback();
}

}  // namespace

DefeatModel::DefeatModel() {
    if (auto module = Kalmora::Core::UIModule::Instance()) viewModel = module->Get<ViewModels::DefeatViewModel>();
}

DefeatModel::~DefeatModel() { DisposeAdState(); }

void DefeatModel::InitializeAdState() {
    // Read once here, as the subscription only delivers later changes.
    CanWatchAd.set_Value(Progression::RewardedVideo::Ready());
    FollowAdState();
}

void DefeatModel::FollowAdState() {
    // The opener and the view-model's Bind may both ask; the flag keeps it to one handler.
    if (subscribed_) return;
    subscribed_ = true;
    Controls::AdControls::RewardedReadyStatusChanged.Add({this, &DefeatModel::OnRewardedVideoReadyStatusChanged});
}

void DefeatModel::DisposeAdState() {
    if (!subscribed_) return;
    subscribed_ = false;
    Controls::AdControls::RewardedReadyStatusChanged.Remove({this, &DefeatModel::OnRewardedVideoReadyStatusChanged});
}

void DefeatModel::Continue() {
    // Resets the flags before the request, so an answer cannot be overwritten by them. The
    // callbacks hold the view-model rather than this model and do nothing once it is gone.
    BeginContinue();
    engine::Ref<ViewModels::DefeatViewModel> owner = viewModel;
    Progression::RewardedVideo::Show("DefeatRewardVideo", [owner] {
        if (owner && owner->Model()) owner->Model()->ContinueSucceeded();
    }, [owner] {
        if (owner && owner->Model()) owner->Model()->ContinueFailed();
    });
}

void DefeatModel::OnRewardedVideoReadyStatusChanged(bool isReady) { CanWatchAd.set_Value(isReady); }

void DefeatModel::BeginContinue() {
    Locked.set_Value(true);
    AdSuccess = false;
    continueSucceeded_ = false;
    rewardShow = true;
}

void DefeatModel::ContinueSucceeded() {
    if (continueSucceeded_) return;
    continueSucceeded_ = true;
    Locked.set_Value(false);
    DisposeAdState();
    if (auto* player = Controller::PlayerController::player.get()) player->isGunControl = true;
    // rewardShow stays set during this wait, which keeps an expired countdown from retrying;
    // AdSuccess must be set before the close callback, since the restart reads it.
    DoDelayed(ContinueRestartDelay, [this] {
        AdSuccess = true;
        Progression::TopBar::ShowMoney();
        InvokeClose();
    });
}

void DefeatModel::ContinueFailed() {
    // A watched video reports its failure at the ad's close, after the success: the continue
    // bonus and the pending restart stand, so AdSuccess and rewardShow are left as they are.
    if (continueSucceeded_) return;
    AdSuccess = false;
    Locked.set_Value(false);
    // With this cleared, an expired countdown can retry again.
    rewardShow = false;
}

void DefeatModel::Retry() {
    DisposeAdState();
    // The close callback is the game manager's restart (its fade cover, then the same level
    // again): run through the callback only, so one retry restarts the level once.
    DoDelayed(RetryCloseDelay, [this] {
        Progression::TopBar::ShowMoney();
        InvokeClose();
    });
}

void DefeatModel::InvokeClose() {
    // Emptied before the call, so a second delayed step finds no callback and the restart runs
    // once.
    auto action = std::exchange(closeAction, nullptr);
    if (action) action();
}

engine::RoutineHandle DefeatModel::DoDelayed(float delay, std::function<void()> callback) {
    ViewModels::DefeatViewModel* vm = viewModel.get();
    if (!vm) {
        engine::log::Error("[DefeatModel]: no defeat screen to wait on; the delayed step runs at once.");
        if (callback) callback();
        return {};
    }
    return vm->StartCoroutine(WaitThen(delay, std::move(callback)));
}

}  // namespace Models
