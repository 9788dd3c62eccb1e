// The kill cam in the first level, from the game scene's own content: every sniper shot at an
// enemy is followed by the kill cam in slow motion, the player's cameras stay off meanwhile, and
// the view comes back to the player at normal speed; the shot at the last enemy of a group draws
// one of the two last-enemy cinematics. The level is won.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/killcam/AsActionCamera.h"
#include "gameplay/killcam/FirstLevelFixture.h"

namespace {

using engine::Time;
using hf::test::FirstLevel;

TEST(KillCamLevelTest, SniperShotsAreFollowedInSlowMotionAndTheViewComesBack) {
    FirstLevel level;
    AsActionCamera* killCam = level.killCam;
    ASSERT_NE(killCam, nullptr) << "the game scene carries the kill cam";
    ASSERT_GE(killCam->ActionPresets_SniperCam.size(), 3u);
    engine::Camera* own = killCam->GetComponent<engine::Camera>();
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->enabled());
    ASSERT_NE(level.player, nullptr);

    auto step = [&] { level.tw.Frames(1); };
    int shots = 0, followed = 0, lastEnemyCinematics = 0;
    float slowest = 1.0f;
    while (shots < 40 && level.ReachAim(step)) {
        const bool last = level.enemies().enemyList.size() == 1 && !level.enemies().enemySpawnPos.empty();
        level.AimAndShoot();
        ++shots;
        // The kill cam takes the view within a few frames when its preset saw the enemy.
        bool tookOver = false;
        for (int frame = 0; frame < 30 && !tookOver; ++frame) {
            step();
            tookOver = own->enabled();
        }
        if (tookOver) {
            ++followed;
            // The last enemy of a group gets a last-enemy cinematic, every other enemy an ordinary view.
            if (last) {
                EXPECT_LT(killCam->PresetIndex, AsActionCamera::kFirstOrdinarySniperPreset) << "shot " << shots;
                ++lastEnemyCinematics;
            } else {
                EXPECT_GE(killCam->PresetIndex, AsActionCamera::kFirstOrdinarySniperPreset) << "shot " << shots;
            }
            EXPECT_FALSE(FirstLevel::PlayerViewOn()) << "shot " << shots << ": the player's cameras are off";
            // Every window ends within its longest real-time length (10 s); the game goes on.
            bool back = false;
            for (int frame = 0; frame < 60 * 12 && !back; ++frame) {
                slowest = std::min(slowest, Time::timeScale());
                step();
                back = !own->enabled();
            }
            EXPECT_TRUE(back) << "shot " << shots << ": the kill cam gives the view back";
            EXPECT_TRUE(FirstLevel::PlayerViewOn() || !level.results.empty()) << "shot " << shots;
        }
        // Normal speed returns once the slow-motion window is over.
        level.tw.Frames(60 * 9);
        if (level.results.empty()) {
            EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << "shot " << shots;
        }
    }
    EXPECT_EQ(level.results, std::vector<bool>{true});
    EXPECT_GT(shots, 0);
    EXPECT_EQ(followed, shots) << "every shot at an enemy is followed";
    EXPECT_LT(slowest, 0.2f) << "the shots were watched in slow motion";
    EXPECT_GE(lastEnemyCinematics, 1);
    EXPECT_FALSE(own->enabled());
    EXPECT_FALSE(killCam->disableTouch);
}

}  // namespace
