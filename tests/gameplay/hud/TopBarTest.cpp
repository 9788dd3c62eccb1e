/*
 * Checks the top bar view-model against a bar assembled in code, with no scene loaded. SetUp wires
 * the labels and buttons into the view, opens the view-model and adds a player controller. The
 * tests then write model properties or step a frame, and read the result back from labels, buttons
 * and active flags. Preferences, wall clock, level manager and player are process-wide state, so
 * SetUp points them at this fixture and TearDown detaches what would otherwise outlive it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "common/WorldFixture.h"
#include "core/data/PlayerData.h"
#include "engine/core/Text.h"
#include "engine/core/Clock.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "gameplay/hud/TopBarViewModel.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/player/PlayerController.h"

namespace {

using Behaviours::WeaponType;

// The top bar built in code: the labels and buttons the tests read, the view-model opened.
class TopBarTest : public hf::test::WorldTest {
protected:
    void SetUp() override {
        store_ = engine::PreferencesStore::OpenInMemory();
        engine::PlayerPrefs::Use(store_.get());
        engine::SetActiveWallClock(&tw.clock());
        Managers::LevelManager::ResetForTests();

        engine::GameObject& root = tw.Make("TopBar");
        engine::GameObject& content = tw.Make("Content", &root);
        view = &root.AddComponent<Views::TopBarView>();
        view->contentRoot = &content;
        view->bulletIndicator = &tw.Make("Bullets", &content).AddComponent<engine::ui::Label>();
        view->timerText = &tw.Make("Timer", &content).AddComponent<engine::ui::Label>();
        view->settingsButton = &tw.Make("Settings", &content).AddComponent<engine::ui::Button>();
        engine::GameObject& money = tw.Make("Money", &content);
        view->moneyIndicatorShopButton = &tw.Make("Shop", &money).AddComponent<engine::ui::Button>();
        view->clipObj = &tw.Make("Clip", &content);
        vm = &root.AddComponent<ViewModels::TopBarViewModel>();
        // The view gets all its widgets and is handed to the view-model before Initialize and Open
        // run, so both find a complete bar.
        vm->view = view;
        vm->Initialize();
        vm->Open();

        engine::GameObject& heli = tw.Make("Helicopter");
        player = &heli.AddComponent<Controller::PlayerController>();
    }
    void TearDown() override {
        // The store and the clock belong to this fixture, so the global pointers to them are
        // cleared here, before the fixture's members are destroyed.
        Controller::PlayerController::player.reset();
        engine::SetActiveWallClock(nullptr);
        engine::PlayerPrefs::Use(nullptr);
    }

    Views::TopBarView* view = nullptr;
    ViewModels::TopBarViewModel* vm = nullptr;
    Controller::PlayerController* player = nullptr;

private:
    std::unique_ptr<engine::PreferencesStore> store_;
};

// With a sniper clip of 30 the limits fall at 10 and 15, and both are exclusive: 9 is red, 10 and
// 14 are yellow, 15 is already white.
TEST_F(TopBarTest, AmmunitionTurnsYellowBelowHalfAndRedBelowAThirdOfTheModesClip) {
    Datas::PlayerData::SetSniperAmmo(30);
    Datas::PlayerData::SetAssaultAmmo(6);
    player->currentWeapon = WeaponType::SniperRifle;
    const struct {
        int bullets;
        engine::Color colour;
    } cases[] = {{9, ViewModels::TopBarViewModel::kBulletRed},
                 {10, ViewModels::TopBarViewModel::kBulletYellow},
                 {14, ViewModels::TopBarViewModel::kBulletYellow},
                 {15, ViewModels::TopBarViewModel::kBulletWhite},
                 {30, ViewModels::TopBarViewModel::kBulletWhite}};
    for (const auto& c : cases) {
        vm->Model()->Bullet.set_Value(c.bullets);
        EXPECT_EQ(view->bulletIndicator->text(), engine::text::Concat({"x", std::to_string(c.bullets)}));
        EXPECT_EQ(view->bulletIndicator->color, c.colour) << c.bullets << " of 30";
    }
    // The same 9 rounds that were red against the sniper's 30 must be white against the assault
    // clip of 6, which proves that the weapon in hand selects the clip size.
    player->currentWeapon = WeaponType::AssaultRifle;
    vm->Model()->Bullet.set_Value(9);
    EXPECT_EQ(view->bulletIndicator->color, ViewModels::TopBarViewModel::kBulletWhite)
        << "the full clip is the current mode's: 9 of 6";
}

TEST_F(TopBarTest, WithoutTheClipRuleTheAmmunitionBlockStaysHidden) {
    EXPECT_FALSE(view->clipObj->activeSelf());
}

TEST_F(TopBarTest, TheShopButtonTogglesTheMoneyIndicatorOnceAlsoAfterTheBarIsOpenedAgain) {
    Models::TopBarModel& model = *vm->Model();
    // If reopening registered the click handler a second time, one click would toggle twice and
    // leave the value false, failing the first check.
    vm->Close();
    vm->Open();
    model.ShowMoney.set_Value(false);
    view->moneyIndicatorShopButton->onClick.Invoke();
    EXPECT_TRUE(model.ShowMoney.Value());
    view->moneyIndicatorShopButton->onClick.Invoke();
    EXPECT_FALSE(model.ShowMoney.Value());
}

TEST_F(TopBarTest, TheTimerShowsWholeSecondsRounded) {
    Managers::LevelManager& manager = tw.Make("Managers").AddComponent<Managers::LevelManager>();
    // Truncation would give 59, so 59.6 tells rounding apart from cutting off. The label is read
    // only after a frame has run.
    manager.Timer = 59.6f;
    tw.Frames(1);
    EXPECT_EQ(view->timerText->text(), "60");
}

TEST_F(TopBarTest, TheKillCamWindowHidesTheButtonsAndIndicatorsUntilItEnds) {
    Models::TopBarModel& model = *vm->Model();
    // Both indicators start out true, so the last two checks show that their earlier state comes
    // back when the window ends.
    model.ShowMoney.set_Value(true);
    model.ShowNoads.set_Value(true);
    model.SettingsButtonState.set_Value(false);
    EXPECT_FALSE(view->settingsButton->gameObject().activeSelf());
    // The shop button is hidden through its parent, the Money object, so the flag is read there
    // and not on the button.
    EXPECT_FALSE(view->moneyIndicatorShopButton->transform().parent()->gameObject().activeSelf());
    EXPECT_FALSE(model.ShowMoney.Value());
    EXPECT_FALSE(model.ShowNoads.Value());

    model.SettingsButtonState.set_Value(true);
    EXPECT_TRUE(view->settingsButton->gameObject().activeSelf());
    EXPECT_TRUE(view->moneyIndicatorShopButton->transform().parent()->gameObject().activeSelf());
    EXPECT_TRUE(model.ShowMoney.Value());
    EXPECT_TRUE(model.ShowNoads.Value());
}

}  // namespace
