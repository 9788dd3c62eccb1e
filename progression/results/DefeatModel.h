#pragma once
// The defeat popup's model: the 10 s countdown's length, the input lock while a video is
// requested, whether a rewarded video is ready, and AdSuccess, set when the continue video was
// watched (the level restart reads it to grant 50 more health and half a clip more per weapon,
// and clears it).
//
// A watched video runs its success action and then, when the ad closes, its failure action. The
// failure action of a continue that already succeeded is ignored: it must not clear AdSuccess or
// rewardShow (which would cancel the continue bonus and let the expired countdown retry a second
// time over the continue's own restart).
//
// One instance, created by the screen framework when the defeat view-model is initialized.

#include <functional>

#include "core/util/Subject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace ViewModels {
class DefeatViewModel;
}

namespace Models {

class DefeatModel {
public:
    // Seconds between a watched continue video and the restart it asks for.
    static constexpr float ContinueRestartDelay = 0.05f;
    // Seconds between a retry and the close callback.
    static constexpr float RetryCloseDelay = 1.0f;

    DefeatModel();
    ~DefeatModel();
    DefeatModel(const DefeatModel&) = delete;
    DefeatModel& operator=(const DefeatModel&) = delete;

    // Countdown length in seconds.
    float duration = 10.0f;
    Utilities::Subject<bool> Locked{false};
    Utilities::Subject<bool> CanWatchAd{false};
    bool AdSuccess = false;
    // One-shot close callback stored by the opener.
    std::function<void()> closeAction;
    // The registered defeat view-model (host of the timed routines); looked up at construction.
    engine::Ref<ViewModels::DefeatViewModel> viewModel;
    // A continue video was requested in this opening and has not failed.
    bool rewardShow = false;

    // CanWatchAd follows the ad facade's rewarded-video availability from now on (set at once
    // from it), until DisposeAdState. Called by the defeat opener; a second call adds nothing.
    void InitializeAdState();
    // The subscription alone, leaving CanWatchAd as the opener set it.
    void FollowAdState();
    void DisposeAdState();
    void OnRewardedVideoReadyStatusChanged(bool isReady);
    // The continue button: BeginContinue, then a rewarded video "DefeatRewardVideo".
    void Continue();
    // The continue button's request of a continue video: input locked, AdSuccess cleared,
    // rewardShow set until the request fails.
    void BeginContinue();
    // The continue video's answers. Success: input unlocked, gun control back; 0.05 s later
    // AdSuccess is set and the close callback (the restart) runs. Failure: AdSuccess and rewardShow cleared and input unlocked, unless
    // it is the report that follows a success (a watched video reports both).
    void ContinueSucceeded();
    void ContinueFailed();
    // The retry button and the expired countdown: the close callback (the game manager's
    // restart of the level) runs 1 s later.
    void Retry();
    // Waits DELAY seconds of real time on the view-model's object, then runs CALLBACK when set.
    engine::RoutineHandle DoDelayed(float delay, std::function<void()> callback);

private:
    void InvokeClose();

    // The continue video of this request succeeded.
    bool continueSucceeded_ = false;
    // Subscribed to the ad facade's ready-status event.
    bool subscribed_ = false;
};

}  // namespace Models
