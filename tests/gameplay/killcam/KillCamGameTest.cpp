// The kill cam in the whole program, booted by the test pilot on the step driver: a sniper shot
// in the first level hides the top bar's settings button for its slow motion and shows it again
// afterwards at normal speed; while a popup pauses the game the kill cam holds the time at 0, and
// closing it brings normal speed back. Nothing is logged at error level.
#include <gtest/gtest.h>

#include "common/pilot/GamePilot.h"
#include "core/flow/GameManager.h"
#include "core/media/SettingsViewModel.h"
#include "core/ui/UIModule.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "gameplay/bullets/AsSniperKit.h"
#include "gameplay/hud/TopBarViewModel.h"
#include "gameplay/killcam/AsActionCamera.h"
#include "gameplay/killcam/FirstLevelFixture.h"
#include "gameplay/player/PlayerController.h"

namespace {

using engine::Time;
using hf::test::FirstLevel;
using hf::test::GamePilot;

constexpr int kSecond = 60;

TEST(KillCamGameTest, SlowMotionHidesTheSettingsButtonAndThePauseHoldsTimeStill) {
    GamePilot pilot;
    ASSERT_TRUE(pilot.Boot());
    pilot.ConsentGivenEarlier();
    ASSERT_TRUE(pilot.PlayToGame(20 * kSecond));
    AsActionCamera* killCam = AsSniperKit::ActionCam.get();
    ASSERT_NE(killCam, nullptr);
    engine::Camera* own = killCam->GetComponent<engine::Camera>();
    auto module = Kalmora::Core::UIModule::Instance();
    ASSERT_TRUE(module);
    auto bar = module->Get<ViewModels::TopBarViewModel>();
    ASSERT_TRUE(bar && bar->Model());
    Models::TopBarModel& top = *bar->Model();
    auto* player = Controller::PlayerController::player.get();
    ASSERT_NE(player, nullptr);

    auto step = [&] { pilot.Step(); };
    ASSERT_TRUE(FirstLevel::ReachAim(*player, step, [] { return false; }));
    EXPECT_TRUE(top.SettingsButtonState.Value());
    FirstLevel::AimAndShoot(*player);
    ASSERT_TRUE(pilot.RunUntil([&] { return own->enabled(); }, 30)) << "the kill cam follows the shot";
    pilot.Frames(2);
    EXPECT_LT(Time::timeScale(), 0.2f);
    EXPECT_FALSE(top.SettingsButtonState.Value()) << "hidden during slow motion";
    ASSERT_TRUE(pilot.RunUntil([&] { return !own->enabled() && !killCam->timeSetByASK; }, 12 * kSecond));
    pilot.Frames(kSecond);
    EXPECT_TRUE(top.SettingsButtonState.Value()) << "shown again once slow motion is over";
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(FirstLevel::PlayerViewOn());

    auto& game = *Managers::GameManager::Instance();
    auto settings = module->Get<ViewModels::SettingsViewModel>();
    ASSERT_TRUE(settings);
    settings->Open();
    pilot.Frames(kSecond);
    ASSERT_TRUE(game.Paused.Value());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(killCam->timeScaleTarget, 0.0f) << "the kill cam holds the pause";
    settings->Close();
    ASSERT_TRUE(pilot.RunUntil([&] { return !game.Paused.Value(); }, 2 * kSecond));
    pilot.Frames(5);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(engine::log::ErrorCount(), 0u);
}

}  // namespace
