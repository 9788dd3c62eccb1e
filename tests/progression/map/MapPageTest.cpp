// The level map's page and pin arithmetic: which page holds the next level, which pins are
// passed, the pin just won (the loop-back pin at a page's start), the trail dots lit toward the
// next pin, the current mission picture, the hints and the continue button.

#include <gtest/gtest.h>

#include <vector>

#include "core/data/PlayerData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "progression/ProgressionFixture.h"
#include "progression/map/MapView.h"
#include "progression/map/MissionBoxManager.h"
#include "progression/map/MissionData.h"

namespace {

using Datas::PlayerData;
using Views::MapView;

// A ten-slot map is wired by hand around MapView, with a separate loop-back slot and one mission
// box at level 8. A test calls Show with a level index, then lets time pass with Seconds and reads
// the pins, dots, highlights and buttons. The index counts the levels already won, so index 7
// means pins 1 to 7 are passed and pin 8 is next. The mission box manager is shared static state,
// and is therefore reset on both sides of each test.
class MapPageTest : public hf::test::progression::ScreenTest {
protected:
    static constexpr int kSlots = 10;

    void SetUp() override {
        ScreenTest::SetUp();
        // Runs before this test's manager is added, so that nothing left by an earlier test is
        // found in its place.
        Managers::MissionBoxManager::ResetForTests();
        box.levelShowId = 8;
        box.thumbnail = "Icons/MissionSniper";
        boxes = &tw.Make("Boxes").AddComponent<Managers::MissionBoxManager>();
        // The manager is given the address of the fixture's own box, so box must stay where it is
        // for as long as the map may look it up.
        boxes->missionDatas = {&box};

        engine::GameObject& root = tw.Make("Map");
        // The object stays inactive while its fields are filled in below, so the map is not
        // enabled with its pointers still null. Show activates it.
        root.SetActive(false);
        map = &root.AddComponent<MapView>();
        for (int i = 0; i < kSlots; ++i) map->trailPoints[i] = MakeSlot(root, 0.1f * static_cast<float>(i));
        // This slot lies outside trailPoints and has its own pin, highlight and dots. On pages
        // after the first it stands for the last level of the page before.
        map->loopBackPinTrail = MakeSlot(root, 0.0f);
        map->mapScrollRect = &tw.Make("Scroll", &root).AddComponent<engine::ui::ScrollRect>();
        map->currentMission = &tw.Make("Mission", &root).AddComponent<engine::ui::Image>();
        map->defaultMissionImg = "Icons/MissionDefault";
        map->continueButton = &tw.Make("Continue", &root).AddComponent<engine::ui::Button>();
        map->shopButton = &tw.Make("Shop", &root).AddComponent<engine::ui::Button>();
        map->GetRewardButton = &tw.Make("Reward", &root).AddComponent<engine::ui::Button>();
        map->shopTutorialPanel = &tw.Make("ShopHint", &root);
        map->missionTutorialPanel = &tw.Make("MissionHint", &root);
    }
    void TearDown() override {
        Managers::MissionBoxManager::ResetForTests();
        ScreenTest::TearDown();
    }

    // Builds one slot with everything the map touches: a pin with its label and two mission
    // markers, a highlight under the pin, and two trail dots. The dots hang on the map's root and
    // not on the pin, so switching a pin off would leave them alone.
    MapView::PinTrail MakeSlot(engine::GameObject& root, float scroll) {
        MapView::PinTrail slot;
        slot.scroll = scroll;
        engine::GameObject& pin = tw.Make("Pin", &root);
        auto& view = pin.AddComponent<Views::LevelPinView>();
        view.levelTextView = &tw.Make("Text", &pin).AddComponent<engine::ui::Label>();
        view.missionIndicator = &tw.Make("MissionMarker", &pin);
        view.missionBoxIcon = &tw.Make("MissionIcon", &pin).AddComponent<Elements::OnOffIndicator>();
        slot.pinView = &view;
        slot.highlight = &tw.Make("Highlight", &pin);
        for (int d = 0; d < 2; ++d) slot.indicators.emplace_back(&tw.Make("Dot", &root).AddComponent<Elements::OnOffIndicator>());
        return slot;
    }
    // The stored level is set before the map is activated, and Initialize comes last with the same
    // index, so both sources agree. It may be called again while the map is already showing, as
    // the hints test does for each case.
    void Show(int level) {
        PlayerData::SetLastPlayedLevel(level);
        map->gameObject().SetActive(true);
        map->Initialize(level, [this] { ++continues; });
    }
    const MapView::PinTrail& Slot(int i) { return map->trailPoints.at(i); }
    // One unlit dot is enough for false. A slot without dots would count as lit, which does not
    // arise here since MakeSlot gives each slot two.
    bool DotsLit(const MapView::PinTrail& slot) {
        for (const auto& dot : slot.indicators) {
            if (!dot->State()) return false;
        }
        return true;
    }

    Datas::MissionData box;
    Managers::MissionBoxManager* boxes = nullptr;
    MapView* map = nullptr;
    int continues = 0;
};

// A page covers the half-open range from minLevel up to, but not including, maxLevel.
TEST_F(MapPageTest, ThePageOfALevelIndex) {
    struct Case {
        int level, slots;
        int page, first, end;
    };
    // With ten slots, index 29 is still on page 2 (20 to 30), while index 10 already starts page
    // 1. Zero slots must give an empty page 0 and not divide by zero.
    const Case cases[] = {{0, 10, 0, 0, 10}, {7, 10, 0, 0, 10}, {10, 10, 1, 10, 20}, {20, 10, 2, 20, 30},
                          {29, 10, 2, 20, 30}, {5, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        const MapView::Page p = MapView::PageOf(c.level, c.slots);
        EXPECT_EQ(p.index, c.page) << c.level << " of " << c.slots;
        EXPECT_EQ(p.minLevel, c.first) << c.level << " of " << c.slots;
        EXPECT_EQ(p.maxLevel, c.end) << c.level << " of " << c.slots;
    }
}

// Index 7 falls on page 0, so slot i shows the number i + 1. Slots 0 to 6 are passed with their
// dots lit, and slot 7 is the goal that the animation leads to.
TEST_F(MapPageTest, OnTheFirstPageThePinJustWonLeadsToTheNextOne) {
    Show(7);
    for (int i = 0; i < kSlots; ++i) {
        EXPECT_EQ(Slot(i).pinView->PinText(), std::to_string(i + 1));
        EXPECT_EQ(Slot(i).pinView->State(), i < 7) << "pin " << i + 1;
        EXPECT_EQ(DotsLit(Slot(i)), i < 7) << "dots of pin " << i + 1;
    }
    // The box's levelShowId of 8 is compared with the number shown on the pin, which is slot 7 and
    // not slot 8.
    EXPECT_TRUE(Slot(7).pinView->missionIndicator->activeSelf()) << "the mission box of level 8";
    EXPECT_EQ(map->currentMission->sprite, "Icons/MissionSniper");
    EXPECT_TRUE(Slot(6).highlight->activeSelf()) << "the level just won";
    EXPECT_FALSE(map->continueButton->gameObject().activeSelf());

    // The checks follow the animation in order: after 0.5 s the old highlight is gone, by 1.7 s
    // the next pin's trail and highlight are on and the continue button is out, and by 3.2 s the
    // buttons have settled at full size.
    Seconds(0.5f);
    EXPECT_FALSE(Slot(6).highlight->activeSelf()) << "its pending shrink completes";
    Seconds(1.2f);
    EXPECT_TRUE(DotsLit(Slot(7)));
    EXPECT_TRUE(Slot(7).highlight->activeSelf());
    EXPECT_TRUE(map->continueButton->gameObject().activeSelf());
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(map->continueButton->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(map->shopButton->transform().localScale().x, 1.0f);
}

// Index 20 opens page 2 with pins 21 to 30, none of them passed. Level 20 has no slot on this
// page, so the loop-back pin carries its number, lit dots and highlight until the trail moves on
// to slot 0.
TEST_F(MapPageTest, APageAfterTheFirstStartsWithTheLoopBackPin) {
    Show(20);
    for (int i = 0; i < kSlots; ++i) {
        EXPECT_EQ(Slot(i).pinView->PinText(), std::to_string(21 + i));
        EXPECT_FALSE(Slot(i).pinView->State()) << "pin " << 21 + i;
    }
    const MapView::PinTrail& loop = map->loopBackPinTrail;
    EXPECT_EQ(loop.pinView->PinText(), "20");
    EXPECT_TRUE(loop.pinView->State());
    EXPECT_TRUE(DotsLit(loop));
    EXPECT_TRUE(loop.highlight->activeSelf()) << "the loop-back pin stands for the level just won";

    Seconds(2.0f);
    EXPECT_FALSE(loop.highlight->activeSelf());
    EXPECT_TRUE(DotsLit(Slot(0)));
    EXPECT_TRUE(Slot(0).highlight->activeSelf());
    // The only mission box is at level 8, off this page of 21 to 30, so the picture falls back to
    // the default.
    EXPECT_EQ(map->currentMission->sprite, "Icons/MissionDefault") << "no mission box pending on this page";
}

TEST_F(MapPageTest, OneTapOnContinueIsOneNextLevel) {
    // Shown, hidden (the shop opened) and shown again, with one more enable on top: each enable
    // must not add a second listener.
    map->gameObject().SetActive(true);
    map->gameObject().SetActive(false);
    Show(3);
    // Called directly on a map that is already enabled, to add one more enable without a disable
    // before it.
    map->OnEnable();
    // The continue button comes out only after the trail animation, so the test waits before
    // pressing it.
    Seconds(2.0f);
    map->continueButton->Press();
    // The second press must do nothing, as the first one leaves the button not interactable.
    // Otherwise a double tap would skip a level.
    map->continueButton->Press();
    EXPECT_EQ(continues, 1);
    EXPECT_FALSE(map->continueButton->interactable());
}

// The shop hint belongs to indexes 10 and 20 and the mission hint to 15. At 15, setting
// missionsOpened alone is enough to take the hint away.
TEST_F(MapPageTest, HintsPointToTheShopAndTheMissionsOnTheirLevels) {
    struct Case {
        int level;
        bool shopOpened, missionsOpened;
        bool shopHint, missionHint;
    };
    const Case cases[] = {{10, false, false, true, false},  {20, false, false, true, false},
                          {30, false, false, false, false}, {40, true, false, false, false},
                          {15, false, false, false, true},  {15, false, true, false, false}};
    for (const Case& c : cases) {
        PlayerData::SetDidShopOpen(c.shopOpened);
        PlayerData::SetDidMissionOpen(c.missionsOpened);
        // The map stays active between cases, so Initialize must also hide a hint left by the case
        // before: the shop hint shown at 20 has to be gone at 30.
        Show(c.level);
        EXPECT_EQ(map->shopTutorialPanel->activeSelf(), c.shopHint) << "level index " << c.level;
        EXPECT_EQ(map->missionTutorialPanel->activeSelf(), c.missionHint) << "level index " << c.level;
    }
}

// The badge object starts out active, so the first check proves that IsMissionReward switches it
// off and does not merely leave it as it was.
TEST_F(MapPageTest, TheMissionsBadgeLightsWhenAnyMissionIsClaimable) {
    map->MissionNotificationObje = &tw.Make("Badge");
    map->IsMissionReward();
    EXPECT_FALSE(map->MissionNotificationObje->activeSelf());
    // The counter is set exactly to its target, which already makes the mission claimable.
    PlayerData::SetGrenadeExplosionShotCount(PlayerData::GrenadeExplosionShotMax());
    map->IsMissionReward();
    EXPECT_TRUE(map->MissionNotificationObje->activeSelf()) << "the grenade page counts too";
}

}  // namespace
