// Bullets in flight: what a sweep hits and what ends a bullet, the kill cam's view of a shot,
// the ally rule, the grenade's area damage, and one flight speed at every frame rate.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Content.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "core/startup/GameTypes.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/bullets/AsEnvironment.h"
#include "gameplay/bullets/AsSniperManager.h"
#include "gameplay/enemies/BattleFixture.h"
#include "gameplay/killcam/AsActionCamera.h"
#include "gameplay/killcam/AsActionPreset.h"

namespace {

using hf::test::BattleTest;

// A preset that writes down what the bullet told it, and the struck enemy's health at the time.
class RecordingPreset : public AsActionPreset {
public:
    std::vector<std::string> calls;
    int hpAtImpact = -1;
    void Shoot(engine::GameObject& bullet) override {
        calls.push_back("Shoot");
        AsActionPreset::Shoot(bullet);
    }
    void FirstDetected(AsBullet& b, AsBulletHiter& t, const engine::Vector3& p) override {
        calls.push_back("FirstDetected");
        AsActionPreset::FirstDetected(b, t, p);
    }
    void TargetDetected(AsBullet& b, AsBulletHiter& t, const engine::Vector3& p) override {
        calls.push_back("TargetDetected");
        AsActionPreset::TargetDetected(b, t, p);
    }
    void TargetHited(AsBullet& b, AsBulletHiter& t, const engine::Vector3& p) override {
        calls.push_back("TargetHited");
        if (auto* damage = t.RootObject ? t.RootObject->GetComponent<DamageManager>() : nullptr) hpAtImpact = damage->hp;
        AsActionPreset::TargetHited(b, t, p);
    }
    void OnBulletDestroy() override {
        calls.push_back("OnBulletDestroy");
        AsActionPreset::OnBulletDestroy();
    }
};

class BulletFlightTest : public BattleTest {
protected:
    // A bullet of TYPE at FROM flying along +z at SPEED; it starts on the next frame.
    engine::Ref<AsBullet> Fire(BulletType type, const engine::Vector3& from, float speed = 790.0f) {
        engine::GameObject& go = tw.Make("Bullet");
        go.SetActive(false);
        go.transform().set_position(from);
        auto& body = go.AddComponent<engine::Rigidbody>();
        body.set_useGravity(false);
        go.AddComponent<engine::SphereCollider>().set_radius(0.05f);
        auto& bullet = go.AddComponent<AsBullet>();
        bullet.bulletType = type;
        bullet.DamageParameter = 1;
        bullet.MuzzleVelocity = speed;
        bullet.explosionRadius = 3;
        go.SetActive(true);
        return &bullet;
    }
    engine::GameObject& Wall(const engine::Vector3& at, const std::string& tag = "Untagged") {
        engine::GameObject& wall = tw.Make("Wall");
        wall.set_tag(tag);
        wall.transform().set_position(at);
        wall.AddComponent<engine::BoxCollider>().set_size({4.0f, 4.0f, 0.5f});
        return wall;
    }
    // A kill cam whose sniper and grenade lists hold recording presets.
    std::vector<RecordingPreset*> KillCam() {
        engine::GameObject& go = tw.Make("KillCam");
        auto& cam = go.AddComponent<AsActionCamera>();
        std::vector<RecordingPreset*> presets;
        for (int i = 0; i < 3; ++i) {
            presets.push_back(&tw.Make("Preset" + std::to_string(i), &go).AddComponent<RecordingPreset>());
            cam.ActionPresets_SniperCam.emplace_back(presets.back());
        }
        cam.ActionPresets_GrenadeCam.emplace_back(presets[0]);
        tw.Frames(1);
        return presets;
    }
    void Seconds(float s) { tw.Frames(static_cast<int>(s * 60.0f + 0.5f)); }
};

TEST_F(BulletFlightTest, PlainWallLetsAnAssaultBulletThroughAShootingObjectStopsIt) {
    Wall({0.0f, 1.0f, 30.0f});
    auto through = Fire(BulletType::AssaultBullet, {0.0f, 1.0f, 0.0f});
    Seconds(0.2f);
    ASSERT_TRUE(through);
    EXPECT_GT(through->transform().position().z, 100.0f);
    EXPECT_TRUE(through->hited);

    Wall({30.0f, 1.0f, 30.0f}, "ShootingObject");
    auto stopped = Fire(BulletType::AssaultBullet, {30.0f, 1.0f, 0.0f});
    Seconds(0.2f);
    EXPECT_FALSE(stopped);
}

TEST_F(BulletFlightTest, BulletLivesItsLifetime) {
    auto bullet = Fire(BulletType::AssaultBullet, {0.0f, 1.0f, 0.0f});
    Seconds(2.9f);
    EXPECT_TRUE(bullet);
    Seconds(0.2f);
    EXPECT_FALSE(bullet);
}

TEST_F(BulletFlightTest, HitOnAnEnemyEndsTheBulletAndSparesWhatIsBehind) {
    auto front = MakeSoldier({0.0f, 0.0f, 40.0f});
    auto behind = MakeSoldier({0.0f, 0.0f, 40.6f});
    auto bullet = Fire(BulletType::AssaultBullet, {0.0f, 1.0f, 0.0f});
    Seconds(0.2f);
    EXPECT_FALSE(bullet);
    EXPECT_EQ(front.damage->hp, 100 - 70);  // the player's gun damage x 1
    EXPECT_EQ(behind.damage->hp, 100);
    EXPECT_NEAR(front.damage->distancedamage, 40.0f, 0.5f);
}

TEST_F(BulletFlightTest, SlowBulletSweepsBackButNotBehindTheMuzzle) {
    Wall({0.0f, 1.0f, -5.0f}, "ShootingObject");  // behind the muzzle, inside a 100 m back sweep
    auto bullet = Fire(BulletType::AssaultBullet, {0.0f, 1.0f, 0.0f}, 20.0f);
    Seconds(0.5f);
    ASSERT_TRUE(bullet);
    EXPECT_FALSE(bullet->hited);
    EXPECT_TRUE(bullet->hittedList.empty());
}

TEST_F(BulletFlightTest, SlowBulletHitsAColliderOnlyOnce) {
    Wall({0.0f, 1.0f, 20.0f});
    auto bullet = Fire(BulletType::AssaultBullet, {0.0f, 1.0f, 0.0f}, 20.0f);
    Seconds(2.0f);  // 40 m: every later sweep reaches 100 m back over the wall
    ASSERT_TRUE(bullet);
    EXPECT_EQ(bullet->hittedList.size(), 1u);
}

TEST_F(BulletFlightTest, ImpactOfTheFirstSweepNeverReachesTheKillCam) {
    mode = Behaviours::WeaponType::SniperRifle;
    auto presets = KillCam();
    auto near = MakeSoldier({0.0f, 0.0f, 10.0f});
    MakeSoldier({50.0f, 0.0f, 0.0f});  // two live enemies: an ordinary sniper preset
    Fire(BulletType::SniperBullet, {0.0f, 1.0f, 0.0f});
    Seconds(0.2f);
    EXPECT_EQ(near.damage->hp, 30);
    EXPECT_EQ(presets[2]->calls, (std::vector<std::string>{"Shoot", "OnBulletDestroy"}));
}

TEST_F(BulletFlightTest, KillCamHearsOfTheImpactBeforeTheZoneDealsDamage) {
    mode = Behaviours::WeaponType::SniperRifle;
    auto presets = KillCam();
    auto far = MakeSoldier({0.0f, 0.0f, 60.0f});
    MakeSoldier({50.0f, 0.0f, 0.0f});
    Fire(BulletType::SniperBullet, {0.0f, 1.0f, 0.0f});
    Seconds(0.3f);
    EXPECT_EQ(presets[2]->calls,
              (std::vector<std::string>{"Shoot", "FirstDetected", "TargetDetected", "TargetHited", "OnBulletDestroy"}));
    EXPECT_EQ(presets[2]->hpAtImpact, 100);
    EXPECT_EQ(far.damage->hp, 30);
}

TEST_F(BulletFlightTest, AllyHitLosesTheLevelASecondLater) {
    Wall({0.0f, 1.0f, 30.0f}, "Ally");
    auto bullet = Fire(BulletType::AssaultBullet, {0.0f, 1.0f, 0.0f});
    Seconds(0.2f);
    ASSERT_TRUE(bullet);
    EXPECT_EQ(bullet->Damage, 1);
    EXPECT_TRUE(results.empty());
    Seconds(1.0f);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].won);
    EXPECT_EQ(results[0].reason, "allytagcheckAsBullet");
}

TEST_F(BulletFlightTest, AllyDefeatDiesWithADisposedLevel) {
    Wall({0.0f, 1.0f, 30.0f}, "Ally");
    Fire(BulletType::AssaultBullet, {0.0f, 1.0f, 0.0f});
    Seconds(0.2f);
    engine::Destroy(*level);
    level = nullptr;
    Seconds(1.5f);
    EXPECT_TRUE(results.empty());
}

TEST_F(BulletFlightTest, GrenadeDamagesThroughTheZoneAndAgainByItsBlast) {
    mode = Behaviours::WeaponType::GrenadeLauncher;
    auto s = MakeSoldier({0.0f, 0.0f, 40.0f}, 1000);
    auto grenade = Fire(BulletType::GrenadeBullet, {0.0f, 1.0f, 0.0f});
    Seconds(0.2f);
    EXPECT_EQ(s.damage->hp, 1000 - 70 - 6 * 70);
    EXPECT_TRUE(grenade);  // a grenade is not ended by its impact
    EXPECT_TRUE(grenade->rayShootControl);
    EXPECT_EQ(s.root->transform().parent(), &level->transform());
    EXPECT_FALSE(s.root->GetComponent<engine::Rigidbody>()->isKinematic());
}

TEST_F(BulletFlightTest, GrenadeArcIsPredictedOntoItsTargetForTheKillCam) {
    mode = Behaviours::WeaponType::GrenadeLauncher;
    auto presets = KillCam();
    auto s = MakeSoldier({0.0f, 0.0f, 30.0f}, 1000);
    engine::GameObject& go = tw.Make("Grenade");
    go.SetActive(false);
    go.transform().set_position({0.0f, 1.0f, 0.0f});
    // Aimed a little high: gravity brings the arc down through the soldier's body.
    go.transform().set_rotation(engine::Quaternion::Euler(-2.2f, 0.0f, 0.0f));
    go.AddComponent<engine::Rigidbody>().set_useGravity(true);
    auto& grenade = go.AddComponent<AsBullet>();
    grenade.bulletType = BulletType::GrenadeBullet;
    grenade.DamageParameter = 1;
    grenade.MuzzleVelocity = 60.0f;
    grenade.explosionRadius = 3;
    go.SetActive(true);
    tw.Frames(60);
    ASSERT_GE(presets[0]->calls.size(), 3u);
    EXPECT_EQ(presets[0]->calls[1], "FirstDetected");  // the predicted arc met the soldier
    EXPECT_EQ(presets[0]->calls.back(), "TargetHited");
    EXPECT_EQ(s.damage->hp, 1000 - 70 - 6 * 70);
}

TEST_F(BulletFlightTest, SceneWindPushesABulletSideways) {
    engine::GameObject& kit = tw.Make("SniperKit");
    kit.AddComponent<AsEnvironment>().WindSpeed = {20.0f, 0.0f, 0.0f};
    kit.AddComponent<AsSniperManager>();
    auto bullet = Fire(BulletType::AssaultBullet, {0.0f, 1.0f, 0.0f}, 100.0f);
    Seconds(1.0f);
    ASSERT_TRUE(bullet);
    EXPECT_FLOAT_EQ(bullet->WindSpeed.x, 20.0f);
    EXPECT_NEAR(bullet->transform().position().x, 10.0f, 1.5f);  // half of 20 m/s² over one second
}

TEST(BulletSpeedTest, OneShotFliesTheSameAtEveryFrameRate) {
    std::vector<float> reached;
    for (int fps : {30, 60, 120}) {
        hf::test::TestWorld tw(1.0f / static_cast<float>(fps));
        auto store = engine::PreferencesStore::OpenInMemory();
        engine::PlayerPrefs::Use(store.get());
        engine::GameObject& go = tw.Make("Bullet");
        go.SetActive(false);
        go.AddComponent<engine::Rigidbody>().set_useGravity(false);
        auto& bullet = go.AddComponent<AsBullet>();
        go.SetActive(true);
        engine::Ref<AsBullet> alive(&bullet);
        tw.Frames(fps / 2);  // half a second
        reached.push_back(alive ? alive->transform().position().z : -1.0f);
        engine::PlayerPrefs::Use(nullptr);
    }
    const float expected = 790.0f * 62.0f / 60.0f * 0.5f;
    for (float z : reached) EXPECT_NEAR(z, expected, expected * 0.05f);
}

// Thin walls along the path, some on the ends of a physics step's 16.3 m of flight, one beside it
// and one behind the muzzle: at every frame rate the sweeps see each wall on the path once and
// nothing else.
TEST(BulletSpeedTest, SweepsCoverEveryMetreFlownAtEveryFrameRate) {
    const float onPath[] = {3.0f, 16.3f, 20.0f, 32.6f, 48.9f, 61.0f, 81.5f, 97.8f};
    for (int fps : {30, 60, 120}) {
        SCOPED_TRACE(fps);
        hf::test::TestWorld tw(1.0f / static_cast<float>(fps));
        auto store = engine::PreferencesStore::OpenInMemory();
        engine::PlayerPrefs::Use(store.get());
        auto wall = [&](const engine::Vector3& at, const engine::Vector3& size) {
            engine::GameObject& w = tw.Make("Wall");
            w.transform().set_position(at);
            w.AddComponent<engine::BoxCollider>().set_size(size);
            return &w;
        };
        std::vector<engine::GameObject*> expected;
        for (float z : onPath) expected.push_back(wall({0.0f, 0.0f, z}, {4.0f, 4.0f, 0.1f}));
        wall({3.0f, 0.0f, 40.0f}, {1.0f, 4.0f, 0.1f});
        wall({0.0f, 0.0f, -5.0f}, {4.0f, 4.0f, 0.1f});
        engine::GameObject& go = tw.Make("Bullet");
        go.SetActive(false);
        go.AddComponent<engine::Rigidbody>().set_useGravity(false);
        auto& bullet = go.AddComponent<AsBullet>();
        bullet.FirstRaylength = 1.0f;  // set again at creation: the first sweep stays 15 m
        go.SetActive(true);
        engine::Ref<AsBullet> alive(&bullet);
        tw.Frames(fps / 5);  // past 130 m
        ASSERT_TRUE(alive);
        ASSERT_GT(alive->transform().position().z, 110.0f);
        std::vector<engine::GameObject*> seen;
        for (const auto& collider : alive->hittedList) seen.push_back(collider ? &collider->gameObject() : nullptr);
        EXPECT_EQ(seen, expected);
        engine::PlayerPrefs::Use(nullptr);
    }
}

}  // namespace

namespace content_bullets {

// The bullet templates of every weapon, fired from content at a soldier.
class BulletTemplateTest : public hf::test::BattleTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(UseGameContent());
    }
    void TearDown() override { RestoreContent(); }
};

TEST_F(BulletTemplateTest, EveryWeaponsBulletDealsItsDamage) {
    struct Case {
        const char* path;
        int damage;  // the player's gun damage (70) x the template's multiplier, and 6 x that by a blast
    };
    const Case cases[] = {
        {"Prefabs/Bullets/AssaultBullet", 70},   {"Prefabs/Bullets/MachineGunBullet", 70},
        {"Prefabs/Bullets/CockpitGunBullet", 70}, {"Prefabs/Bullets/SniperBullet", 140},
        {"Prefabs/Bullets/GrenadeBullet", 490},  {"Prefabs/Bullets/CockpitRocket", 980},
    };
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto s = MakeSoldier({x, 0.0f, 12.0f}, 10000);
        engine::GameObject* shot = engine::Instantiate(engine::TemplateRef(c.path), {x, 1.05f, 0.0f},
                                                       engine::Quaternion::identity);
        ASSERT_NE(shot, nullptr);
        tw.Frames(30);
        EXPECT_EQ(s.damage->hp, 10000 - c.damage);
        x += 20.0f;
    }
}

// A grenade that strikes within its first sweep: the blast shows where it struck, not at the
// muzzle, and the enemy's bones stay on the enemy for its dead body to replace.
TEST_F(BulletTemplateTest, CloseGrenadeBlastShowsAtTheImpactAndLeavesTheBonesOnTheEnemy) {
    auto s = MakeSoldier({0.0f, 0.0f, 10.0f}, 10000);
    ASSERT_NE(engine::Instantiate(engine::TemplateRef("Prefabs/Bullets/GrenadeBullet"), {0.0f, 1.05f, 0.0f},
                                  engine::Quaternion::identity),
              nullptr);
    tw.Frames(2);
    EXPECT_EQ(s.damage->hp, 10000 - 490);
    engine::ParticleSystem* blast = nullptr;
    for (auto* ps : world.FindObjectsOfType<engine::ParticleSystem>()) {
        if (ps->gameObject().name().rfind("Explosion", 0) == 0) blast = ps;
    }
    ASSERT_NE(blast, nullptr);
    EXPECT_NEAR(blast->transform().position().z, 9.75f, 0.5f);
    EXPECT_EQ(s.body->transform().parent(), &s.root->transform());
    EXPECT_TRUE(s.body->gameObject().GetComponent<engine::Rigidbody>()->isKinematic());
}

}  // namespace content_bullets
