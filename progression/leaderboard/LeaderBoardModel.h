#pragma once
// League XP and the simulated leaderboard. A victory adds its coins / 50, a defeat takes 15.
// Reaching the league's threshold promotes the player (the XP above it carries over) and adds the
// left league's order + 1 diamonds to the pending league reward; falling below zero demotes (in
// the first league the XP stays at 0). In the last league of the table there is nowhere to go:
// the player stays there and the XP is capped at the threshold, so the table is never read past
// its end.
//
// The player's place on the board follows from the share of the threshold reached: up to 0.2
// gives places 41 to 50, up to 0.4 places 31 to 40, ..., above 0.8 places 1 to 10.
//
// Built by the screen framework when the leaderboard view-model is initialized.

#include <functional>
#include <string>

#include "core/data/LeagueItem.h"
#include "core/util/Subject.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace ViewModels {
class LeaderBoardViewModel;
}

namespace Models {

class LeaderBoardModel {
public:
    // League XP of a defeat.
    static constexpr int DefeatXpLoss = 15;
    // Coins per league XP of a victory.
    static constexpr int CoinsPerXp = 50;

    LeaderBoardModel();

    engine::Ref<ViewModels::LeaderBoardViewModel> _leaderBoardViewModel;
    std::function<void()> CloseAction;
    Utilities::Subject<bool> isRankReward{false};
    int orderStartPoint = 1;
    const Items::LeagueItem* currentLeague = nullptr;
    int playerOrder = 0;
    int leagueKey = 0;
    int playerCurrentXp = 0;
    int playerAllTimeXp = 0;
    int fakePointStart = 0;
    Utilities::Subject<bool> Locked{false};

    // The first place of the band for the share R of the threshold; 0 when R is above 1 (the
    // band stays as it was).
    static int BandStart(float r);

    // Applies XP as the new current-XP value (see the header comment) and rebuilds the board.
    void SaveLeagueData(int xp);
    // Reloads the current and all-time XP and the league key from player data.
    void Initialize();
    // The reward button: pays the pending league reward once.
    void TakeRankReward();
    // The video reward button: input locked, then a rewarded video "LeaderBoardRewardVideo".
    void TakeRankRewardWithAd();
    // The doubling video's answers: success pays twice the pending reward; either one unlocks the
    // input. A failure reported after the success finds nothing pending and only unlocks.
    void RankRewardVideoSucceeded();
    void RankRewardVideoFailed();
    // Framework close with CloseAction.
    void Close();
    // On: shows TARGET, scales it in (or sets it to 1) and pulses it to TARGETSCALE; off: scales
    // it out and hides it.
    void SetAnimState(engine::Transform& target, bool highlighted, bool animated, float targetScale);

private:
    const Items::LeagueItem* League(int key) const;
    // KEY has no league after it in the table.
    bool IsLastLeague(int key) const;
    void ApplyPromotion(int xp, int threshold);
    void ApplyDemotion(int xp);
    void UpdateLeaguesMap();
    void PlacePlayer();
    void ShowRewardTexts(const std::string& plain, const std::string& video);
    // Pays DIAMONDS and clears the pending reward.
    void PayReward(int diamonds, bool byVideo);
};

}  // namespace Models
