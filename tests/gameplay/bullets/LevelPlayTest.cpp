// The first level played to its end through the game's own classes: at each cover the aiming view
// opens, the rig aims at each live enemy's chest and the gun fires until the group is gone; the
// last group's death wins the level.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/GameSceneFixture.h"
#include "core/data/PlayerData.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/hud/DistanceGUIManager.h"
#include "gameplay/levels/LevelFinishedArgs.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/weapons/FPSController.h"
#include "gameplay/weapons/GunHanddle.h"

namespace {

class LevelPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene_ = std::make_unique<hf::test::GameSceneState>(tw);
        hf::test::MakeGameScene(tw);
        Managers::LevelManager::LevelCompleted.Add(engine::Delegate<Models::LevelFinishedArgs>(
            this, [this](Models::LevelFinishedArgs a) { results.push_back(a.success); }));
    }
    void TearDown() override {
        Managers::LevelManager::LevelCompleted.Remove(
            engine::Delegate<Models::LevelFinishedArgs>(this, [](Models::LevelFinishedArgs) {}));
        scene_.reset();
    }

    hf::test::TestWorld tw;
    std::vector<bool> results;

private:
    std::unique_ptr<hf::test::GameSceneState> scene_;
};

TEST_F(LevelPlayTest, ShootingEveryEnemyAtEachCoverWinsTheFirstLevel) {
    auto manager = Managers::LevelManager::Instance();
    auto enemies = Managers::EnemyManager::Instance();
    Datas::PlayerData::SetLastPlayedLevel(0);
    manager->LoadLevel();
    Controller::PlayerController* player = Controller::PlayerController::player.get();
    int covers = 0;
    for (int second = 0; second < 70 && results.empty(); ++second) {
        if (!player->isGunControl || enemies->enemyList.empty()) {
            tw.Frames(60);
            continue;
        }
        if (!player->fpsModGameObject->activeSelf()) {
            ++covers;
            player->StartCoroutine(player->FPSOpen(0.0f));
            tw.Frames(70);
        }
        // Aim the rig at the first live enemy's chest and pull the trigger for a second.
        auto* holder = player->fpsModGameObject->GetComponent<GunHanddle>();
        auto* look = player->fpsModGameObject->GetComponent<FPSController>();
        for (int frame = 0; frame < 60 && !enemies->enemyList.empty(); ++frame) {
            engine::GameObject* target = enemies->enemyList.front().get();
            if (!target) break;
            engine::Transform* chest = target->transform().Find("Hips/Spine");
            const engine::Vector3 aimAt = chest ? chest->position() : target->transform().position();
            look->FPSmain->transform().LookAt(aimAt);
            holder->Shoot();
            tw.Frames(1);
        }
    }
    EXPECT_EQ(covers, 3) << "the three sniper covers";
    EXPECT_EQ(results, std::vector<bool>{true});
    // The scene's kill-distance record saw the kills.
    ASSERT_TRUE(DistanceGUIManager::distanceGUI);
    EXPECT_GT(DistanceGUIManager::distanceGUI->Score, 0);
    EXPECT_GT(DistanceGUIManager::distanceGUI->BestDistance, 0.0f);
}

}  // namespace
