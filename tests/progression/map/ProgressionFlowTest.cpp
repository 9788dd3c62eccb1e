// The progression screens as laid out for the game scene, played through without a window: a won
// level's payout and victory popup, Continue into the level map, the map's Continue into the next
// level; and a lost level's defeat popup continued by a watched video.

#include <gtest/gtest.h>

#include "core/data/PlayerData.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/ui/Selectable.h"
#include "progression/ProgressionFixture.h"
#include "progression/daily/DailyRewardViewModel.h"
#include "progression/leaderboard/LeaderBoardViewModel.h"
#include "progression/map/MapView.h"
#include "progression/map/MissionBoxManager.h"
#include "progression/rank/RankManager.h"
#include "progression/results/DefeatViewModel.h"
#include "progression/results/VictoryViewModel.h"

namespace {

using Datas::PlayerData;

// The screens come from the authored scene template and are not wired by hand, so these tests also
// cover the layout's own references. SetUp instantiates the section, looks up the four view models
// and the map view in it, registers the view models and initializes them. The tests then join the
// screens through their close callbacks.
class ProgressionFlowTest : public hf::test::progression::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Both managers keep static state, which is cleared before the section is instantiated and
        // again in TearDown, so that no test sees the managers of another.
        Managers::RankManager::ResetForTests();
        Managers::MissionBoxManager::ResetForTests();
        const engine::Template* section = engine::Resources::LoadTemplate("Scene/Progression");
        // The template is dereferenced on the next line, so a failed load has to end the set-up
        // here. A fatal failure in SetUp also keeps the test body from running.
        ASSERT_NE(section, nullptr);
        root = engine::Instantiate(*section);
        ASSERT_NE(root, nullptr);
        board = root->GetComponentInChildren<ViewModels::LeaderBoardViewModel>(true);
        victory = root->GetComponentInChildren<ViewModels::VictoryViewModel>(true);
        defeat = root->GetComponentInChildren<ViewModels::DefeatViewModel>(true);
        map = root->GetComponentInChildren<Views::MapView>(true);
        daily = root->GetComponentInChildren<ViewModels::DailyRewardViewModel>(true);
        ASSERT_TRUE(board && victory && defeat && map && daily);
        // The list must be filled before InitializeScreens. The map is a view without a view model
        // in this list, and is driven directly by the tests.
        module->viewModels = {board, victory, defeat, daily};
        InitializeScreens();
    }
    void TearDown() override {
        Managers::RankManager::ResetForTests();
        Managers::MissionBoxManager::ResetForTests();
        ScreenTest::TearDown();
    }

    engine::GameObject* root = nullptr;
    ViewModels::LeaderBoardViewModel* board = nullptr;
    ViewModels::VictoryViewModel* victory = nullptr;
    ViewModels::DefeatViewModel* defeat = nullptr;
    Views::MapView* map = nullptr;
    ViewModels::DailyRewardViewModel* daily = nullptr;
};

// The order matters: the tally is filled, the level index moves from 3 to 4, PayLevel makes the
// payout, and only then does the popup open.
TEST_F(ProgressionFlowTest, AWonLevelPaysThenTheMapLeadsToTheNextLevel) {
    PlayerData::SetCoin(0);
    PlayerData::SetLastPlayedLevel(3);
    Models::VictoryModel& tally = *victory->Model();
    tally.HeadMoney.set_Value(200);
    tally.TotalDeadCount.set_Value(5);

    // The level is won: the index moves on, the payout is made, the popup opens.
    PlayerData::SetLastPlayedLevel(4);
    tally.PayLevel();
    int nextLevels = 0;
    // This callback is the only link from the victory popup to the map. It reads the stored level
    // when the popup closes, so the map gets index 4.
    tally.closeAction = [&] {
        map->gameObject().SetActive(true);
        map->Initialize(PlayerData::LastPlayedLevel(), [&] { ++nextLevels; });
    };
    victory->Open();
    Seconds(2.0f);
    // Coins started at 0, so the 1200 are the 200 of head money and 1000 more for the level.
    EXPECT_EQ(PlayerData::Coin(), 1200);
    EXPECT_EQ(PlayerData::CurrentXp(), 24);
    ASSERT_TRUE(victory->View()->ContinueButton()->gameObject().activeInHierarchy());
    victory->View()->ContinueButton()->Press();
    Seconds(2.2f);
    ASSERT_TRUE(map->gameObject().activeSelf()) << "the close callback showed the map";
    EXPECT_EQ(PlayerData::MoneyBoxDiamond(), 25 + 5);

    Seconds(2.0f);
    EXPECT_TRUE(daily->View()->IsActive()) << "after the fourth level the daily reward opens by itself";
    ASSERT_TRUE(map->continueButton->gameObject().activeInHierarchy());
    // With index 4 the next pin is slot 4, showing 5, and slot 3 is the level just won.
    EXPECT_EQ(map->trailPoints.at(4).pinView->PinText(), "5");
    EXPECT_TRUE(map->trailPoints.at(3).pinView->State()) << "the level just won is passed";
    map->continueButton->Press();
    // A second tap in the same frame must not start a further level.
    map->continueButton->Press();
    EXPECT_EQ(nextLevels, 1);
}

TEST_F(ProgressionFlowTest, ALostLevelIsContinuedByAWatchedVideo) {
    Models::DefeatModel& m = *defeat->Model();
    // A ready video is needed for the popup's countdown to run, and without it the last check
    // below would prove nothing.
    m.CanWatchAd.set_Value(true);
    int closes = 0;
    m.closeAction = [&] { ++closes; };
    defeat->Open();
    Seconds(3.0f);
    EXPECT_TRUE(defeat->View()->RetryButton()->gameObject().activeInHierarchy());
    // The test makes the three calls itself, with no video played: the request, the reward, and
    // then a failure report, which must not take back the success.
    m.BeginContinue();
    m.ContinueSucceeded();
    m.ContinueFailed();
    Seconds(0.2f);
    EXPECT_TRUE(m.AdSuccess) << "the restarted level gets the continue bonus";
    EXPECT_EQ(closes, 1);
    // Ten seconds is the full length of the countdown, so an automatic retry still pending would
    // show up as a second close.
    Seconds(10.0f);
    EXPECT_EQ(closes, 1) << "no automatic retry after the continue";
}

}  // namespace
