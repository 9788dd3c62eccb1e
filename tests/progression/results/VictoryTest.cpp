// The victory payout (coins, piggy bank, league XP), the piggy bank's next step, the popup's
// counters, and Continue and the doubled payout closing the popup exactly once between them.

#include <gtest/gtest.h>

#include "core/data/LeagueItem.h"
#include "core/data/PlayerData.h"
#include "core/media/LocalizationManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "progression/ProgressionFixture.h"
#include "progression/leaderboard/LeaderBoardView.h"
#include "progression/leaderboard/LeaderBoardViewModel.h"
#include "progression/results/VictoryModel.h"
#include "progression/results/VictoryView.h"
#include "progression/results/VictoryViewModel.h"

namespace {

using Datas::PlayerData;
using ViewModels::VictoryViewModel;

// Builds a victory popup and a leaderboard from bare components and checks the payout, the popup's
// texts and the timing of its close. Money moves in two stages: PayLevel pays the coins, league XP
// and a fixed piggy-bank share at once, while the diamonds for kills follow with Continue or the
// rewarded video. Win runs a won level up to the open popup, and the closes counter shows how
// often the close callback ran. Tests that need a different order of steps set up the model
// themselves.
class VictoryTest : public hf::test::progression::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // A single payout in these tests brings at most 30 XP, far below this threshold.
        league.leagueTresholdXp = 1000;
        // Made before the victory screen because the payout moves league XP.
        board = &MakeScreen<ViewModels::LeaderBoardViewModel, Views::LeaderBoardView>("LeaderBoard");
        board->allLeagues[0] = &league;
        board->leaderBoardItemElementPrefab = engine::TemplateRef("UI/Progression/LeaderBoardOpponentRow");
        board->leaderBoardItemPlayerPrefab = engine::TemplateRef("UI/Progression/LeaderBoardPlayerRow");
        board->View()->elementsRoot = &tw.Make("Rows").transform();
        vm = &MakeScreen<VictoryViewModel, Views::VictoryView>("Victory");
        Views::VictoryView& v = *vm->View();
        // Short animations leave the model's own delays, such as the 2 s before the close, as the
        // times that matter.
        v.openAnimation.duration = 0.1f;
        v.closeAnimation.duration = 0.1f;
        engine::GameObject& content = *v.contentRoot;
        auto label = [&](const char* name) { return &tw.Make(name, &content).AddComponent<engine::ui::Label>(); };
        v.earnedMoneyIndicator = label("Earned");
        v.moneyBoxIndicator = label("MoneyBox");
        v.targetmMneyBoxIndicator = label("Target");
        v.currentMoneyBoxIndicator = label("Current");
        v.headMoneyIndicator = label("Head");
        v.exMoneyIndicator = label("Ex");
        v.completeIndicator = label("Complete");
        v.bestDistance = label("Best");
        v.totalDeadCount = label("Kills");
        v.piggyLoading = &tw.Make("Piggy", &content).AddComponent<engine::ui::Image>();
        v.continueButton = &tw.Make("Continue", &content).AddComponent<engine::ui::Button>();
        v.multiplyRewardAdButtonContainer = &tw.Make("Multiply", &content).transform();
        v.multiplyRewardAdButton =
            &tw.Make("Button", &v.multiplyRewardAdButtonContainer->gameObject()).AddComponent<engine::ui::Button>();
        v.piggyTutorial = &tw.Make("PiggyHint", &content);
        v.tutorialGotItButton = &tw.Make("GotIt", v.piggyTutorial.get()).AddComponent<engine::ui::Button>();
        PlayerData::SetCoin(0);
    }
    Models::VictoryModel& Model() { return *vm->Model(); }
    // A level won: the tally of the play, the payout, the level index advanced, and the popup
    // opened and left for 2 s; CLOSES counts the close callback.
    void Win(int heads, int props, int kills) {
        InitializeScreens();
        // A head shot is worth 100 and a prop 200, so Win(1, 1, 3) earns 1000 + 100 + 200 = 1300
        // coins.
        Model().HeadMoney.set_Value(100 * heads);
        Model().ExMoney.set_Value(200 * props);
        Model().TotalDeadCount.set_Value(kills);
        Model().PayLevel();
        Model().closeAction = [this] { ++closes; };
        // Advanced before the opening because the piggy hint depends on the new index: a stored 4
        // becomes 5 and shows it.
        PlayerData::SetLastPlayedLevel(PlayerData::LastPlayedLevel() + 1);
        vm->Open();
        // Covers the 1.5 s after which Continue appears.
        Seconds(2.0f);
    }

    Items::LeagueItem league;
    ViewModels::LeaderBoardViewModel* board = nullptr;
    VictoryViewModel* vm = nullptr;
    int closes = 0;
};

TEST_F(VictoryTest, TheLevelPaysItsRewardHeadShotsAndExplosionsWithLeagueXp) {
    struct Case {
        int heads, props;
        int coins, xp;
    };
    // Three head shots and one prop give 1000 + 300 + 200 = 1500 coins. The XP is a fiftieth of
    // the coins, here 30.
    const Case cases[] = {{0, 0, 1000, 20}, {3, 1, 1500, 30}, {2, 0, 1200, 24}};
    for (const Case& c : cases) {
        PlayerData::SetCoin(0);
        PlayerData::SetCurrentXp(0);
        PlayerData::SetMoneyBoxDiamond(40);
        InitializeScreens();
        Model().HeadMoney.set_Value(100 * c.heads);
        Model().ExMoney.set_Value(200 * c.props);
        Model().PayLevel();
        EXPECT_EQ(PlayerData::Coin(), c.coins) << c.heads << " head shots, " << c.props << " props";
        EXPECT_EQ(Model().EarnedMoney.Value(), c.coins);
        EXPECT_EQ(Model().LevelComplete.Value(), 1000);
        EXPECT_EQ(Model().CurrentMoneyBox.Value(), 40) << "the bank as stored before the payout";
        // 40 plus the share of 25. The popup is not opened, so this is the work of PayLevel alone.
        EXPECT_EQ(PlayerData::MoneyBoxDiamond(), 65);
        EXPECT_EQ(PlayerData::CurrentXp(), c.xp);
    }
}

TEST_F(VictoryTest, ThePiggyBankAimsAtTheFirstStepAboveItCappedAt3000) {
    struct Case {
        int bank, target;
    };
    // Steps are 500 apart, and a bank standing exactly on a step aims at the next one, so 500
    // gives 1000. From 2500 upward the target stays 3000, even when the bank already holds more.
    const Case cases[] = {{0, 500},     {499, 500},   {500, 1000},  {999, 1000},  {1000, 1500},
                          {2499, 2500}, {2500, 3000}, {2600, 3000}, {3000, 3000}, {3400, 3000}};
    for (const Case& c : cases) EXPECT_EQ(VictoryViewModel::NextMoneyBoxTarget(c.bank), c.target) << c.bank;

    PlayerData::SetMoneyBoxDiamond(725);
    Win(0, 0, 0);
    EXPECT_EQ(Model().TargetMoneyBox.Value(), 1000);
    EXPECT_EQ(vm->View()->targetmMneyBoxIndicator->text(), " 1000");
    // 725 of 1000: the bar starts from the bank before the payout, not from the 750 stored after
    // it.
    EXPECT_FLOAT_EQ(vm->View()->piggyLoading->fillAmount(), 0.725f);
}

TEST_F(VictoryTest, ThePopupShowsTheTallyAndThePiggyHintAfterTheFifthLevel) {
    PlayerData::SetLastPlayedLevel(4);
    Win(1, 1, 3);
    const Views::VictoryView& v = *vm->View();
    EXPECT_EQ(v.earnedMoneyIndicator->text(), "+ 1300");
    EXPECT_EQ(v.headMoneyIndicator->text(), "+ 100");
    EXPECT_EQ(v.exMoneyIndicator->text(), "+ 200");
    EXPECT_EQ(v.completeIndicator->text(), "+1000");
    EXPECT_EQ(v.totalDeadCount->text(), "+3");
    // Only the fixed share; the three kills are not part of this number.
    EXPECT_EQ(v.moneyBoxIndicator->text(), "+ 25");
    EXPECT_TRUE(v.piggyTutorial->activeSelf()) << "level index 5 after the advance";
    EXPECT_TRUE(v.continueButton->gameObject().activeSelf()) << "shown 1.5 s after the opening";
    v.tutorialGotItButton->Press();
    EXPECT_FALSE(v.piggyTutorial->activeSelf());

    v.continueButton->Press();
    // Outlasts the 2 s between Continue and the close.
    Seconds(2.5f);
    EXPECT_EQ(closes, 1);
    Win(0, 0, 0);
    EXPECT_FALSE(vm->View()->piggyTutorial->activeSelf()) << "not after the sixth level";
}

TEST_F(VictoryTest, ContinuePutsKillsAndTheShareIntoThePiggyBankAndClosesOnce) {
    PlayerData::SetMoneyBoxDiamond(100);
    InitializeScreens();
    // A piggy chest added diamonds during the level.
    PlayerData::SetMoneyBoxDiamond(130);
    // The bank now differs from the 100 seen at initialization; the totals below start from 130,
    // so the payout has to work on the stored value.
    Model().TotalDeadCount.set_Value(4);
    Model().PayLevel();
    Model().closeAction = [this] { ++closes; };
    vm->Open();
    Seconds(2.0f);

    vm->View()->continueButton->Press();
    // Goes past the button straight to the model, which has to refuse a second Continue by itself.
    Model().Continue();
    EXPECT_EQ(PlayerData::MoneyBoxDiamond(), 130 + 25 + 4);
    EXPECT_EQ(Model().CurrentMoneyBox.Value(), 159);
    EXPECT_FALSE(vm->View()->continueButton->interactable());
    // 1.9 s and then 0.2 s more bracket the 2 s delay from both sides.
    Seconds(1.9f);
    EXPECT_EQ(closes, 0) << "the close waits 2 s";
    Seconds(0.2f);
    EXPECT_EQ(closes, 1);
    // The tally is cleared by the close, so the next level does not count these kills and coins
    // again.
    EXPECT_EQ(Model().EarnedMoney.Value(), 0);
    EXPECT_EQ(Model().TotalDeadCount.Value(), 0);
    EXPECT_EQ(PlayerData::Coin(), 1000);
}

TEST_F(VictoryTest, ContinueDuringTheDoubledPayoutNeitherPaysAgainNorClosesTwice) {
    PlayerData::SetMoneyBoxDiamond(0);
    Win(2, 0, 3);  // 1200 coins, 25 + 3 diamonds
    // Called directly, in place of the ad network's success report.
    Model().RewardedVideoSucceeded();
    EXPECT_EQ(PlayerData::Coin(), 2400) << "the coins are paid a second time";
    EXPECT_EQ(PlayerData::MoneyBoxDiamond(), 50 + 6) << "the doubled share and two diamonds per kill";
    EXPECT_FALSE(Model().CanWatchAd.Value());

    // Places the Continue press in the middle of the doubled payout, before its close.
    Seconds(1.0f);
    vm->View()->continueButton->Press();
    Model().RewardedVideoSucceeded();
    EXPECT_EQ(PlayerData::MoneyBoxDiamond(), 56) << "no second piggy-bank payment";
    EXPECT_EQ(PlayerData::Coin(), 2400);

    Seconds(4.5f);
    EXPECT_EQ(closes, 1);
    // Leaves time for a late second close, such as one set off by the Continue press above.
    Seconds(3.0f);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(vm->View()->continueButton->interactable());
    EXPECT_FALSE(vm->View()->multiplyRewardAdButton->interactable());
    // 1200 coins bring 24 XP; the second 1200 add none.
    EXPECT_EQ(PlayerData::CurrentXp(), 24) << "the league XP is not doubled";
}

TEST_F(VictoryTest, TheBestDistanceLineFollowsTheLanguage) {
    // Any earlier instance has to go before the new component is made, so that Instance() returns
    // the one added here.
    Managers::LocalizationManager::ResetForTests();
    tw.Make("Localization").AddComponent<Managers::LocalizationManager>();
    auto texts = Managers::LocalizationManager::Instance();
    ASSERT_TRUE(texts);
    ASSERT_TRUE(texts->SetLanguage("en"));
    PlayerData::SetBestDistance(123.456f);
    Win(0, 0, 0);
    EXPECT_EQ(vm->View()->bestDistance->text(), "Best Distance : 123.46 m");
    ASSERT_TRUE(texts->SetLanguage("de"));
    // The new text is expected without any time passing, so the line is rewritten within
    // SetLanguage.
    EXPECT_EQ(vm->View()->bestDistance->text(), "Beste Distanz : 123.46 m") << "rewritten while the popup is open";
    // The victory chain closes the popup after Continue; closed, it listens no more.
    vm->View()->continueButton->Press();
    Seconds(2.5f);
    // The callback set by Win only counts, so the popup is closed by hand; 0.3 s outlasts the 0.1
    // s closing animation.
    vm->Close();
    Seconds(0.3f);
    ASSERT_FALSE(vm->View()->IsActive());
    ASSERT_TRUE(texts->SetLanguage("es"));
    // The German text remaining under Spanish shows that the closed popup no longer reacts.
    EXPECT_EQ(vm->View()->bestDistance->text(), "Beste Distanz : 123.46 m") << "not after the popup closed";
    Managers::LocalizationManager::ResetForTests();
}

TEST_F(VictoryTest, TheMultiplyButtonFollowsTheAdStateOfThePopup) {
    InitializeScreens();
    Model().PayLevel();
    // Set after PayLevel, which settles this flag itself while preparing the popup.
    Model().CanWatchAd.set_Value(false);
    vm->Open();
    Seconds(1.0f);
    EXPECT_FALSE(vm->View()->multiplyRewardAdButton->interactable());
    // Changed while the popup is open; the button has to follow at once, without a reopening.
    Model().CanWatchAd.set_Value(true);
    EXPECT_TRUE(vm->View()->multiplyRewardAdButton->interactable());
}

}  // namespace
