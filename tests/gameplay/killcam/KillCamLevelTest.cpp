// The kill cam in the first level, from the game scene's own content: a sniper shot at an enemy is
// followed by the kill cam in slow motion, and the view comes back to the player's rig at normal
// speed; the shot that kills the last enemy draws one of the two last-enemy cinematics.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "common/WorldFixture.h"
#include "core/data/PlayerData.h"
#include "core/startup/GameTypes.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "engine/data/Resources.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "gameplay/bullets/AsSniperKit.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/killcam/AsActionCamera.h"
#include "gameplay/levels/LevelBehaviour.h"
#include "gameplay/levels/LevelFinishedArgs.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/weapons/FPSController.h"
#include "gameplay/weapons/GunHanddle.h"

namespace {

using engine::Time;

class KillCamLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Managers::RegisterGameTypes(engine::Registry::Instance());
        store_ = engine::PreferencesStore::OpenInMemory();
        engine::PlayerPrefs::Use(store_.get());
        engine::SetActiveWallClock(&tw.clock());
        Managers::LevelManager::ResetForTests();
        Managers::EnemyManager::ResetForTests();
        Behaviours::LevelBehaviour::ResetForTests();
        engine::Instantiate(*engine::Resources::LoadTemplate("Scene/Gameplay"));
        engine::Instantiate(*engine::Resources::LoadTemplate("Scene/Enemies"));
        tw.Frames(1);
        Managers::LevelManager::LevelCompleted.Add(engine::Delegate<Models::LevelFinishedArgs>(
            this, [this](Models::LevelFinishedArgs a) { results.push_back(a.success); }));
    }
    void TearDown() override {
        Managers::LevelManager::LevelCompleted.Remove(
            engine::Delegate<Models::LevelFinishedArgs>(this, [](Models::LevelFinishedArgs) {}));
        Controller::PlayerController::player.reset();
        AsSniperKit::ActionCam.reset();
        Time::set_timeScale(1.0f);
        engine::SetActiveWallClock(nullptr);
        engine::PlayerPrefs::Use(nullptr);
    }

    // Whether the player sees through one of its own cameras (the rig's or the third person's).
    static bool PlayerViewOn() {
        for (engine::Camera* cam : engine::Camera::AllCamerasIncludingDisabled())
            if (cam->enabled() && !cam->GetComponent<AsActionCamera>()) return true;
        return false;
    }

    hf::test::TestWorld tw;
    std::vector<bool> results;

private:
    std::unique_ptr<engine::PreferencesStore> store_;
};

TEST_F(KillCamLevelTest, SniperShotsAreFollowedInSlowMotionAndTheViewComesBack) {
    AsActionCamera* killCam = AsSniperKit::ActionCam.get();
    ASSERT_NE(killCam, nullptr) << "the game scene carries the kill cam";
    ASSERT_GE(killCam->ActionPresets_SniperCam.size(), 3u);
    engine::Camera* own = killCam->GetComponent<engine::Camera>();
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->enabled());

    auto manager = Managers::LevelManager::Instance();
    auto enemies = Managers::EnemyManager::Instance();
    Datas::PlayerData::SetLastPlayedLevel(0);
    manager->LoadLevel();
    Controller::PlayerController* player = Controller::PlayerController::player.get();
    ASSERT_NE(player, nullptr);

    int shots = 0, followed = 0, lastEnemyCinematics = 0;
    float slowest = 1.0f;
    for (int second = 0; second < 300 && results.empty(); ++second) {
        if (!player->isGunControl || enemies->enemyList.empty()) {
            tw.Frames(60);
            continue;
        }
        if (!player->fpsModGameObject->activeSelf()) {
            player->StartCoroutine(player->FPSOpen(0.0f));
            tw.Frames(70);
            continue;
        }
        engine::GameObject* target = enemies->enemyList.front().get();
        if (!target) {
            tw.Frames(1);
            continue;
        }
        engine::Transform* chest = target->transform().Find("Hips/Spine");
        auto* look = player->fpsModGameObject->GetComponent<FPSController>();
        look->FPSmain->transform().LookAt(chest ? chest->position() : target->transform().position());
        const bool last = enemies->enemyList.size() == 1 && !enemies->enemySpawnPos.empty();
        player->fpsModGameObject->GetComponent<GunHanddle>()->Shoot();
        ++shots;
        // The shot: the kill cam takes the view within a few frames when its preset saw the enemy.
        bool tookOver = false;
        for (int frame = 0; frame < 30 && !tookOver; ++frame) {
            tw.Frames(1);
            tookOver = own->enabled();
        }
        if (tookOver) {
            ++followed;
            if (last && killCam->PresetIndex < AsActionCamera::kFirstOrdinarySniperPreset) ++lastEnemyCinematics;
            EXPECT_FALSE(PlayerViewOn()) << "shot " << shots << ": the player's cameras are off";
            // Every window ends within its longest real-time length (10 s); time goes on throughout.
            bool back = false;
            for (int frame = 0; frame < 60 * 12 && !back; ++frame) {
                slowest = std::min(slowest, Time::timeScale());
                tw.Frames(1);
                back = !own->enabled();
            }
            EXPECT_TRUE(back) << "shot " << shots << ": the kill cam gives the view back";
            EXPECT_TRUE(PlayerViewOn() || !results.empty()) << "shot " << shots;
        }
        // Normal speed returns once the slow-motion window is over.
        tw.Frames(60 * 9);
        if (results.empty()) {
            EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << "shot " << shots;
        }
    }
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_GT(shots, 0);
    EXPECT_EQ(followed, shots) << "every shot at an enemy is followed";
    EXPECT_LT(slowest, 0.2f) << "the shots were watched in slow motion";
    EXPECT_GE(lastEnemyCinematics, 1);
    EXPECT_FALSE(own->enabled());
    EXPECT_FALSE(killCam->disableTouch);
}

}  // namespace
