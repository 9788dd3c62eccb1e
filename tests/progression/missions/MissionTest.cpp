// Mission claims: the target raised by a step from its lower limit to the authored bound, the
// counter reset, the current reward paid (twice by video, checked again when the video answers),
// and the reward growing then holding at its cap.

#include <gtest/gtest.h>

#include "core/data/PlayerData.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "progression/ProgressionFixture.h"
#include "progression/missions/MissionView.h"
#include "progression/missions/MissionViewModel.h"

namespace {

using Datas::PlayerData;
using ViewModels::MissionKind;
using ViewModels::missionDataType;

// The mission screen is built by hand with known first rewards: 1000 coins for kills, 3 diamonds
// for head shots and 4500 coins for explosions. Both balances start at zero, so a balance read
// later is exactly the sum of the payouts. Tests set a counter in PlayerData, then claim through a
// button or by calling the view model, and read back the balance, the counter, the target and the
// stored next reward.
class MissionTest : public hf::test::progression::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        vm = &MakeScreen<ViewModels::MissionViewModel, Views::MissionView>("Missions");
        Views::MissionView& v = *vm->View();
        // Short animations let the 0.2 s wait at the end of SetUp finish the opening, so tests
        // start on an open screen.
        v.openAnimation.duration = 0.1f;
        v.closeAnimation.duration = 0.1f;
        v.sniperrewardDead = 1000;
        v.sniperrewardHead = 3;
        v.sniperrewardExplosion = 4500;
        // The buttons and labels made by the two helpers below hang under the content root, so
        // they become active and inactive together with the popup.
        engine::GameObject& content = *v.contentRoot;
        auto button = [&](const char* name) { return &tw.Make(name, &content).AddComponent<engine::ui::Button>(); };
        auto label = [&](const char* name) { return &tw.Make(name, &content).AddComponent<engine::ui::Label>(); };
        v.deadButton = button("Dead");
        v.adDeadButton = button("AdDead");
        v.headShotButton = button("Head");
        v.adHeadShotButton = button("AdHead");
        v.explosionButton = button("Explosion");
        v.adExplosionButton = button("AdExplosion");
        v.closeButton = button("Close");
        v.deadCurrentValue = label("DeadCurrent");
        v.deadMaxValue = label("DeadMax");
        v.rewardDeadValue = label("DeadReward");
        v.headShotPanel = &tw.Make("HeadPanel", &content);
        // Bounds that leave one possible step: 1 for the sniper's head and explosion missions,
        // 2 for the others.
        vm->SniperDeadMaxValue = 3;
        // The bounds make the next targets predictable: a kill target goes from 5 to 7, a head
        // shot target from 2 to 3, and an explosion target from 5 to 6. Other bounds would change
        // the numbers expected in the tests.
        vm->SniperHeadMaxValue = 2;
        vm->SniperExplosionMaxValue = 2;
        InitializeScreens();
        PlayerData::SetCoin(0);
        PlayerData::SetDiamond(0);
        vm->Open();
        Seconds(0.2f);
    }

    ViewModels::MissionViewModel* vm = nullptr;
};

TEST_F(MissionTest, ANewPlayersFifthSniperKillIsClaimedOnceAndTheNextRewardGrows) {
    PlayerData::SetSniperDeadCount(5);
    // The counter was changed behind the screen's back, so the page has to be read again before
    // its buttons and labels can match.
    vm->GetScrollSelection();
    EXPECT_TRUE(vm->View()->deadButton->interactable());
    EXPECT_TRUE(vm->View()->adDeadButton->gameObject().activeSelf());
    EXPECT_EQ(vm->View()->deadMaxValue->text(), "5");
    EXPECT_EQ(vm->View()->rewardDeadValue->text(), "+1000");

    // One claim does four things: it pays the current 1000, sets the counter to 0, raises the
    // target from 5 to 7 and stores 1500 as the next reward. The page is refreshed by the claim
    // itself, without another GetScrollSelection.
    vm->View()->deadButton->Press();
    EXPECT_EQ(PlayerData::Coin(), 1000);
    EXPECT_EQ(PlayerData::SniperDeadCount(), 0);
    EXPECT_EQ(PlayerData::SniperDeadMax(), 7);
    EXPECT_EQ(PlayerData::GetMissionReward("SniperDeadReward"), 1500);
    EXPECT_EQ(vm->View()->rewardDeadValue->text(), "+1500");
    EXPECT_FALSE(vm->View()->deadButton->interactable());
    EXPECT_FALSE(vm->View()->adDeadButton->gameObject().activeSelf());

    // The counter is now 0 against a target of 7, so this press must pay nothing.
    vm->View()->deadButton->Press();
    EXPECT_EQ(PlayerData::Coin(), 1000) << "not claimable until the new target";
}

// Each counter is set to its first target, 2 and 5, and claimed without a video, which is what the
// false argument means. The two payouts go to different balances, so neither can hide an error in
// the other.
TEST_F(MissionTest, TargetsGrowByOneOnlyForTheSnipersHeadShotsAndExplosions) {
    PlayerData::SetSniperHeadShotCount(2);
    PlayerData::SetSniperExplosionShotCount(5);
    vm->HeadReward(false);
    vm->ExplosionReward(false);
    EXPECT_EQ(PlayerData::SniperHeadShotCountMax(), 2 + 1);
    EXPECT_EQ(PlayerData::SniperExplosionShotMax(), 5 + 1);
    EXPECT_EQ(PlayerData::Diamond(), 3) << "head shots pay diamonds";
    EXPECT_EQ(PlayerData::Coin(), 4500) << "explosions pay coins";
}

TEST_F(MissionTest, RewardsGrowThenHold) {
    struct Case {
        MissionKind kind;
        int amount, grown;
    };
    // Coin rewards grow by 500 and hold at 5500: 4999 gives 5499, 5000 gives 5500, and 5500 stays.
    // Head shot rewards grow by 1 and hold at 16.
    const Case cases[] = {{MissionKind::Dead, 1000, 1500},    {MissionKind::Dead, 5000, 5500},
                          {MissionKind::Dead, 5500, 5500},    {MissionKind::Explosion, 4999, 5499},
                          {MissionKind::Head, 15, 16},        {MissionKind::Head, 16, 16}};
    for (const Case& c : cases) {
        EXPECT_EQ(ViewModels::MissionViewModel::GrownReward(c.kind, c.amount), c.grown) << c.amount;
    }

    // Claimed three times from 4500: pays 4500, 5000 and 5500, and holds at 5500.
    for (int claim = 0; claim < 3; ++claim) {
        // A claim empties the counter and raises the target, so both are read afresh in each
        // round. A fixed count of 5 would be enough for the first claim only.
        PlayerData::SetSniperExplosionShotCount(PlayerData::SniperExplosionShotMax());
        vm->ExplosionReward(false);
    }
    EXPECT_EQ(PlayerData::Coin(), 4500 + 5000 + 5500);
    EXPECT_EQ(PlayerData::GetMissionReward("SniperExplosionReward"), 5500);
}

// A video claim has two halves. DeadReward(true) only asks for the video, and VideoClaimSucceeded
// pays, after checking again that the counter has reached its target.
TEST_F(MissionTest, AVideoClaimPaysTwiceOnlyWhileTheMissionIsStillClaimable) {
    PlayerData::SetSniperDeadCount(5);
    vm->DeadReward(true);
    EXPECT_EQ(PlayerData::Coin(), 0) << "the request alone pays nothing";
    // Twice the current 1000 is paid, but the next reward grows from the single amount, to 1500
    // and not 2500.
    vm->VideoClaimSucceeded(missionDataType::SniperMission, MissionKind::Dead);
    EXPECT_EQ(PlayerData::Coin(), 2000);
    EXPECT_EQ(PlayerData::GetMissionReward("SniperDeadReward"), 1500) << "grows as a plain claim does";
    vm->VideoClaimSucceeded(missionDataType::SniperMission, MissionKind::Dead);
    EXPECT_EQ(PlayerData::Coin(), 2000) << "a second report finds the mission claimed";

    // The counter is filled up to the raised target so that the mission is claimable once more.
    // The plain press then takes the 1500, and the late video report finds an empty counter and
    // adds nothing.
    PlayerData::SetSniperDeadCount(PlayerData::SniperDeadMax());
    vm->GetScrollSelection();
    vm->View()->deadButton->Press();
    vm->VideoClaimSucceeded(missionDataType::SniperMission, MissionKind::Dead);
    EXPECT_EQ(PlayerData::Coin(), 2000 + 1500) << "claimed plainly while the video played";
}

TEST_F(MissionTest, TheGrenadePageHasNoHeadShotPanelAndTheCloseButtonCloses) {
    vm->GetAllValue(missionDataType::GrenadeMission);
    EXPECT_FALSE(vm->View()->headShotPanel->activeSelf());
    // Going back to a page with head shots must show the panel again, so its state has to be set
    // on each page change and not only hidden once.
    vm->GetAllValue(missionDataType::AssaultMission);
    EXPECT_TRUE(vm->View()->headShotPanel->activeSelf());
    vm->View()->closeButton->Press();
    Seconds(0.3f);
    EXPECT_FALSE(vm->View()->IsActive());
}

}  // namespace
