// The kill cam in the whole program, booted by the test pilot on the step driver: a sniper shot
// in the first level hides the top bar's settings button for its slow motion and shows it again
// afterwards at normal speed; while a popup pauses the game the kill cam holds the time at 0, and
// closing it brings normal speed back; the settings popup's restart during a shot ends it at normal
// speed, except during the last-enemy cinematic that keeps touch off. Nothing is logged at error
// level.
#include <gtest/gtest.h>

#include "common/pilot/GamePilot.h"
#include "core/flow/GameManager.h"
#include "core/flow/UIManager.h"
#include "core/util/ObjectPool.h"
#include "core/media/SettingsViewModel.h"
#include "core/ui/UIModule.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "gameplay/bullets/AsSniperKit.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/hud/TopBarViewModel.h"
#include "gameplay/killcam/AsActionCamera.h"
#include "gameplay/killcam/FirstLevelFixture.h"
#include "gameplay/player/PlayerController.h"

namespace {

using engine::Time;
using hf::test::FirstLevel;
using hf::test::GamePilot;

constexpr int kSecond = 60;

// The whole program booted into the game scene, its first level loaded.
class KillCamGame : public ::testing::Test {
protected:
    // The pilot starts most process-wide state over but not the object pool's shut-down mark, which
    // an earlier game of this program leaves set.
    KillCamGame() { Utilities::ObjectPool::ResetForTests(); }
    ~KillCamGame() override { Utilities::ObjectPool::ResetForTests(); }

    void SetUp() override {
        ASSERT_TRUE(pilot.Boot());
        pilot.ConsentGivenEarlier();
        ASSERT_TRUE(pilot.PlayToGame(20 * kSecond));
        killCam = AsSniperKit::ActionCam.get();
        ASSERT_NE(killCam, nullptr);
        own = killCam->GetComponent<engine::Camera>();
        player = Controller::PlayerController::player.get();
        ASSERT_NE(player, nullptr);
    }
    // Aims at an enemy and fires; whether the kill cam took the view.
    bool ShootFollowed() {
        if (!FirstLevel::ReachAim(*player, [&] { pilot.Step(); }, [] { return false; })) return false;
        FirstLevel::AimAndShoot(*player);
        return pilot.RunUntil([&] { return own->enabled(); }, 30);
    }

    GamePilot pilot;
    AsActionCamera* killCam = nullptr;
    engine::Camera* own = nullptr;
    Controller::PlayerController* player = nullptr;
};

TEST_F(KillCamGame, SlowMotionHidesTheSettingsButtonAndThePauseHoldsTimeStill) {
    auto module = Kalmora::Core::UIModule::Instance();
    ASSERT_TRUE(module);
    auto bar = module->Get<ViewModels::TopBarViewModel>();
    ASSERT_TRUE(bar && bar->Model());
    Models::TopBarModel& top = *bar->Model();
    EXPECT_TRUE(top.SettingsButtonState.Value());
    ASSERT_TRUE(ShootFollowed()) << "the kill cam follows the shot";
    pilot.Frames(2);
    EXPECT_LT(Time::timeScale(), 0.2f);
    EXPECT_FALSE(top.SettingsButtonState.Value()) << "hidden during slow motion";
    auto ui = Managers::UIManager::Instance();
    ASSERT_TRUE(ui && ui->crossHair);
    EXPECT_FALSE(ui->crossHair->activeSelf()) << "the crosshair is hidden while the kill cam films";
    ASSERT_TRUE(pilot.RunUntil([&] { return !own->enabled(); }, 12 * kSecond));
    const bool aimingAtEnemies = !Managers::EnemyManager::Instance()->enemyList.empty() &&
                                 !player->tpsCharacter->activeInHierarchy();
    EXPECT_EQ(ui->crossHair->activeSelf(), aimingAtEnemies) << "the crosshair returns to a player still aiming";
    ASSERT_TRUE(pilot.RunUntil([&] { return !killCam->timeSetByASK; }, 12 * kSecond));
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

TEST_F(KillCamGame, SettingsRestartEndsTheShotAtNormalSpeedExceptInTheTouchlessCinematic) {
    auto& game = *Managers::GameManager::Instance();
    ASSERT_TRUE(ShootFollowed());
    pilot.Frames(2);
    ASSERT_TRUE(killCam->disableTouch);
    const int drawn = killCam->PresetIndex;
    killCam->PresetIndex = 1;
    game.SettingsRestart();
    EXPECT_TRUE(own->enabled()) << "the cinematic goes on";
    EXPECT_LT(Time::timeScale(), 0.2f);

    killCam->PresetIndex = drawn == 1 ? 2 : drawn;
    game.SettingsRestart();
    EXPECT_FALSE(own->enabled()) << "the view is back at once";
    EXPECT_TRUE(FirstLevel::PlayerViewOn());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << "and normal speed with it";
    EXPECT_FALSE(killCam->disableTouch);
    pilot.Frames(3 * kSecond);
    EXPECT_EQ(engine::log::ErrorCount(), 0u);
}

}  // namespace
