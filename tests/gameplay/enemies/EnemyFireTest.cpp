// Enemies shooting back: the fire loop of an enemy with a target, the idle nudge, the target
// finder, and the enemy rocket that only hurts the helicopter it reaches.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/startup/GameTypes.h"
#include "engine/data/Content.h"
#include "engine/data/Registry.h"
#include "core/data/PlayerData.h"
#include "engine/data/Instantiate.h"
#include "gameplay/enemies/AIManager.h"
#include "gameplay/enemies/BattleFixture.h"
#include "gameplay/enemies/EnemyBullet.h"
#include "gameplay/hits/Hit_Rocket.h"
#include "gameplay/weapons/GunHanddle.h"

namespace {

using hf::test::BattleTest;

// Steps soldiers and rockets through a small test world and checks what reaches the player. The
// fixture swaps the static BattleLinks hooks for lambdas that write into its own fields, so a test
// drives an enemy, runs frames and then reads hurt, radio and hints. The rocket tests add game
// content and send rockets at a target, a wall or a bullet. The last test leaves those hooks alone
// and compares the subscriber count of the static shot event before and after an enemy's life.
class EnemyFireTest : public BattleTest {
protected:
    EnemyFireTest() { WireFire(); }
    // The lambdas capture this, so the hooks hold good only while this fixture object lives.
    // Called from the constructor and again by EnemyRocketTest after it loads content.
    void WireFire() {
        BattleLinks::hurtPlayer = [this](float d) { hurt.push_back(d); };
        BattleLinks::playRadio = [this](int i) { radio.push_back(i); };
        BattleLinks::showTapHint = [this] { ++hints; };
        // Gives null until a test sets rig, so a test that needs an active rig has to assign one
        // before the enemy asks for it.
        BattleLinks::activeRig = [this]() -> engine::Transform* { return rig ? &rig->transform() : nullptr; };
    }
    // The kinematic body keeps the helicopter where it is put, neither falling nor pushed by a
    // hit. The box is 6 long on z, so a helicopter at z 30 spans 27 to 33.
    engine::GameObject& Helicopter(const engine::Vector3& at) {
        engine::GameObject& heli = tw.Make("Helicopter");
        heli.set_tag("Player");
        heli.transform().set_position(at);
        auto& body = heli.AddComponent<engine::Rigidbody>();
        body.set_isKinematic(true);
        heli.AddComponent<engine::BoxCollider>().set_size({4.0f, 2.0f, 6.0f});
        return heli;
    }
    std::vector<float> hurt;
    std::vector<int> radio;
    int hints = 0;
    engine::GameObject* rig = nullptr;
};

TEST_F(EnemyFireTest, RifleEnemyWithATargetFiresAtItsRateWhileItMay) {
    auto s = MakeSoldier({0.0f, 0.0f, 0.0f});
    // Equal bounds take the randomness out of the rate: a shot each 0.5 s gives two or three in
    // the 60 frames (one second) below, depending on when the first one falls.
    s.enemy->shootRateRandom = {0.5f, 0.5f};
    s.enemy->shootDamage = 2.0f;
    tw.Frames(1);
    EXPECT_TRUE(hurt.empty());  // no target, no fire
    s.enemy->Target = &Helicopter({0.0f, 20.0f, 60.0f});
    tw.Frames(60);
    EXPECT_GE(hurt.size(), 2u);
    EXPECT_LE(hurt.size(), 3u);
    EXPECT_FLOAT_EQ(hurt[0], 2.0f);
    EXPECT_EQ(s.enemy->_enemyState, EnemyStates::OnFire);

    s.enemy->AnimReload(0.0f);  // reloading: no shots
    // The count is taken after the reload starts, so the check compares against it and not against
    // a fixed number of shots.
    const auto fired = hurt.size();
    tw.Frames(60);
    EXPECT_EQ(hurt.size(), fired);
}

TEST_F(EnemyFireTest, IdleNudgeRunsOnceFifteenSecondsAfterAimingOpens) {
    rig = &tw.Make("Rig");
    engine::GameObject& heli = Helicopter({0.0f, 20.0f, 60.0f});
    auto s = MakeSoldier({0.0f, 0.0f, 0.0f});
    s.enemy->shootDamage = 2.0f;
    tw.Frames(1);
    s.enemy->AutoShotControl();
    // The second call must not start a second countdown; if it did, hints would reach 2 below.
    s.enemy->AutoShotControl();
    tw.Frames(14 * 60);
    EXPECT_EQ(hints, 0);
    // 14 * 60 + 70 is 910 frames, about 15.2 s, just past the fifteen second mark.
    tw.Frames(70);
    EXPECT_EQ(hints, 1);
    EXPECT_EQ(radio, (std::vector<int>{3}));
    EXPECT_TRUE(s.enemy->autoShot);
    // The test never assigns Target, so the nudge itself must have found the helicopter.
    EXPECT_EQ(s.enemy->Target.get(), &heli);
    EXPECT_FALSE(hurt.empty());  // and it opens fire
    s.enemy->AutoShotControl();   // never twice
    tw.Frames(16 * 60);
    EXPECT_EQ(hints, 1);
}

TEST_F(EnemyFireTest, TargetFinderRegistersATagThenFindsItsObjectsWithinReach) {
    tw.Make("AI").AddComponent<AIManager>();
    Helicopter({0.0f, 0.0f, 25.0f});
    auto s = MakeSoldier({0.0f, 0.0f, 0.0f});
    tw.Frames(1);
    s.enemy->FindTarget();
    EXPECT_FALSE(s.enemy->Target);  // the first request only registers the tag
    tw.Frames(10);
    // The helicopter is 25 away, so a reach of 20 misses it.
    s.enemy->DetectDistance = 20.0f;
    s.enemy->FindTarget();
    EXPECT_FALSE(s.enemy->Target);
    // No frame runs between the failed request and this one, so Rush alone makes the same 25 units
    // count as within reach.
    s.enemy->Rush = true;
    s.enemy->FindTarget();
    EXPECT_TRUE(s.enemy->Target);
}

class EnemyRocketTest : public EnemyFireTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(UseGameContent());
        // Set again once the content is loaded, so that the recording hooks are the ones in place
        // when the test body starts.
        WireFire();
    }
    void TearDown() override { RestoreContent(); }

    // Without gravity the rocket keeps the height it is given and flies straight along its
    // velocity.
    EnemyBullet& Rocket(const engine::Vector3& at, const engine::Vector3& velocity) {
        engine::GameObject& go = tw.Make("Rocket");
        go.transform().set_position(at);
        auto& body = go.AddComponent<engine::Rigidbody>();
        body.set_useGravity(false);
        go.AddComponent<engine::SphereCollider>().set_radius(0.2f);
        auto& rocket = go.AddComponent<EnemyBullet>();
        rocket.BodyHitFX = engine::TemplateRef("Prefabs/Effects/Explosion");
        rocket.rocketEnemyDamage = 5.0f;
        // One frame lets the new components start before the rocket is set moving, so the flight
        // begins from the given position.
        tw.Frames(1);
        body.set_velocity(velocity);
        return rocket;
    }
};

TEST_F(EnemyRocketTest, RocketHurtsTheHelicopterByTheRocketEnemysDamage) {
    auto s = MakeSoldier({0.0f, 0.0f, -5.0f});
    s.enemy->enemyType = EnemyType::RocketEnemy;
    // Differs from the 5 that Rocket() sets on the projectile, so the result shows which of the
    // two damages was used.
    s.enemy->shootDamage = 15.0f;
    Helicopter({0.0f, 10.0f, 30.0f});
    Rocket({0.0f, 10.0f, 0.0f}, {0.0f, 0.0f, 40.0f});
    // At 40 units a second the near face at z 27 is reached after about 0.67 s, or 40 frames. The
    // exact one-element list also proves that the hit counts once.
    tw.Frames(60);
    EXPECT_EQ(hurt, (std::vector<float>{15.0f}));
}

TEST_F(EnemyRocketTest, RocketStrikingAnythingElseFliesOn) {
    engine::GameObject& wall = tw.Make("Wall");
    wall.transform().set_position({0.0f, 10.0f, 30.0f});
    wall.AddComponent<engine::BoxCollider>().set_size({4.0f, 4.0f, 1.0f});
    auto& rocket = Rocket({0.0f, 10.0f, 0.0f}, {0.0f, 0.0f, 40.0f});
    // The Ref is tested before it is used, so a rocket destroyed by the wall fails the assertion
    // instead of being read after it is gone.
    engine::Ref<EnemyBullet> alive(&rocket);
    tw.Frames(60);
    EXPECT_TRUE(hurt.empty());
    ASSERT_TRUE(alive);
    EXPECT_TRUE(alive->gameObject().activeSelf());
}


// The rocket template from content, fired at the helicopter, shot down by the player's assault
// bullet on its way: it blows up once, counts for the assault rifle, and never reaches the player.
TEST_F(EnemyRocketTest, PlayersBulletShootsTheRocketTemplateDown) {
    mode = Behaviours::WeaponType::AssaultRifle;
    Helicopter({0.0f, 10.0f, 60.0f});
    engine::GameObject* go = engine::Instantiate(engine::TemplateRef("Prefabs/Bullets/EnemyRocket"), {0.0f, 10.0f, 0.0f},
                                                 engine::Quaternion::identity);
    ASSERT_NE(go, nullptr);
    auto* zone = go->GetComponent<Hit_Rocket>();
    ASSERT_NE(zone, nullptr);
    tw.Frames(1);
    go->GetComponent<engine::Rigidbody>()->set_velocity({0.0f, 0.0f, 40.0f});
    tw.Frames(10);
    // Ten frames at 40 units a second bring the rocket to about z 6.7, well short of the bullet
    // that starts at z 50 facing it.
    ASSERT_FALSE(zone->exploded());
    ASSERT_NE(engine::Instantiate(engine::TemplateRef("Prefabs/Bullets/AssaultBullet"), {0.0f, 10.0f, 50.0f},
                                  engine::Quaternion::LookRotation({0.0f, 0.0f, -1.0f})),
              nullptr);
    tw.Frames(10);
    EXPECT_TRUE(zone->exploded());
    EXPECT_EQ(Datas::PlayerData::AssaultExplosionShotCount(), 1);
    // Together with the earlier 20 frames this is 110 frames, in which an unharmed rocket would
    // have reached about z 73, beyond the helicopter at 60.
    tw.Frames(90);  // long past the helicopter
    EXPECT_TRUE(hurt.empty());
}
}  // namespace

namespace {

class EnemyShotListenerTest : public hf::test::BattleTest {};

TEST_F(EnemyShotListenerTest, EnemyListensOnceAndLeavesThePlayersShotEventWhenGone) {
    // The event is static and may already have subscribers, so the test compares with this count
    // instead of with zero.
    const std::size_t before = GunHanddle::ShootAction.size();
    auto s = MakeSoldier({0.0f, 0.0f, 0.0f});
    tw.Frames(1);
    s.enemy->GunActionChange();
    s.enemy->GunActionChange();  // aiming opened again
    EXPECT_EQ(GunHanddle::ShootAction.size(), before + 1);
    engine::Destroy(*s.root);
    // Destruction takes effect as the frame runs, so the count is read after it.
    tw.Frames(1);
    EXPECT_EQ(GunHanddle::ShootAction.size(), before);
}

}  // namespace
