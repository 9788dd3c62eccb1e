// League XP: promotion with the XP above the threshold carried into the next league and a reward
// that grows by the left league's order + 1, demotion below zero (none in the first league), the
// last league keeping the player instead of reading past the table, the place bands, and the
// pending reward paid once.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/data/LeagueItem.h"
#include "core/data/PlayerData.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "progression/ProgressionFixture.h"
#include "progression/leaderboard/LeaderBoardModel.h"
#include "progression/leaderboard/LeaderBoardView.h"
#include "progression/leaderboard/LeaderBoardViewModel.h"

namespace {

using Datas::PlayerData;
using Models::LeaderBoardModel;

class LeagueTest : public hf::test::progression::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            leagues[i].leagueOrder = i;
            leagues[i].leagueName = "League " + std::to_string(i);
            leagues[i].leagueTresholdXp = 100 * (i + 1);
        }
        vm = &MakeScreen<ViewModels::LeaderBoardViewModel, Views::LeaderBoardView>("LeaderBoard");
        for (int i = 0; i < 3; ++i) vm->allLeagues[i] = &leagues[i];
        auto& texts = tw.Make("Texts");
        vm->View()->rankRewardText = &tw.Make("Reward", &texts).AddComponent<engine::ui::Label>();
        vm->View()->rankAdsRewardText = &tw.Make("AdReward", &texts).AddComponent<engine::ui::Label>();
        vm->View()->notification = &tw.Make("Badge", &texts);
        vm->View()->notification->SetActive(false);
        vm->leaderBoardItemElementPrefab = engine::TemplateRef("UI/Progression/LeaderBoardOpponentRow");
        vm->leaderBoardItemPlayerPrefab = engine::TemplateRef("UI/Progression/LeaderBoardPlayerRow");
        vm->View()->elementsRoot = &tw.Make("Rows").transform();
    }
    // A new model, as at game start, reading the player's league state from player data.
    LeaderBoardModel& Start(int league, int currentXp, int reward = 0, int allTimeXp = 1000) {
        PlayerData::SetLeagueData(league);
        PlayerData::SetCurrentXp(currentXp);
        PlayerData::SetAllTimeXp(allTimeXp);
        PlayerData::SetRankRewardData(reward);
        InitializeScreens();
        return *vm->Model();
    }

    Items::LeagueItem leagues[3];
    ViewModels::LeaderBoardViewModel* vm = nullptr;
};

TEST_F(LeagueTest, VictoryAtTheThresholdPromotesAndCarriesTheXpAbove) {
    LeaderBoardModel& m = Start(0, 90, 4);
    m.SaveLeagueData(PlayerData::CurrentXp() + 1000 / LeaderBoardModel::CoinsPerXp);

    EXPECT_EQ(PlayerData::LeagueData(), 1);
    EXPECT_EQ(PlayerData::CurrentXp(), 10);
    EXPECT_EQ(PlayerData::AllTimeXp(), 1020);
    EXPECT_EQ(PlayerData::RankRewardData(), 5) << "left league order 0 adds 1";
    EXPECT_TRUE(m.isRankReward.Value());
    EXPECT_EQ(vm->View()->rankRewardText->text(), "+5");
    EXPECT_EQ(vm->View()->rankAdsRewardText->text(), "+5");
    EXPECT_TRUE(vm->View()->notification->activeSelf());
    EXPECT_TRUE(vm->playerXpUpDown);
}

TEST_F(LeagueTest, DefeatsBelowZeroDemoteExceptInTheFirstLeague) {
    struct Case {
        int league, xp;
        int wantLeague, wantXp;
    };
    const Case cases[] = {
        {0, 10, 0, 0},                      // the first league keeps the player at 0
        {2, 10, 1, -5 + 200},               // one league down, the loss taken from its threshold
        {1, 50, 1, 35},                     // no change of league above 0
    };
    for (const Case& c : cases) {
        LeaderBoardModel& m = Start(c.league, c.xp, 3);
        m.SaveLeagueData(PlayerData::CurrentXp() - LeaderBoardModel::DefeatXpLoss);
        EXPECT_EQ(PlayerData::LeagueData(), c.wantLeague) << "from league " << c.league << " at " << c.xp;
        EXPECT_EQ(PlayerData::CurrentXp(), c.wantXp) << "from league " << c.league << " at " << c.xp;
        EXPECT_FALSE(m.isRankReward.Value());
        EXPECT_FALSE(vm->playerXpUpDown);
    }
}

// A defeat takes its 15 XP off the all-time total too, but a player who has gained less than that
// keeps a total of 0, not a debt: the first level lost by a new player leaves nothing below zero
// in the save.
TEST_F(LeagueTest, DefeatsTakeFromTheAllTimeXpDownToZero) {
    struct Case {
        int currentXp, allTimeXp;
        int wantAllTime;
    };
    const Case cases[] = {
        {0, 0, 0},       // a new player's first defeat
        {10, 10, 0},     // less gained than a defeat takes
        {50, 1000, 985}, // the loss is taken in full
    };
    for (const Case& c : cases) {
        LeaderBoardModel& m = Start(0, c.currentXp, 0, c.allTimeXp);
        m.SaveLeagueData(PlayerData::CurrentXp() - LeaderBoardModel::DefeatXpLoss);
        EXPECT_EQ(PlayerData::AllTimeXp(), c.wantAllTime) << "from " << c.currentXp << " of " << c.allTimeXp;
        EXPECT_EQ(m.playerAllTimeXp, c.wantAllTime) << "the board works from what is stored";
        EXPECT_GE(PlayerData::CurrentXp(), 0);
    }
}

TEST_F(LeagueTest, PromotionOutOfTheLastLeagueStaysThere) {
    LeaderBoardModel& m = Start(2, 290, 7);
    m.SaveLeagueData(PlayerData::CurrentXp() + 40);

    EXPECT_EQ(PlayerData::LeagueData(), 2);
    EXPECT_EQ(PlayerData::CurrentXp(), 300) << "capped at the last league's threshold";
    EXPECT_EQ(PlayerData::RankRewardData(), 7) << "no reward for a league that does not exist";
    EXPECT_FALSE(m.isRankReward.Value());
    EXPECT_GE(m.playerOrder, 1);
    EXPECT_LE(m.playerOrder, 10);
}

TEST_F(LeagueTest, ThePlaceFollowsTheShareOfTheThreshold) {
    struct Case {
        int xp;        // in league 0, threshold 100
        int first;     // first place of the band
    };
    const Case cases[] = {{0, 41}, {20, 41}, {21, 31}, {40, 31}, {60, 21}, {80, 11}, {81, 1}, {99, 1}};
    for (const Case& c : cases) {
        LeaderBoardModel& m = Start(0, 0);
        m.SaveLeagueData(c.xp);
        EXPECT_EQ(m.orderStartPoint, c.first) << c.xp << " XP";
        EXPECT_GE(m.playerOrder, c.first) << c.xp << " XP";
        EXPECT_LE(m.playerOrder, c.first + 9) << c.xp << " XP";
    }
    EXPECT_EQ(LeaderBoardModel::BandStart(1.01f), 0) << "above the threshold the band stays as it was";
}

TEST_F(LeagueTest, ThePendingRewardIsPaidOncePlainlyOrTwiceByVideo) {
    LeaderBoardModel& m = Start(0, 0, 6);
    PlayerData::SetDiamond(10);
    m.isRankReward.set_Value(true);
    m.TakeRankReward();
    EXPECT_EQ(PlayerData::Diamond(), 16);
    EXPECT_EQ(PlayerData::RankRewardData(), 0);
    EXPECT_FALSE(m.isRankReward.Value());
    m.TakeRankReward();
    EXPECT_EQ(PlayerData::Diamond(), 16) << "nothing left to pay";

    PlayerData::SetRankRewardData(6);
    m.Locked.set_Value(true);
    m.RankRewardVideoSucceeded();
    // A watched video reports its failure action at the close, after the success.
    m.RankRewardVideoFailed();
    EXPECT_EQ(PlayerData::Diamond(), 28);
    EXPECT_EQ(PlayerData::RankRewardData(), 0);
    EXPECT_FALSE(m.Locked.Value());
    EXPECT_EQ(vm->View()->rankRewardText->text(), "0");
}

TEST_F(LeagueTest, ClaimingWhileThePopupOpensStopsTheGamesTweensButNotTheOpening) {
    LeaderBoardModel& m = Start(0, 0, 3);
    vm->View()->openAnimation.duration = 0.3f;
    m.isRankReward.set_Value(true);
    vm->Open();
    Seconds(0.1f);
    m.TakeRankReward();
    Seconds(0.4f);
    EXPECT_TRUE(vm->View()->IsOpened()) << "the open transition is spared";
    EXPECT_EQ(PlayerData::Diamond(), 3);
}

TEST_F(LeagueTest, AMissingLeagueTableKeepsTheXpWithoutReadingPastIt) {
    vm->allLeagues.clear();
    LeaderBoardModel& m = Start(0, 40);
    m.SaveLeagueData(PlayerData::CurrentXp() + 20);
    EXPECT_EQ(PlayerData::CurrentXp(), 60);
    EXPECT_EQ(PlayerData::LeagueData(), 0);
}

class BoardTest : public LeagueTest {
protected:
    // The rows from first place down, as (place, XP).
    std::vector<std::pair<int, int>> Rows() const {
        std::vector<std::pair<int, int>> rows;
        for (const auto& row : vm->elements) rows.emplace_back(row->LeaderBoardPosId(), std::stoi(row->XpPoint()));
        std::sort(rows.begin(), rows.end());
        return rows;
    }
};

TEST_F(BoardTest, ThePlayersRowTakesThePlaceAndXpOfTheOpponentItReplaces) {
    vm->maxFakePlayer = 50;
    LeaderBoardModel& m = Start(0, 0);
    m.SaveLeagueData(50);  // half way: places 21 to 30
    ASSERT_NE(vm->PlayerRow(), nullptr);
    EXPECT_EQ(vm->PlayerRow()->LeaderBoardPosId(), m.playerOrder);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 50u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].first, static_cast<int>(i) + 1);
        if (i > 0) {
            EXPECT_LT(rows[i].second, rows[i - 1].second) << "XP falls with the place, also at the player's row";
        }
    }
    EXPECT_EQ(rows.back().second, m.fakePointStart) << "the last place has the lowest XP";

    m.SaveLeagueData(PlayerData::CurrentXp() + 10);
    EXPECT_EQ(Rows().size(), 50u) << "the board is rebuilt, not added to";
}

TEST_F(BoardTest, APlaceBeyondTheBoardLeavesThePlayerRowOut) {
    vm->maxFakePlayer = 10;
    LeaderBoardModel& m = Start(0, 0);
    m.SaveLeagueData(5);  // places 41 to 50, beyond 10 rows
    EXPECT_GE(m.playerOrder, 41);
    EXPECT_EQ(vm->PlayerRow(), nullptr);
    EXPECT_EQ(Rows().size(), 10u);
}

}  // namespace
