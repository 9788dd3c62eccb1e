// Level results played through the real game, with rewarded videos that the simulated ad network
// plays to the end: a won level doubled by video, paid once and closed once; a lost level
// continued by video, the same level again, then a second defeat retried by its button.

#include <gtest/gtest.h>

#include "common/pilot/GamePilot.h"
#include "core/data/PlayerData.h"
#include "core/flow/GameManager.h"
#include "core/flow/UIManager.h"
#include "core/ui/UIModule.h"
#include "gameplay/levels/LevelBehaviour.h"
#include "gameplay/levels/LevelManager.h"
#include "progression/results/DefeatViewModel.h"
#include "progression/results/VictoryViewModel.h"

namespace hf::test {
namespace {

// Times in this file are counted in frames, 60 to the second, so 3 * kSecond is three seconds of
// play.
constexpr int kSecond = 60;
// Full object paths in the authored scene. If an object on the path is renamed, FindButton no
// longer finds the button and the waits below run out.
constexpr const char* kContinue = "Progression/PopupCanvas/Defeat/Content/Continue";
constexpr const char* kRetry = "Progression/PopupCanvas/Defeat/Content/Retry";

// Boots the real game through the pilot and plays on into the first level. A test then ends the
// level by raising its Completed event, waits for the popup, presses buttons by their scene path
// and watches the player's data. Waits use RunUntil with a limit, so a popup that fails to come
// ends the test and does not hang it.
class ResultsScenario : public ::testing::Test {
protected:
    void SetUp() override {
        // Every ad request is filled, so a rewarded video is ready when the popup offers one.
        pilot.options.simArgs.push_back("--sim-ads-fill-rate=1");
        ASSERT_TRUE(pilot.Boot());
        ASSERT_TRUE(pilot.PlayToGame(20 * kSecond));
        pilot.Frames(3 * kSecond);
        ASSERT_NE(Levels().CurrentLevel.get(), nullptr);
    }
    // The accessors look up the live instance on each call and dereference it unchecked, so they
    // may be used only after the boot in SetUp has succeeded.
    static Managers::LevelManager& Levels() { return *Managers::LevelManager::Instance(); }
    static ViewModels::DefeatViewModel& Defeat() {
        return *Kalmora::Core::UIModule::Instance()->Get<ViewModels::DefeatViewModel>();
    }
    static ViewModels::VictoryViewModel& Victory() {
        return *Kalmora::Core::UIModule::Instance()->Get<ViewModels::VictoryViewModel>();
    }
    bool DefeatShown() { return Managers::UIManager::Instance()->IsActive(Defeat()); }
    bool VictoryShown() { return Managers::UIManager::Instance()->IsActive(Victory()); }
    // Raises the level's own completion event with false for a loss, so the game's normal path to
    // the defeat popup runs without a fight being played.
    void Lose() { Levels().CurrentLevel->Completed.Invoke(false); }

    GamePilot pilot;
};

TEST_F(ResultsScenario, AWatchedContinueRestartsTheLevelAndALaterRetryToo) {
    // Kept only to be compared with the level that follows. The restart replaces the level, so
    // this pointer must not be followed afterwards.
    Behaviours::LevelBehaviour* first = Levels().CurrentLevel.get();
    Lose();
    ASSERT_TRUE(pilot.RunUntil([&] { return DefeatShown(); }, 5 * kSecond)) << "the defeat popup opens";
    // The button is found only once it is offered, so this wait also covers the time the simulated
    // network takes to have a video ready.
    ASSERT_TRUE(pilot.RunUntil([&] { return pilot.FindButton(kContinue) != nullptr; }, 10 * kSecond))
        << "a rewarded video is offered";
    ASSERT_TRUE(pilot.Press(kContinue));
    ASSERT_TRUE(pilot.RunUntil([&] { return !DefeatShown(); }, 20 * kSecond)) << "the watched video closes the popup";
    pilot.Frames(3 * kSecond);
    Behaviours::LevelBehaviour* second = Levels().CurrentLevel.get();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first) << "a fresh copy of the level";
    EXPECT_EQ(Datas::PlayerData::LastPlayedLevel(), 0) << "the same level";
    // The flag has to be used up by the restart. Left set, it would give the bonus again after the
    // second defeat, which is retried without a video.
    EXPECT_FALSE(Defeat().Model()->AdSuccess) << "the restart took the continue bonus";

    Lose();
    ASSERT_TRUE(pilot.RunUntil([&] { return DefeatShown(); }, 5 * kSecond));
    // The limit of 5 s is well below the 10 s countdown, so the button is pressed before the popup
    // could retry by itself.
    ASSERT_TRUE(pilot.RunUntil([&] { return pilot.FindButton(kRetry) != nullptr; }, 5 * kSecond));
    ASSERT_TRUE(pilot.Press(kRetry));
    ASSERT_TRUE(pilot.RunUntil([&] { return !DefeatShown(); }, 10 * kSecond));
    pilot.Frames(3 * kSecond);
    EXPECT_NE(Levels().CurrentLevel.get(), second);
    EXPECT_EQ(Datas::PlayerData::LastPlayedLevel(), 0);
    // The game must be running again after both restarts, with no pause left behind by a closed
    // popup.
    EXPECT_FALSE(Managers::GameManager::Instance()->Paused.Value());
}

TEST_F(ResultsScenario, AWonLevelDoubledByAWatchedVideoIsPaidOnceAndClosesOnce) {
    // Both balances are read before the win, so the checks below compare differences and do not
    // depend on what the player owned at the start.
    const int coins = Datas::PlayerData::Coin();
    const int bank = Datas::PlayerData::MoneyBoxDiamond();
    Levels().CurrentLevel->Completed.Invoke(true);
    ASSERT_TRUE(pilot.RunUntil([&] { return VictoryShown(); }, 8 * kSecond)) << "the victory popup opens";
    EXPECT_EQ(Datas::PlayerData::Coin(), coins + 1000) << "the level reward is paid as the popup is prepared";
    constexpr const char* kMultiply = "Progression/PopupCanvas/Victory/Content/Multiply/Button";
    ASSERT_TRUE(pilot.RunUntil([&] { return pilot.FindButton(kMultiply) != nullptr; }, 5 * kSecond))
        << "a rewarded video is offered";
    ASSERT_TRUE(pilot.Press(kMultiply));
    ASSERT_TRUE(pilot.RunUntil([&] { return !VictoryShown(); }, 20 * kSecond)) << "the popup closes";
    // The video adds the level's 1000 once more, 2000 in all. A reward reported twice would show
    // as 3000.
    EXPECT_EQ(Datas::PlayerData::Coin(), coins + 2000) << "the coins are paid a second time, once";
    EXPECT_EQ(Datas::PlayerData::MoneyBoxDiamond(), bank + 50) << "the doubled share, once";
    // Ten more seconds give a late second report or a second opening time to happen, and then the
    // balance is checked again.
    pilot.Frames(10 * kSecond);
    EXPECT_FALSE(VictoryShown()) << "it does not open again";
    EXPECT_EQ(Datas::PlayerData::Coin(), coins + 2000);
}

}  // namespace
}  // namespace hf::test
