// The head and body zones of an enemy: the damage they pass on, the head-shot money and counters
// per weapon mode, the hit marker, and armour that takes a hit instead of the enemy.
#include <gtest/gtest.h>

#include "core/data/PlayerData.h"
#include "gameplay/enemies/BattleFixture.h"

namespace {

using Behaviours::WeaponType;
using Datas::PlayerData;
using hf::test::BattleTest;

// Strikes the head and body zones of hand-built soldiers and reads what reaches the soldier's
// DamageManager, the money, the counters and the hit marker. Each test sets up its target, runs a
// frame and then calls OnHit directly with a hit point and a still bullet, so no flight or aiming
// is involved. The fixture's mode selects which head-shot counter and marker apply. For armour, a
// test hangs a piece under a zone, lists it there and sets bossHitState before the frame.
class EnemyZonesTest : public BattleTest {};

TEST_F(EnemyZonesTest, BodyPassesTruncatedDamageWithShotDistanceAndPush) {
    auto s = MakeSoldier({0.0f, 0.0f, 0.0f});
    tw.Frames(1);
    s.body->DamageMult = 1.5f;
    // The bullet stands at z = -20 and the hit point is at z = -0.25, which gives the distance of
    // 19.75 checked below.
    AsBullet& bullet = StillBullet(7, {0.0f, 1.0f, -20.0f});
    bullet.HitForce = 50;
    s.body->OnHit(HitOn(*s.body, {0.0f, 1.0f, -0.25f}), bullet);

    EXPECT_EQ(s.damage->hp, 90);  // 1.5 x 7 = 10.5, cut to 10
    EXPECT_NEAR(s.damage->distancedamage, 19.75f, 1e-4f);
    // The zone hands on its own object, so the receiver knows which part was struck.
    EXPECT_EQ(s.damage->hitobject.get(), &s.body->gameObject());
    // The push is the bullet's forward direction times its HitForce of 50.
    const engine::Vector3 push = bullet.transform().forward() * 50.0f;
    EXPECT_NEAR(s.damage->hitvelocity.z, push.z, 1e-4f);
    ASSERT_EQ(markers.size(), 1u);
    // A body hit shows its marker with 0.3, a head hit with 0.5 in the modes that show one.
    EXPECT_FLOAT_EQ(markers[0], 0.3f);
}

// Money, the counter of the weapon mode and the marker, for every weapon mode.
TEST_F(EnemyZonesTest, HeadShotCountsPerWeaponMode) {
    struct Case {
        WeaponType mode;
        // Null for the two cockpit modes, which must leave all four counters alone.
        int (*counter)();
        bool marker;
    };
    const Case cases[] = {
        {WeaponType::AssaultRifle, &PlayerData::AssaultHeadShotCount, true},
        {WeaponType::SniperRifle, &PlayerData::SniperHeadShotCount, true},
        {WeaponType::GrenadeLauncher, &PlayerData::GrenadeHeadShotCount, false},
        {WeaponType::MachineGun, &PlayerData::MachineHeadShotCount, false},
        {WeaponType::CockpitRocket, nullptr, false},
        {WeaponType::CockpitMachine, nullptr, true},
    };
    int expectedMoney = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        mode = c.mode;
        markers.clear();
        // The sum over the four counters catches a head shot booked under the wrong mode, which
        // the mode's own counter alone would not show.
        const int total = PlayerData::AssaultHeadShotCount() + PlayerData::SniperHeadShotCount() +
                          PlayerData::GrenadeHeadShotCount() + PlayerData::MachineHeadShotCount();
        const int before = c.counter ? c.counter() : 0;
        // A new soldier for each mode, because a head pays only once. The 1000 health keeps it
        // alive, so no kill adds to the results.
        auto s = MakeSoldier({0.0f, 0.0f, 0.0f}, 1000);
        tw.Frames(1);
        s.head->OnHit(HitOn(*s.head, {0.0f, 1.6f, -0.25f}), StillBullet(10));
        // Money carries over between the modes, so the expected sum grows with every case, also
        // for those without a counter or marker.
        expectedMoney += Hit_Head::kHeadShotMoney;
        EXPECT_EQ(money, expectedMoney);
        // The head triples the damage: 3 x 10 = 30.
        EXPECT_EQ(s.damage->hp, 1000 - 30);
        if (c.counter) {
            EXPECT_EQ(c.counter(), before + 1);
        }
        const int totalAfter = PlayerData::AssaultHeadShotCount() + PlayerData::SniperHeadShotCount() +
                               PlayerData::GrenadeHeadShotCount() + PlayerData::MachineHeadShotCount();
        EXPECT_EQ(totalAfter, total + (c.counter ? 1 : 0));
        EXPECT_EQ(markers.size(), c.marker ? 1u : 0u);
        if (c.marker) {
            EXPECT_FLOAT_EQ(markers[0], 0.5f);
        }
    }
}

TEST_F(EnemyZonesTest, HeadPaysOnceHoweverOftenHit) {
    auto s = MakeSoldier({0.0f, 0.0f, 0.0f});
    tw.Frames(1);
    // Every hit hurts, 100 - 3 x 30 = 10, but the money and the counter move only for the first.
    for (int i = 0; i < 3; ++i) s.head->OnHit(HitOn(*s.head, {0.0f, 1.6f, -0.25f}), StillBullet(10));
    EXPECT_EQ(money, 100);
    EXPECT_EQ(PlayerData::AssaultHeadShotCount(), 1);
    EXPECT_EQ(s.damage->hp, 10);
}

// In a level the soldiers sit under a spawner under the level: each zone hurts its own soldier,
// not the first one of the level nor nobody.
TEST_F(EnemyZonesTest, ZonesOfSoldiersInALevelHurtTheirOwnSoldier) {
    engine::GameObject& spawner = tw.Make("Spawner", level);
    auto first = MakeSoldier({0.0f, 0.0f, 0.0f});
    auto second = MakeSoldier({3.0f, 0.0f, 0.0f});
    // Both soldiers are moved under the spawner before the first frame, so the zones have to find
    // their soldier from within the level's hierarchy.
    first.root->transform().SetParent(&spawner.transform(), true);
    second.root->transform().SetParent(&spawner.transform(), true);
    tw.Frames(1);
    // The root must be the soldier itself, not the spawner or the level above it, which both
    // soldiers share.
    EXPECT_EQ(second.body->RootObject.get(), second.root);
    second.body->OnHit(HitOn(*second.body, {3.0f, 1.0f, -0.25f}), StillBullet(30));
    second.head->OnHit(HitOn(*second.head, {3.0f, 1.6f, -0.25f}), StillBullet(20));
    // 30 from the body and 60 from the head leave 10; the soldier stays alive, so both amounts can
    // be read from its health.
    EXPECT_EQ(second.damage->hp, 100 - 30 - 3 * 20);
    EXPECT_EQ(first.damage->hp, 100);
}

TEST_F(EnemyZonesTest, ArmourTakesTheFirstHitThenTheBodyIsDamaged) {
    auto s = MakeSoldier({0.0f, 0.0f, 0.0f});
    engine::GameObject& vest = tw.Make("Vest", &s.body->gameObject());
    // A kinematic body means that the vest is still fastened, which is what lets it take a hit.
    vest.AddComponent<engine::Rigidbody>().set_isKinematic(true);
    s.body->bossHitState = true;
    s.body->body.emplace_back(&vest);
    tw.Frames(1);

    s.body->OnHit(HitOn(*s.body, {0.0f, 1.0f, -0.25f}), StillBullet(10));
    EXPECT_EQ(s.damage->hp, 100);
    // The first hit uses the protection up: the flag drops and the vest is unparented and left to
    // physics, so the same hit repeated below costs 10.
    EXPECT_FALSE(s.body->bossHitState);
    EXPECT_EQ(vest.transform().parent(), nullptr);
    EXPECT_FALSE(vest.GetComponent<engine::Rigidbody>()->isKinematic());

    s.body->OnHit(HitOn(*s.body, {0.0f, 1.0f, -0.25f}), StillBullet(10));
    EXPECT_EQ(s.damage->hp, 90);
}

TEST_F(EnemyZonesTest, ArmourAlreadyGoneDoesNotShieldTheBody) {
    auto s = MakeSoldier({0.0f, 0.0f, 0.0f});
    engine::GameObject& vest = tw.Make("Vest", &s.body->gameObject());
    vest.AddComponent<engine::Rigidbody>().set_isKinematic(false);  // knocked loose earlier
    // The flag still claims armour although the vest is already loose; the state of the piece
    // decides, so the body is hurt.
    s.body->bossHitState = true;
    s.body->body.emplace_back(&vest);
    tw.Frames(1);

    s.body->OnHit(HitOn(*s.body, {0.0f, 1.0f, -0.25f}), StillBullet(10));
    EXPECT_EQ(s.damage->hp, 90);
    // The loose vest is also struck off the list, so it is not considered again.
    EXPECT_TRUE(s.body->body.empty());
}

TEST_F(EnemyZonesTest, HelmetShotOffStillPaysTheHeadShot) {
    mode = WeaponType::SniperRifle;
    auto s = MakeSoldier({0.0f, 0.0f, 0.0f});
    engine::GameObject& helmet = tw.Make("Helmet", &s.head->gameObject());
    helmet.AddComponent<engine::Rigidbody>().set_isKinematic(true);
    s.head->bossHitState = true;
    s.head->helmets.emplace_back(&helmet);
    tw.Frames(1);

    s.head->OnHit(HitOn(*s.head, {0.0f, 1.6f, -0.25f}), StillBullet(10));
    // Without the helmet this shot would cost 30 health. Here only the damage is held back; the
    // money and the sniper counter go on as usual.
    EXPECT_EQ(s.damage->hp, 100);
    EXPECT_EQ(money, 100);
    EXPECT_EQ(PlayerData::SniperHeadShotCount(), 1);
    EXPECT_TRUE(s.head->helmets.empty());
    EXPECT_FALSE(helmet.GetComponent<engine::Rigidbody>()->isKinematic());
}

TEST_F(EnemyZonesTest, ZoneWithoutDamageComponentDealsAndCountsNothing) {
    engine::GameObject& post = tw.Make("Post");
    // A head zone on a post that has no DamageManager: OnHit must get through without one, and
    // pay, count and mark nothing.
    auto& zone = Bone<Hit_Head>(post, "Head", {0.0f, 1.0f, 0.0f});
    tw.Frames(1);
    zone.OnHit(HitOn(zone, {0.0f, 1.0f, -0.25f}), StillBullet(10));
    EXPECT_EQ(money, 0);
    EXPECT_EQ(PlayerData::AssaultHeadShotCount(), 0);
    EXPECT_TRUE(markers.empty());
}

}  // namespace
