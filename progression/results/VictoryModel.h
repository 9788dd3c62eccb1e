#pragma once
// The victory popup's model and, during play, the running tally of the level's earnings.
//
// Gameplay raises HeadMoney (+100 per first head shot of a head zone), ExMoney (+200 per
// exploding prop) and TotalDeadCount (+1 per kill) while the level is played. When the level is
// won the screen manager completes the tally and pays it (EarnedMoney = 1000 + head + explosion
// money, LevelComplete = 1000, CurrentMoneyBox = the piggy bank as stored, MoneyBox = 25), stores
// the close callback and opens the popup. A retry zeroes the four money counters but keeps the
// kills and MoneyBox, so kills of failed attempts count into the next victory.
//
// The player then either continues (the earnings are already paid; the kills and the victory's
// 25 go into the piggy bank) or watches a rewarded video that pays the coins a second time and
// doubles the piggy-bank share. Either way the close callback runs once, 2 s after the payout
// (5 s after the video for the doubled payout). Once one payout has started the other is refused,
// so a continue pressed during the doubled payout's 3 s wait neither pays the piggy bank again nor
// closes the popup twice.
//
// One instance, created by the screen framework when the victory view-model is initialized at
// game-scene start, kept for the life of the scene.

#include <functional>

#include "core/util/Subject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace ViewModels {
class VictoryViewModel;
}

namespace Models {

class VictoryModel {
public:
    // Seconds between Continue and the close callback.
    static constexpr float DefaultAnimationDelay = 2.0f;
    // Seconds between a watched doubling video and the doubled payout's count-down.
    static constexpr float RewardedPayoutDelay = 3.0f;
    // Coins of the level-complete reward, and the piggy bank's share of a victory.
    static constexpr int LevelCompleteReward = 1000;
    static constexpr int MoneyBoxReward = 25;

    VictoryModel();

    Utilities::Subject<int> EarnedMoney{0};
    Utilities::Subject<int> MoneyBox{0};
    Utilities::Subject<int> CurrentMoneyBox;
    Utilities::Subject<int> TargetMoneyBox{0};
    Utilities::Subject<int> HeadMoney{0};
    Utilities::Subject<int> ExMoney{0};
    Utilities::Subject<int> LevelComplete{0};
    Utilities::Subject<int> TotalDeadCount{0};
    Utilities::Subject<bool> CanWatchAd{true};
    Utilities::Subject<bool> CompletedInteraction{false};
    // One-shot close callback stored by the opener; cleared when it runs.
    std::function<void()> closeAction;

    // The level's payout, made by the victory opener when a level is won: EarnedMoney = 1000 +
    // head-shot and explosion money, LevelComplete = 1000, CurrentMoneyBox = the stored piggy
    // bank, MoneyBox = 25; the coins and the 25 diamonds are paid at once, the league gains
    // EarnedMoney / 50 XP, the popup's interaction is cleared and the video offer is set from
    // whether a rewarded video is ready.
    void PayLevel();
    // CanWatchAd = whether a rewarded video is ready now; nothing follows later changes.
    void InitializeAdStateTracking();
    // CanWatchAd = false.
    void DisposeAdStateTracking();
    // The continue button: piggy bank, counters down, coins fly, close after 2 s.
    void Continue();
    // The multiply button: a rewarded video "VictoryRewardVideo" that doubles the payout.
    void RewardedContinue();
    // The doubling video's success: the coins are paid a second time, the piggy-bank share and
    // the kills doubled into the piggy bank; 3 s later the counters go down, and 2 s after that
    // the popup closes. Refused once a payout has started in this opening.
    void RewardedVideoSucceeded();
    // MoneyBox, TotalDeadCount, EarnedMoney, HeadMoney, ExMoney, LevelComplete = 0, in that order.
    void ResetValues();
    // Waits DELAY seconds of real time on the view-model's object, then runs CALLBACK when set.
    // Without a view-model the callback runs at once (logged), so a close is never lost.
    engine::RoutineHandle DoDelayed(float delay, std::function<void()> callback);

    // A new opening: both payouts may be chosen again. Called by the view-model's Bind.
    void BeginInteraction();
    // A payout (continue or the doubled one) has started in this opening.
    bool PayoutStarted() const { return payoutStarted_; }

private:
    void FinishDoubled();
    // Runs closeAction once and clears it.
    void InvokeClose();
    // The registered victory view-model (host of the timed steps), looked up on first use: the
    // model is built while the screens are registered, before a later screen could be found.
    ViewModels::VictoryViewModel* Owner() const;

    mutable engine::Ref<ViewModels::VictoryViewModel> owner_;
    bool payoutStarted_ = false;
};

}  // namespace Models
