// The progression screens' rewarded videos through the real ad facade over the simulated ad
// network: a video watched to the end reports its success and then, at the close, its failure;
// each reward is paid exactly once and nothing is offered again by the failure report.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/data/PlayerData.h"
#include "core/flow/UIManager.h"
#include "core/startup/GameTypes.h"
#include "core/ui/UIModule.h"
#include "engine/data/Content.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "engine/data/Resources.h"
#include "engine/ui/Selectable.h"
#include "progression/daily/DailyRewardViewModel.h"
#include "progression/leaderboard/LeaderBoardViewModel.h"
#include "progression/map/MapView.h"
#include "progression/map/MissionBoxManager.h"
#include "progression/rank/RankManager.h"
#include "progression/results/VictoryViewModel.h"
#include "services/ads/AdStackFixture.h"

namespace {

using Datas::PlayerData;
using sdk::ads::AdFormat;

// Plays rewarded videos through the ad facade and compares the balances left in PlayerData. SetUp
// loads the progression section from the content folder, hands its view models to the UI module
// and runs the ad stack until a rewarded video is ready, so each test begins with a playable ad
// and with empty coin and diamond balances. A test then starts a video from a button or a model
// and runs simulated time past the video's close, because the late failure report comes only then.
// The screens and managers are shared singletons, so they are reset around each test.
class RewardedVideoTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot = engine::Content::Root();
        if (const char* source = std::getenv("HF_SOURCE_DIR")) engine::Content::SetRoot(std::string(source) + "/content");
        Managers::RegisterGameTypes(engine::Registry::Instance());
        Managers::RankManager::ResetForTests();
        Managers::MissionBoxManager::ResetForTests();
        // The game manager builds the game scene's screen registry as it wakes.
        s.MakeGame();
        module = Kalmora::Core::UIModule::Instance().get();
        ASSERT_NE(module, nullptr);
        const engine::Template* section = engine::Resources::LoadTemplate("Scene/Progression");
        ASSERT_NE(section, nullptr);
        engine::GameObject* root = engine::Instantiate(*section);
        ASSERT_NE(root, nullptr);
        board = root->GetComponentInChildren<ViewModels::LeaderBoardViewModel>(true);
        victory = root->GetComponentInChildren<ViewModels::VictoryViewModel>(true);
        map = root->GetComponentInChildren<Views::MapView>(true);
        daily = root->GetComponentInChildren<ViewModels::DailyRewardViewModel>(true);
        ASSERT_TRUE(board && victory && map && daily);
        // The leaderboard stands before the victory screen, whose payout moves league XP.
        module->viewModels = {board, victory, daily};
        ASSERT_TRUE(module->InitializeModule());
        for (int i = 0; i < 4; ++i) s.Ready(AdFormat::Rewarded);
        Controls::AdControls::Instance()->Initialize();
        // Loading takes simulated time; the assertion below stops the test here if no video became
        // ready, rather than at a later payout check.
        s.RunFor(3.0f);
        ASSERT_TRUE(Controls::AdControls::Instance()->RewardedVideoReady());
        // Cleared last, after the screens and ads are initialized, so the tests can compare whole
        // balances instead of differences.
        PlayerData::SetCoin(0);
        PlayerData::SetDiamond(0);
    }
    void TearDown() override {
        Kalmora::Core::UIModule::ResetForTests();
        Managers::UIManager::ResetForTests();
        Managers::RankManager::ResetForTests();
        Managers::MissionBoxManager::ResetForTests();
        engine::Content::SetRoot(previousRoot);
    }

    // Before the ad stack: the game manager builds the screen registry as it wakes, and must find
    // none left from an earlier test.
    struct FreshScreens {
        FreshScreens() {
            Kalmora::Core::UIModule::ResetForTests();
            Managers::UIManager::ResetForTests();
        }
    } fresh;
    // Must stay declared after fresh: members are constructed in declaration order, and the screen
    // resets have to run before the ad stack is built.
    hf::test::AdStack s;
    std::string previousRoot;
    Kalmora::Core::UIModule* module = nullptr;
    ViewModels::LeaderBoardViewModel* board = nullptr;
    ViewModels::VictoryViewModel* victory = nullptr;
    Views::MapView* map = nullptr;
    ViewModels::DailyRewardViewModel* daily = nullptr;
};

TEST_F(RewardedVideoTest, AWatchedVideoDoublesTheVictoryOnceAndClosesOnce) {
    Models::VictoryModel& m = *victory->Model();
    m.HeadMoney.set_Value(100);
    m.TotalDeadCount.set_Value(2);
    m.PayLevel();
    EXPECT_TRUE(m.CanWatchAd.Value()) << "a video is ready when the popup is prepared";
    int closes = 0;
    m.closeAction = [&] { ++closes; };
    victory->Open();
    s.RunFor(2.0f);
    ASSERT_TRUE(victory->View()->MultiplyRewardAdButton()->interactable());
    victory->View()->MultiplyRewardAdButton()->Press();
    s.RunFor(6.0f);
    // 1000 for the level plus 100 for head shots makes 1100, paid once by PayLevel and once more
    // by the video.
    EXPECT_EQ(PlayerData::Coin(), 2 * 1100);
    // The share of 25 is doubled to 50, and the two kills bring two diamonds each.
    EXPECT_EQ(PlayerData::MoneyBoxDiamond(), 50 + 4);
    // A plain Continue would add one diamond per kill, so a second payment would show as 56
    // instead of 54.
    victory->View()->ContinueButton()->Press();
    s.RunFor(6.0f);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(PlayerData::MoneyBoxDiamond(), 54) << "Continue after the video pays nothing more";
}

TEST_F(RewardedVideoTest, TheMapsVideoPaysItsDiamondsOncePerShowing) {
    PlayerData::SetLastPlayedLevel(3);
    map->gameObject().SetActive(true);
    map->Initialize(3, [] {});
    s.RunFor(3.0f);
    ASSERT_TRUE(map->GetRewardButton->gameObject().activeInHierarchy());
    map->GetRewardButton->Press();
    s.RunFor(6.0f);
    EXPECT_EQ(PlayerData::Diamond(), Views::MapView::GetRewardDiamonds);
    // activeSelf reads the button's own flag, so an inactive parent cannot make this check pass.
    EXPECT_FALSE(map->GetRewardButton->gameObject().activeSelf()) << "not offered again by the close's report";
    // Pressed from code although it is hidden; the total must still be one reward.
    map->GetRewardButton->Press();
    s.RunFor(6.0f);
    EXPECT_EQ(PlayerData::Diamond(), Views::MapView::GetRewardDiamonds);
}

TEST_F(RewardedVideoTest, TheDailyVideoPaysTwiceOnceAndLeavesTheButtonsInert) {
    daily->AdjustDailyRewards();
    daily->Open();
    s.RunFor(1.0f);
    Views::DailyRewardView& v = *daily->View();
    ASSERT_TRUE(v.adRewardButton->gameObject().activeInHierarchy());
    v.adRewardButton->Press();
    s.RunFor(6.0f);
    EXPECT_EQ(PlayerData::Coin(), 2 * 500) << "day 1's 500 coins, doubled";
    EXPECT_TRUE(PlayerData::IsTodayRewardTaken());
    EXPECT_FALSE(v.takeRewardButton->interactable()) << "the close's failure report does not re-arm the take";
    // Were the take still accepted, day 1's 500 coins would bring the total to 1500.
    v.takeRewardButton->Press();
    EXPECT_EQ(PlayerData::Coin(), 1000);
}

TEST_F(RewardedVideoTest, TheLeagueRewardByVideoPaysTwiceThePendingDiamondsOnce) {
    PlayerData::SetRankRewardData(4);
    Models::LeaderBoardModel& m = *board->Model();
    // Raised by hand, since no league has changed in this test; the 4 pending diamonds set above
    // should come out as 8.
    m.isRankReward.set_Value(true);
    m.TakeRankRewardWithAd();
    // Checked before any time runs, while the video is still pending; the lock has to be gone
    // again once the reward is paid.
    EXPECT_TRUE(m.Locked.Value());
    s.RunFor(6.0f);
    EXPECT_EQ(PlayerData::Diamond(), 8);
    EXPECT_EQ(PlayerData::RankRewardData(), 0);
    EXPECT_FALSE(m.Locked.Value());
    EXPECT_FALSE(m.isRankReward.Value());
}

}  // namespace
