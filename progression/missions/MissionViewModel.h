#pragma once
// The missions popup's view-model: refreshes a weapon page (counters, targets, rewards, which
// claims are open) and pays claims.
//
// A claim (plain, or doubled by a rewarded video) raises the mission's target by a random step,
// resets its counter, pays the current reward once (twice by video) and grows the next reward:
// coins by 500 while at most 5000 (so 5500 at most), diamonds by 1 while below 16. Kill and
// explosion missions pay coins, head-shot missions diamonds. The popup shows the sniper page and
// comes back to it after every claim.
//
// A video claim is checked again when the video reports success: it pays only when the mission
// is still claimable on the same page (counter at its target) and was not paid meanwhile, so a
// claim made in between, or a second report, never pays twice.

#include <string>
#include <string_view>

#include "core/ui/ViewModel.h"
#include "progression/missions/MissionModel.h"
#include "progression/missions/MissionView.h"

namespace engine {
class Registry;
}

namespace ViewModels {

// The page that refreshes and claims act on.
enum class missionDataType : int {
    SniperMission = 0,
    GrenadeMission = 1,
    AssaultMission = 2,
};

// The three missions of a page.
enum class MissionKind : int { Dead = 0, Explosion = 1, Head = 2 };

class MissionViewModel : public Kalmora::Core::ViewModel<Views::MissionView, Models::MissionModel> {
public:
    static void Reflect(engine::Registry& registry);

    ViewModels::missionDataType missionDataType = ViewModels::missionDataType::SniperMission;
    // Exclusive upper bounds of the random target step, authored with the screen.
    int SniperHeadMaxValue = 0;
    int SniperExplosionMaxValue = 0;
    int SniperDeadMaxValue = 0;
    int GrenadeHeadMaxValue = 0;
    int GrenadeExplosionMaxValue = 0;
    int GrenadeDeadMaxValue = 0;
    int AssultHeadMaxValue = 0;
    int AssultExplosionMaxValue = 0;
    int AssultDeadMaxValue = 0;

    // Reward growth: the amount after a claim paid AMOUNT (coins: +500 while at most 5000;
    // diamonds: +1 while below 16).
    static int GrownReward(MissionKind kind, int amount);
    // Whether the mission pays diamonds (head shots) rather than coins.
    static bool PaysDiamonds(MissionKind kind) { return kind == MissionKind::Head; }
    // The rewarded-video placement tag of a mission.
    static std::string_view VideoTag(ViewModels::missionDataType page, MissionKind kind);

    // Sniper page, refreshed; the top bar's money counter slides in.
    void GetScrollSelection();
    void MissionInitialize();
    // Refreshes PAGE's counters, targets, rewards and claim buttons.
    void GetAllValue(ViewModels::missionDataType page);
    // Claims of the page in missionDataType, when the mission is claimable. The plain claim pays
    // at once; the video claim asks for the mission's rewarded video, which pays through
    // VideoClaimSucceeded.
    void DeadReward(bool byVideo);
    void ExplosionReward(bool byVideo);
    void HeadReward(bool byVideo);
    // A claim's video has been watched: pays twice when the mission is still claimable.
    void VideoClaimSucceeded(ViewModels::missionDataType page, MissionKind kind);
    bool Claimable(ViewModels::missionDataType page, MissionKind kind) const;
    void SetMaxValues() {}
    void RewardControl() {}

    // The mission's counter, target and current reward (the view's amount) on PAGE.
    int Counter(ViewModels::missionDataType page, MissionKind kind) const;
    int Target(ViewModels::missionDataType page, MissionKind kind) const;
    int Reward(ViewModels::missionDataType page, MissionKind kind) const;

protected:
    void Bind() override;
    void Unbind() override;

private:
    void OnCanWatchAds(bool init, bool value);
    void OnDeadClicked();
    void OnExplosionClicked();
    void OnHeadClicked();
    void OnAdDeadClicked();
    void OnAdExplosionClicked();
    void OnAdHeadClicked();
    void OnCloseClicked();
    void Claim(MissionKind kind, bool byVideo);
    // The claim's steps, paying MULTIPLIER times the reward.
    void PayClaim(ViewModels::missionDataType page, MissionKind kind, int multiplier);
    void SetCounter(ViewModels::missionDataType page, MissionKind kind, int value);
    void SetTarget(ViewModels::missionDataType page, MissionKind kind, int value);
    void SetReward(ViewModels::missionDataType page, MissionKind kind, int value);
    int StepBound(ViewModels::missionDataType page, MissionKind kind) const;
    static int StepLowerLimit(ViewModels::missionDataType page, MissionKind kind);
    static std::string_view RewardKey(ViewModels::missionDataType page, MissionKind kind);
};

}  // namespace ViewModels
