// A level of two enemy groups played through the level manager: each group's spawner fills the
// live list, each cleared group hands over to the player, and the last kill wins the level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/enemies/DamageManager.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/levels/LevelFinishedArgs.h"
#include "gameplay/levels/LevelFixture.h"

namespace {

// Plays a complete level from written templates to the win. SetUp writes a soldier and a level
// whose groups hold one spawner each; loading the level registers the groups with the enemy
// manager, frames let the spawners fill its live list, and killing that list opens the next group
// or completes the level. The manager and the controller are reached through static state, so both
// are cleared before and after the test. The manager object is created before the level loads, so
// the groups have something to register with.
class LevelBattleTest : public hf::test::levels::LevelWorld {
protected:
    void SetUp() override {
        LevelWorld::SetUp();
        Managers::EnemyManager::ResetForTests();
        Controller::EnemyController::enemy.reset();
        // The soldier has 100 hp, exactly the damage KillLiveEnemies deals, so one call kills.
        // Lowering that damage or raising hp would leave groups uncleared.
        Write("Test/Soldier", R"({"name": "Soldier", "tag": "Human", "components": [
            {"type": "Rigidbody", "isKinematic": true, "useGravity": false},
            {"type": "CapsuleCollider", "center": [0, 0.9, 0], "height": 1.8, "radius": 0.3},
            {"type": "EnemyAdvanced"}, {"type": "DamageManager", "hp": 100}],
          "children": [{"name": "Spine", "tag": "Human", "layer": 3, "position": [0, 1.2, 0], "components": [
            {"type": "Rigidbody", "isKinematic": true, "useGravity": false},
            {"type": "BoxCollider", "size": [0.4, 0.6, 0.3], "isTrigger": true}, {"type": "Hit_Body"}]}]})");
        // The same text goes into both groups, giving each a limit of two. PlayerEnter is false so
        // that the spawners do not wait for the player to come near z 40 or 80.
        const std::string group = R"({"name": "Spawner", "scale": [2, 1, 2], "components": [{"type": "EnemySpawner",
            "Objectman": [{"template": "Test/Soldier"}], "MaxObject": 2, "PlayerEnter": false}]})";
        // Written first because the Fight template below names it as its base prefab and adds the
        // enemies to it.
        WriteLevel("FightPath", {"Covers/AssaultCover", "Covers/AssaultCover"});
        // The same level with two groups of two soldiers under its enemy controller.
        Write("LevelPrefabs/Fight", R"({"prefab": "LevelPrefabs/FightPath", "name": "Fight", "children": [
            {"name": "Enemies", "components": [{"type": "Controller.EnemyController",
              "enemyPosList": [{"ref": "Enemies/Group0"}, {"ref": "Enemies/Group1"}]}],
             "children": [{"name": "Group0", "position": [0, 0, 40], "children": [)" + group + R"(]},
                          {"name": "Group1", "position": [0, 0, 80], "children": [)" + group + R"(]}]}]})");
    }
    void TearDown() override {
        Managers::EnemyManager::ResetForTests();
        Controller::EnemyController::enemy.reset();
        LevelWorld::TearDown();
    }
    void KillLiveEnemies() {
        auto manager = Managers::EnemyManager::Instance();
        // A copy, because each kill may change the manager's own list while the loop is running.
        const auto live = manager->enemyList;
        for (const auto& enemy : live) {
            if (enemy) enemy->GetComponent<DamageManager>()->ApplyDamage(100, engine::Vector3{}, enemy.get(), 30.0f, 0);
        }
    }
};

TEST_F(LevelBattleTest, ClearingEveryGroupWinsTheLevel) {
    std::vector<bool> results;
    const int key = 0;
    // The address of key identifies this subscription. The event is static and the lambda refers
    // to the local results, so it has to be removed before the test returns.
    Managers::LevelManager::LevelCompleted.Add(engine::Delegate<Models::LevelFinishedArgs>(
        &key, [&](Models::LevelFinishedArgs a) { results.push_back(a.success); }));
    tw.Make("EnemyManager").AddComponent<Managers::EnemyManager>();
    MakePlayer();
    Managers::LevelManager& levels = MakeManager({"Fight"});
    levels.LoadLevel();
    auto manager = Managers::EnemyManager::Instance();
    // Checked before any frame runs: loading alone must register both groups.
    ASSERT_EQ(manager->currentLevel_enemyCounter, 2);

    // Each spawner adds one enemy a frame, so five frames are ample for its two.
    tw.Frames(5);
    EXPECT_EQ(manager->enemyList.size(), 2u);
    KillLiveEnemies();
    // The next group opens within the killing call itself, with no frame in between.
    EXPECT_EQ(manager->spawnOpenCounter, 1);
    tw.Frames(5);
    EXPECT_EQ(manager->enemyList.size(), 2u);
    EXPECT_TRUE(results.empty());
    KillLiveEnemies();
    tw.Frames(5);
    EXPECT_EQ(results, std::vector<bool>{true});
    // The same key is enough to find the subscription, so the lambda given here can be empty.
    Managers::LevelManager::LevelCompleted.Remove(
        engine::Delegate<Models::LevelFinishedArgs>(&key, [](Models::LevelFinishedArgs) {}));
}

}  // namespace
