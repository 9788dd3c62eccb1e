// A level's end played through the real game scene: the victory chain (popup after its delay,
// continue, fade, level map, next level) and the defeat chain (popup after its delay, retry,
// the same level again), and a settings restart inside the victory delay.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <tuple>
#include <string>

#include "common/pilot/GamePilot.h"
#include "core/data/PlayerData.h"
#include "core/flow/GameManager.h"
#include "core/flow/UIManager.h"
#include "core/media/SettingsViewModel.h"
#include "core/ui/UIModule.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "gameplay/levels/LevelBehaviour.h"
#include "gameplay/levels/LevelManager.h"
#include "economy/lootbox/LootBoxManager.h"
#include "economy/lootbox/LootBoxViewModel.h"
#include "economy/shop/ShopViewModel.h"
#include "gameplay/hud/TopBarViewModel.h"
#include "progression/results/DefeatViewModel.h"
#include "progression/results/VictoryViewModel.h"

namespace hf::test {
namespace {

// Counted in driver frames: 20 * 60 = 1200, the number SetUp passes to PlayToGame.
constexpr int kSplashFrames = 20 * 60;
// Frames per second of game time. The delay checks below rest on it: 4 * kSecond + 50 is 290
// frames, about 4.83 s.
constexpr int kSecond = 60;

// GoogleTest builds a new fixture for each test, so the pilot, the load counter and the loot-box
// flag start afresh. SetUp brings the game as far as a loaded level 1; the tests then end that
// level by hand.
class ResultChains : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pilot.Boot());
        ASSERT_TRUE(pilot.PlayToGame(kSplashFrames));
        pilot.Frames(kSecond);
        ASSERT_NE(Levels().CurrentLevel.get(), nullptr) << "level 1 is loaded";
        // Subscribed only after level 1 is up, so its own load is not counted and a chain that
        // loads one level leaves the counter at 1.
        Managers::LevelManager::LevelLoaded.Add(loads);
    }
    // The event belongs to the class, not to this fixture, and the delegate captures this
    // fixture's address, so it has to come off before the fixture is destroyed. GoogleTest calls
    // TearDown even when an ASSERT ended SetUp early.
    void TearDown() override { Managers::LevelManager::LevelLoaded.Remove(loads); }
    // These shortcuts dereference without a check, so they may be used only while the manager
    // exists.
    static Managers::LevelManager& Levels() { return *Managers::LevelManager::Instance(); }
    static Managers::UIManager& Ui() { return *Managers::UIManager::Instance(); }
    static Managers::GameManager& Game() { return *Managers::GameManager::Instance(); }
    template <class T>
    static T& Screen() {
        return *Kalmora::Core::UIModule::Instance()->Get<T>();
    }
    // The level reports its own end, as its last kill or its timer would.
    void EndLevel(bool won) { Levels().CurrentLevel->Completed.Invoke(won); }
    // After the victory popup's continue: the loot-box popup comes first while a box is filling;
    // its continue (or, for a full box, its no-thanks) goes on. True once the map shows.
    bool OnToTheMap() {
        const char* kContinue = "Economy/LootBox/Content/DefaultButtons/Continue";
        const char* kNoThanks = "Economy/LootBox/Content/AdButtons/NoThanks";
        // Counts passes, at most 1200. A pass either presses a button or steps one frame, and the
        // map is looked for first, so nothing is pressed once it shows.
        for (int i = 0; i < 20 * kSecond; ++i) {
            if (Shown("Progression/MapCanvas/LevelMap")) return true;
            // Noted before any press of the same pass, since a press may dismiss the popup. The
            // flag is never reset, so it tells whether the popup was seen at any moment on the
            // way.
            if (Ui().IsActive(Screen<ViewModels::LootBoxViewModel>())) lootBoxShown = true;
            if (pilot.FindButton(kContinue)) pilot.Press(kContinue);
            else if (pilot.FindButton(kNoThanks)) pilot.Press(kNoThanks);
            else pilot.Step();
        }
        // The last pass may have been the one that brought the map, so it is looked for once more.
        return Shown("Progression/MapCanvas/LevelMap");
    }
    // Lines of the service log that mention TEXT.
    int JournalCount(const std::string& text) const {
        // Opened anew on each call to see what has been written since. A file that cannot be
        // opened counts as 0.
        std::ifstream in(pilot.dataDir() + "/services.jsonl");
        int n = 0;
        for (std::string line; std::getline(in, line);)
            if (line.find(text) != std::string::npos) ++n;
        return n;
    }
    bool Shown(const char* path) {
        // A missing object counts as not shown, and so does an active one under an inactive
        // parent.
        engine::GameObject* go = pilot.world->Find(path);
        return go && go->activeInHierarchy();
    }

    GamePilot pilot;
    bool lootBoxShown = false;
    // Levels loaded since the first one.
    int loaded = 0;
    engine::Delegate<> loads{&loaded, [this] { ++loaded; }};
};

// The delay is bracketed: 290 frames (4.83 s) must show no popup, 20 more (310 frames, 5.17 s)
// must show it.
TEST_F(ResultChains, AWonLevelOpensTheVictoryPopupThenTheMapThenTheNextLevel) {
    EndLevel(true);
    EXPECT_EQ(Datas::PlayerData::LastPlayedLevel(), 1) << "the win is saved at once";
    pilot.Frames(4 * kSecond + 50);
    EXPECT_FALSE(Ui().IsActive(Screen<ViewModels::VictoryViewModel>())) << "not before 5 s";
    pilot.Frames(20);
    ASSERT_TRUE(Ui().IsActive(Screen<ViewModels::VictoryViewModel>())) << "the victory popup opens after 5 s";
    EXPECT_TRUE(Game().Paused.Value());

    pilot.Frames(2 * kSecond);
    ASSERT_TRUE(pilot.Press("Progression/PopupCanvas/Victory/Content/Continue"));
    // Read before the chain moves on, because the check after OnToTheMap needs the box's state at
    // the time of the continue.
    const bool boxFilling = std::get<2>(Managers::LootBoxManager::Instance()->GetLootBoxProgress(1)) != nullptr;
    ASSERT_TRUE(OnToTheMap()) << "the continue leads to the level map";
    EXPECT_EQ(lootBoxShown, boxFilling) << "the loot-box popup comes between, exactly while a box is filling";
    ASSERT_TRUE(pilot.RunUntil([&] { return pilot.FindButton("Progression/MapCanvas/LevelMap/Hud/Continue"); },
                               10 * kSecond));
    ASSERT_TRUE(pilot.Press("Progression/MapCanvas/LevelMap/Hud/Continue"));
    ASSERT_TRUE(pilot.RunUntil([&] { return !Shown("Progression/MapCanvas/LevelMap"); }, 5 * kSecond));
    pilot.Frames(2 * kSecond);
    EXPECT_FALSE(Ui().IsActive(Screen<ViewModels::VictoryViewModel>()));
    ASSERT_NE(Levels().CurrentLevel.get(), nullptr);
    EXPECT_EQ(loaded, 1) << "the next level is loaded";
    // Still 1: the win raised it, and loading the next level must not.
    EXPECT_EQ(Datas::PlayerData::LastPlayedLevel(), 1);
    EXPECT_FALSE(Game().Paused.Value());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Ui()._fade->gameObject().activeSelf());
}

// A full piggy bank whose offer the catalogue does not sell: the chain goes on to the map.
TEST_F(ResultChains, APiggyBankOfferMissingFromTheCatalogueDoesNotStallTheVictoryChain) {
    // Has to exist before the chain runs, so that the warning checked below is caught.
    engine::log::Capture log;
    EndLevel(true);
    ASSERT_TRUE(pilot.RunUntil([&] { return Ui().IsActive(Screen<ViewModels::VictoryViewModel>()); }, 6 * kSecond));
    pilot.Frames(2 * kSecond);
    Models::VictoryModel& victory = *Screen<ViewModels::VictoryViewModel>().Model();
    // Target and current amount are made equal while the popup is open and before the continue, so
    // the bank counts as full when the chain goes on.
    victory.TargetMoneyBox.set_Value(2999);
    victory.CurrentMoneyBox.set_Value(2999);
    ASSERT_TRUE(pilot.Press("Progression/PopupCanvas/Victory/Content/Continue"));
    ASSERT_TRUE(OnToTheMap());
    // Shows that the offer was really tried: the amount 2999 turns up in the name the warning
    // mentions.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "2999_money_box"));
    pilot.Frames(2 * kSecond);
    EXPECT_FALSE(Ui().IsActive(Screen<ViewModels::VictoryViewModel>())) << "no popup is left open over the map";
}

// The top bar's shop over the victory popup: the victory stays open and in front, and when the
// shop closes the money indicator shows again.
TEST_F(ResultChains, TheShopOpenedOverTheVictoryPopupLeavesItOpen) {
    EndLevel(true);
    ASSERT_TRUE(pilot.RunUntil([&] { return Ui().IsActive(Screen<ViewModels::VictoryViewModel>()); }, 6 * kSecond));
    pilot.Frames(kSecond);
    Ui().ShowShopOnTop();
    pilot.Frames(kSecond);
    EXPECT_TRUE(Ui().IsActive(Screen<ViewModels::ShopViewModel>()));
    EXPECT_TRUE(Ui().IsActive(Screen<ViewModels::VictoryViewModel>()));
    // Compares addresses: the current view model must be the victory screen itself, even with the
    // shop active.
    EXPECT_EQ(Ui().currentViewModel.get(), &Screen<ViewModels::VictoryViewModel>());

    Models::TopBarModel& bar = *Screen<ViewModels::TopBarViewModel>().Model();
    // Hidden by hand first, so that finding it shown afterwards can only come from the shop's
    // closing.
    bar.ShowMoney.set_Value(false);
    Screen<ViewModels::ShopViewModel>().Model()->Close();
    ASSERT_TRUE(pilot.RunUntil([&] { return !Ui().IsActive(Screen<ViewModels::ShopViewModel>()); }, 3 * kSecond));
    pilot.Step();
    EXPECT_TRUE(bar.ShowMoney.Value());
    EXPECT_TRUE(Ui().IsActive(Screen<ViewModels::VictoryViewModel>()));
    EXPECT_TRUE(Game().Paused.Value()) << "the victory popup still holds the pause";
}

TEST_F(ResultChains, ALostLevelOpensTheDefeatPopupAndItsRetryPlaysTheSameLevelAgain) {
    EndLevel(false);
    EndLevel(true);  // a second report of the same level changes nothing
    // It would be 1 had the second report, a win, been accepted.
    EXPECT_EQ(Datas::PlayerData::LastPlayedLevel(), 0);
    // 225 frames are 3.75 s and 10 more make 3.92 s; the 3.85 s delay ends between them, at frame
    // 231.
    pilot.Frames(3 * kSecond + 45);
    EXPECT_FALSE(Ui().IsActive(Screen<ViewModels::DefeatViewModel>()));
    pilot.Frames(10);
    ASSERT_TRUE(Ui().IsActive(Screen<ViewModels::DefeatViewModel>())) << "the defeat popup opens after 3.85 s";

    ASSERT_TRUE(pilot.RunUntil([&] { return pilot.FindButton("Progression/PopupCanvas/Defeat/Content/Retry"); },
                               5 * kSecond));
    Models::TopBarModel& bar = *Screen<ViewModels::TopBarViewModel>().Model();
    EXPECT_TRUE(bar.ShowNoads.Value()) << "the first load of a level shows the no-ads badge";
    // Cleared by hand, so a restart that set the badge again would be noticed.
    bar.ShowNoads.set_Value(false);
    ASSERT_TRUE(pilot.Press("Progression/PopupCanvas/Defeat/Content/Retry"));
    pilot.Frames(5 * kSecond);
    EXPECT_FALSE(bar.ShowNoads.Value()) << "a restart leaves the badge as it is";
    // One line comes from the load in SetUp, the other from the retry.
    EXPECT_EQ(JournalCount("Level_1_Start"), 2) << "the first level's start is reported again on its restart";
    EXPECT_FALSE(Ui().IsActive(Screen<ViewModels::DefeatViewModel>()));
    ASSERT_NE(Levels().CurrentLevel.get(), nullptr);
    EXPECT_EQ(loaded, 1) << "a fresh copy of the level";
    EXPECT_EQ(Datas::PlayerData::LastPlayedLevel(), 0) << "the same level";
    EXPECT_FALSE(Game().Paused.Value());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(ResultChains, ARestartFromTheSettingsPopupDuringTheVictoryDelayLeavesNoStaleVictoryPopup) {
    EndLevel(true);
    // 120 of the delay's 300 frames, so the restart falls well before the popup is due.
    pilot.Frames(2 * kSecond);
    Screen<ViewModels::SettingsViewModel>().Open();  // the top bar's settings button
    pilot.Frames(kSecond / 2);
    ASSERT_TRUE(pilot.Press("Flow/PopupCanvas/SettingsPopup/Content/RestartButton"));
    // 480 frames outlast the whole 5 s delay, even if it had stood still while the settings were
    // open, so a popup still pending would have appeared by now.
    pilot.Frames(8 * kSecond);
    EXPECT_FALSE(Ui().IsActive(Screen<ViewModels::VictoryViewModel>())) << "the pending victory popup was called off";
    EXPECT_FALSE(Ui().AnyPopupActive());
    EXPECT_FALSE(Game().Paused.Value());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_NE(Levels().CurrentLevel.get(), nullptr);
}

}  // namespace
}  // namespace hf::test
