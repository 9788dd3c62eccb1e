// Enemy health and death: the outline colours of the health left, bullets killing at once and
// explosions on the next physics step, and a death advancing the group only for a live enemy.
#include <gtest/gtest.h>

#include "core/data/PlayerData.h"
#include "engine/render/Outline.h"
#include "gameplay/enemies/Animal.h"
#include "gameplay/enemies/BattleFixture.h"
#include "gameplay/killcam/AsActionCamera.h"
#include "gameplay/props/FallingObstacles.h"

namespace {

using Behaviours::WeaponType;
using hf::test::BattleTest;

class EnemyDamageTest : public BattleTest {
protected:
    // A level of one group holding the given soldiers.
    void OneGroup() {
        engine::GameObject& group = tw.Make("Group");
        Manager().enemySpawnPos.emplace_back(&group);
        Manager().currentLevel_enemyCounter = 1;
    }
};

TEST_F(EnemyDamageTest, OutlineShowsTheHealthLeft) {
    struct Case {
        int full;
        int left;
        bool yellow;
    };
    const Case cases[] = {
        {100, 80, true},    // above two thirds
        {100, 50, true},    // between one and two thirds
        {100, 20, false},   // below one third
        {150, 100, false},  // exactly two thirds is red
        {150, 50, false},   // exactly one third is red
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.full) + " -> " + std::to_string(c.left));
        auto s = MakeSoldier({0.0f, 0.0f, 0.0f}, c.full, false);
        auto& outline = s.root->AddComponent<engine::Outline>();
        outline.set_color({0.0f, 0.0f, 1.0f, 1.0f});
        tw.Frames(1);
        s.damage->ApplyDamage(c.full - c.left, engine::Vector3{}, s.root, 5.0f, 0);
        const engine::Color want = c.yellow ? DamageManager::kHealthyColour : DamageManager::kWoundedColour;
        EXPECT_FLOAT_EQ(outline.color().g, want.g);
        EXPECT_FLOAT_EQ(outline.color().b, want.b);
    }
}

TEST_F(EnemyDamageTest, BulletKillsAtOnceAndTheLastDeathWinsTheLevel) {
    mode = WeaponType::SniperRifle;
    OneGroup();
    auto a = MakeSoldier({0.0f, 0.0f, 0.0f});
    auto b = MakeSoldier({3.0f, 0.0f, 0.0f});
    engine::Ref<engine::GameObject> first(a.root);
    tw.Frames(1);

    EXPECT_TRUE(a.damage->ApplyDamage(150, engine::Vector3{}, a.root, 30.0f, 1));
    EXPECT_FALSE(a.root->activeSelf());
    EXPECT_EQ(Manager().enemyList.size(), 1u);
    EXPECT_TRUE(results.empty());
    // Damage after death changes nothing and answers true.
    EXPECT_TRUE(a.damage->ApplyDamage(10, engine::Vector3{}, a.root, 30.0f, 1));
    EXPECT_EQ(a.damage->hp, -50);

    EXPECT_TRUE(b.damage->ApplyDamage(100, engine::Vector3{}, b.root, 30.0f, 0));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].won);
    EXPECT_EQ(results[0].reason, "enemydead");
    EXPECT_EQ(tpsDelays.size(), 1u);  // the return to third person still runs
    tw.Frames(12);                     // destroyed 0.1 s after death
    EXPECT_FALSE(first);
}

TEST_F(EnemyDamageTest, OneBlastKillsOnTheNextStepAndAdvancesTheGroupOnce) {
    OneGroup();
    auto a = MakeSoldier({0.0f, 0.0f, 0.0f});
    auto b = MakeSoldier({3.0f, 0.0f, 0.0f});
    tw.Frames(1);

    EXPECT_TRUE(a.damage->ApplyDamage(120, engine::Vector3::up * 3.0f, a.root, 0.0f, true));
    EXPECT_TRUE(b.damage->ApplyDamage(120, engine::Vector3::up * 3.0f, b.root, 0.0f, true));
    EXPECT_TRUE(a.root->activeSelf());  // not yet: death waits for the physics step
    tw.Frames(3);
    EXPECT_FALSE(a.root->activeSelf());
    EXPECT_FALSE(b.root->activeSelf());
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(tpsDelays.size(), 1u);
}

TEST_F(EnemyDamageTest, TargetTaggedObjectsAreNotKilledByTheStep) {
    auto s = MakeSoldier({0.0f, 0.0f, 0.0f});
    s.root->set_tag("Target");
    tw.Frames(1);
    s.damage->ApplyDamage(500, engine::Vector3{}, s.root, 0.0f, true);
    tw.Frames(3);
    EXPECT_TRUE(s.root->activeSelf());
}

TEST_F(EnemyDamageTest, DeathOutsideTheLiveListDoesNotAdvanceTheGroup) {
    OneGroup();
    auto live = MakeSoldier({0.0f, 0.0f, 0.0f});
    auto stray = MakeSoldier({3.0f, 0.0f, 0.0f}, 100, false);
    Manager().enemyList.clear();  // the live one was already counted
    tw.Frames(1);
    stray.damage->ApplyDamage(100, engine::Vector3{}, stray.root, 0.0f, 0);
    EXPECT_FALSE(stray.root->activeSelf());
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(tpsDelays.empty());
    (void)live;
}

TEST_F(EnemyDamageTest, KillsAreCountedOnlyWithADeadBody) {
    OneGroup();
    auto s = MakeSoldier({0.0f, 0.0f, 0.0f});
    tw.Frames(1);
    s.damage->ApplyDamage(100, engine::Vector3{}, s.root, 0.0f, 0);
    EXPECT_EQ(kills, 0);
    EXPECT_EQ(Datas::PlayerData::AssaultDeadCount(), 0);
    EXPECT_EQ(results.size(), 1u);  // still leaves the list and ends the group
}

TEST_F(EnemyDamageTest, PlayerDamageComponentNeverDies) {
    auto s = MakeSoldier({0.0f, 0.0f, 0.0f});
    s.damage->IsPlayer = true;
    tw.Frames(1);
    s.damage->ApplyDamage(100, engine::Vector3{}, s.root, 0.0f, 0);
    EXPECT_TRUE(s.root->activeSelf());
    EXPECT_EQ(Manager().enemyList.size(), 1u);
}

}  // namespace

namespace {

class FinalKillTest : public hf::test::BattleTest {};

// With the sniper rifle, the death that leaves one live enemy in a level with groups draws one of
// the two last-enemy cinematics; with other weapons, or more enemies left, the index stays.
TEST_F(FinalKillTest, SecondToLastSniperKillDrawsALastEnemyPreset) {
    struct Case {
        Behaviours::WeaponType mode;
        int enemies;
        bool drawn;
    };
    const Case cases[] = {
        {Behaviours::WeaponType::SniperRifle, 2, true},
        {Behaviours::WeaponType::SniperRifle, 3, false},
        {Behaviours::WeaponType::AssaultRifle, 2, false},
    };
    auto& cam = tw.Make("KillCam").AddComponent<AsActionCamera>();
    Manager().enemySpawnPos.emplace_back(&tw.Make("Group"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enemies);
        Manager().enemyList.clear();
        mode = c.mode;
        std::vector<hf::test::Soldier> soldiers;
        for (int i = 0; i < c.enemies; ++i) soldiers.push_back(MakeSoldier({3.0f * static_cast<float>(i), 0.0f, 0.0f}));
        tw.Frames(1);
        cam.PresetIndex = 7;
        soldiers[0].damage->ApplyDamage(100, engine::Vector3{}, soldiers[0].root, 0.0f, 0);
        if (c.drawn) {
            EXPECT_TRUE(cam.PresetIndex == 0 || cam.PresetIndex == 1);
        } else {
            EXPECT_EQ(cam.PresetIndex, 7);
        }
    }
}

class AnimalTest : public hf::test::BattleTest {};

TEST_F(AnimalTest, AnimalsNearABodyHitRunForFiveSeconds) {
    auto s = MakeSoldier({0.0f, 0.0f, 0.0f}, 1000);
    engine::GameObject& nearGo = tw.Make("Goat");
    nearGo.transform().set_position({3.0f, 1.0f, 0.0f});
    auto& nearby = nearGo.AddComponent<Animal>();
    engine::GameObject& farGo = tw.Make("Goat");
    farGo.transform().set_position({4.0f, 1.0f, 0.0f});
    auto& far = farGo.AddComponent<Animal>();
    tw.Frames(1);
    const engine::Vector3 point{0.0f, 1.0f, 0.0f};
    s.body->OnHit(HitOn(*s.body, point), StillBullet(10));
    EXPECT_TRUE(nearby.runAfterHit);
    EXPECT_FALSE(far.runAfterHit);
    EXPECT_EQ(far.fleeTarget, point);
    tw.Frames(4 * 60);
    EXPECT_TRUE(nearby.runAfterHit);
    tw.Frames(70);
    EXPECT_FALSE(nearby.runAfterHit);
}

}  // namespace

namespace {

class ObstacleTest : public hf::test::BattleTest {};

TEST_F(ObstacleTest, HitOnADeadHolderLetsItsObstacleFall) {
    auto s = MakeSoldier({0.0f, 0.0f, 0.0f});
    engine::GameObject& beam = tw.Make("Beam");
    auto& body = beam.AddComponent<engine::Rigidbody>();
    s.root->AddComponent<Miscellaneous::FallingObstacles>().fallingBody = &body;
    tw.Frames(1);
    EXPECT_TRUE(body.isKinematic());
    s.damage->ApplyDamage(100, engine::Vector3{}, s.root, 0.0f, 0);
    EXPECT_TRUE(body.isKinematic());  // the death alone does not drop it
    EXPECT_TRUE(s.damage->ApplyDamage(10, engine::Vector3{}, s.root, 0.0f, 0));
    EXPECT_FALSE(body.isKinematic());
}

}  // namespace
