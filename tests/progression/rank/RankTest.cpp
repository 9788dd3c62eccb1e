// Ranks by level index: the largest key at or below the index, the first rank below every key,
// and the rank-up popup that shows a change and otherwise closes itself, also when it is asked to
// close while still opening.

#include <gtest/gtest.h>

#include <string>

#include "core/data/PlayerData.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "progression/ProgressionFixture.h"
#include "progression/rank/RankManager.h"
#include "progression/rank/RankUpModel.h"
#include "progression/rank/RankUpView.h"
#include "progression/rank/RankUpViewModel.h"

namespace {

// Three ranks start at level indexes 0, 10 and 25. The ids tell the ranks apart in the lookups,
// and the item names are what the popup's badges show.
class RankTest : public hf::test::progression::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Managers::RankManager::ResetForTests();
        a.id = "A", a.itemName = "Cadet";
        b.id = "B", b.itemName = "Pilot";
        c.id = "C", c.itemName = "Ace";
        ranks = &tw.Make("Ranks").AddComponent<Managers::RankManager>();
        // The manager holds pointers to the fixture's own rank items, so a, b and c must not be
        // moved or replaced by locals of a test.
        ranks->_rankItems = {{0, &a}, {10, &b}, {25, &c}};
    }
    void TearDown() override {
        Managers::RankManager::ResetForTests();
        ScreenTest::TearDown();
    }

    Items::RankItem a, b, c;
    Managers::RankManager* ranks = nullptr;
};

TEST_F(RankTest, EachLevelIndexHasTheRankOfTheLargestKeyAtOrBelowIt) {
    struct Case {
        int level;
        const char* rank;
    };
    // The cases sit on both sides of each key: 9 is still A and 10 is B, 24 is still B and 25 is
    // C. An index of -3 lies below every key and gets the first rank, and 300 stays at the last.
    const Case cases[] = {{-3, "A"}, {0, "A"}, {9, "A"}, {10, "B"}, {24, "B"}, {25, "C"}, {300, "C"}};
    for (const Case& k : cases) {
        ASSERT_NE(ranks->GetRank(k.level), nullptr);
        EXPECT_EQ(ranks->GetRank(k.level)->id, k.rank) << "level index " << k.level;
    }
    const Items::RankItem* before = nullptr;
    const Items::RankItem* after = nullptr;
    // Progress is reported only at the index where a rank begins. At 10 the rank changes from A to
    // B, while 11 and 30 lie inside a rank and return false.
    EXPECT_TRUE(ranks->TryGetRankProgress(10, before, after));
    EXPECT_EQ(before, &a);
    EXPECT_EQ(after, &b);
    EXPECT_FALSE(ranks->TryGetRankProgress(11, before, after));
    EXPECT_FALSE(ranks->TryGetRankProgress(30, before, after));

    // With no ranks at all there is no first rank to fall back on, so the lookup gives null and
    // callers have to check for it.
    ranks->_rankItems.clear();
    EXPECT_EQ(ranks->GetRank(4), nullptr);
    EXPECT_FALSE(ranks->TryGetRankProgress(4, before, after));
}

// Adds the rank-up popup to the three ranks. The base SetUp runs first, so the rank manager exists
// before the popup is initialized.
class RankUpTest : public RankTest {
protected:
    void SetUp() override {
        RankTest::SetUp();
        vm = &MakeScreen<ViewModels::RankUpViewModel, Views::RankUpView>("RankUp");
        Views::RankUpView& v = *vm->View();
        v.openAnimation.duration = 0.3f;
        v.closeAnimation.duration = 0.3f;
        engine::GameObject& content = *v.contentRoot;
        // The loop runs over the addresses of the two members, so writing through badge fills
        // oldBadge and newBadge themselves.
        for (auto* badge : {&oldBadge, &newBadge}) {
            engine::GameObject& go = tw.Make(badge == &oldBadge ? "Old" : "New", &content);
            *badge = &go.AddComponent<Views::RankView>();
            (*badge)->_text = &tw.Make("Text", &go).AddComponent<engine::ui::Label>();
        }
        // These are the authored places: the old badge in the middle and the new one 1500 to its
        // right. They are set before InitializeScreens, and a close has to bring the new badge
        // back to its place.
        oldBadge->transform().set_localPosition({0, 0, 0});
        newBadge->transform().set_localPosition({1500, 0, 0});
        v._oldRankContainer = oldBadge;
        v._newRankContainer = newBadge;
        v._closeButton = &tw.Make("Close", &content).AddComponent<engine::ui::Button>();
        InitializeScreens();
    }

    ViewModels::RankUpViewModel* vm = nullptr;
    Views::RankView* oldBadge = nullptr;
    Views::RankView* newBadge = nullptr;
};

// Index 10 is where B begins, so the popup has a change to show: the old badge leaves and the new
// one slides from 1500 to 0. The names appear in capitals although the items hold Cadet and Pilot.
TEST_F(RankUpTest, ANewRankSlidesInAndReopeningStartsFromTheAuthoredPlaces) {
    Datas::PlayerData::SetLastPlayedLevel(10);
    int closed = 0;
    vm->Model()->CloseAction = [&] { ++closed; };
    vm->Open();
    Seconds(1.5f);
    EXPECT_EQ(oldBadge->_text->text(), "CADET");
    EXPECT_EQ(newBadge->_text->text(), "PILOT");
    EXPECT_FLOAT_EQ(oldBadge->transform().localPosition().x, ViewModels::RankUpViewModel::OldRankExitX);
    EXPECT_FLOAT_EQ(newBadge->transform().localPosition().x, 0.0f);
    EXPECT_TRUE(vm->View()->_closeButton->gameObject().activeSelf());
    EXPECT_TRUE(vm->View()->IsOpened());

    vm->View()->_closeButton->Press();
    Seconds(0.5f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(vm->View()->IsActive());
    // Without this return the next opening would start with the new badge already in the middle,
    // and nothing would slide in.
    EXPECT_FLOAT_EQ(newBadge->transform().localPosition().x, 1500.0f);
}

TEST_F(RankUpTest, NoChangeClosesOnceTheOpeningHasEnded) {
    Datas::PlayerData::SetLastPlayedLevel(11);
    int closed = 0;
    vm->Model()->CloseAction = [&] { ++closed; };
    vm->Open();
    // Bind asked for the close while the view was still opening.
    EXPECT_TRUE(vm->View()->IsOpeningOrClosing());
    Seconds(1.0f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(vm->View()->IsActive()) << "never left open (and the game paused) behind a dropped close";
}

}  // namespace
