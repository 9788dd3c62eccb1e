// Explosive props: health bands on the outline, the blast (push, enemy damage, the explosion
// count), the once-per-prop bang and money, groups that go off at their last member, and the
// clean-up that takes debris but never a live enemy.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/data/PlayerData.h"
#include "core/startup/GameTypes.h"
#include "core/ui/UIModule.h"
#include "engine/data/Content.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "engine/render/Outline.h"
#include "gameplay/enemies/BattleFixture.h"
#include "gameplay/killcam/AsActionCamera.h"
#include "gameplay/props/ExplosionMine.h"
#include "gameplay/props/ExplosionMulti.h"
#include "gameplay/props/ExplosionObjects.h"
#include "progression/results/VictoryModel.h"
#include "progression/results/VictoryView.h"
#include "progression/results/VictoryViewModel.h"

using Datas::PlayerData;
using Miscellaneous::ExplosionMulti;
using Miscellaneous::ExplosionObjects;

namespace {

// Adds a victory screen to the battle world, because the money for an explosion is read back from
// that screen's model. The props and the UI module keep static state that outlives a test's world,
// so it is cleared around each test.
class ExplosionObjectsTest : public hf::test::BattleTest {
protected:
    void SetUp() override {
        // A fatal assertion inside a helper returns from that helper alone; the macro makes SetUp
        // stop as well.
        ASSERT_NO_FATAL_FAILURE(UseGameContent());
        Kalmora::Core::UIModule::ResetForTests();
        auto& module = tw.Make("UI").AddComponent<Kalmora::Core::UIModule>();
        engine::GameObject& screen = tw.Make("Victory");
        auto& view = screen.AddComponent<Views::VictoryView>();
        view.contentRoot = &tw.Make("Content", &screen);
        victory = &screen.AddComponent<ViewModels::VictoryViewModel>();
        victory->view = &view;
        module.viewModels.emplace_back(victory);
        // The view, its content root and the view model are joined and listed in the module before
        // this call, and the tests read the model only after it.
        ASSERT_TRUE(module.InitializeModule());
        // Sniper is the default mode here, which is why most tests read the sniper explosion
        // count.
        mode = Behaviours::WeaponType::SniperRifle;
    }
    void TearDown() override {
        ExplosionObjects::explosionObjects.reset();
        Kalmora::Core::UIModule::ResetForTests();
        RestoreContent();
    }

    // A barrel at POSITION: a kinematic body with a solid collider, an orange outline, HEALTH,
    // and a blast of RADIUS and POWER.
    ExplosionObjects& Barrel(const std::string& name, const engine::Vector3& position, float health = 100.0f,
                             float radius = 3.0f, float power = 50.0f) {
        engine::GameObject& go = tw.Make(name);
        go.transform().set_position(position);
        auto& body = go.AddComponent<engine::Rigidbody>();
        // The body starts kinematic, so a later non-kinematic reading shows that a blast has
        // thrown the prop.
        body.set_isKinematic(true);
        go.AddComponent<engine::BoxCollider>();
        go.AddComponent<engine::Outline>();
        auto& prop = go.AddComponent<ExplosionObjects>();
        prop.health = health;
        prop.radius = radius;
        prop.radiusexp = radius * 2.0f;
        prop.explosionPower = power;
        prop.explosionEffects = {engine::TemplateRef("Prefabs/Effects/Explosion")};
        return prop;
    }
    // A loose crate: debris that a blast throws.
    engine::GameObject& Crate(const engine::Vector3& position) {
        engine::GameObject& go = tw.Make("Crate");
        go.transform().set_position(position);
        // Kinematic like the barrels, so the tests can tell a thrown crate from an untouched one.
        go.AddComponent<engine::Rigidbody>().set_isKinematic(true);
        go.AddComponent<engine::BoxCollider>();
        return go;
    }
    // Calls the hit handler directly with no bullet in flight, so the damage and any blast are
    // done when this returns and need no frame in between.
    void Shoot(ExplosionObjects& prop, int damage) { prop.OnHit(HitOn(prop, prop.transform().position()), StillBullet(damage)); }
    int ExMoney() const { return victory->Model()->ExMoney.Value(); }
    // Adding 0.5 rounds to the nearest frame. 5.1 s is 306 frames, but the float product may land
    // just below 306 and plain truncation would then lose a frame.
    void Seconds(float s) { tw.Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    // Not owned: the component belongs to the screen object in the test world.
    ViewModels::VictoryViewModel* victory = nullptr;
};

// Traces one barrel of 100 health through 50, 30 and -10. Each result is read straight after its
// shot, without a frame between, so the outline must be recoloured inside the hit itself.
TEST_F(ExplosionObjectsTest, OutlineShowsHealthBandsAndTheLastShotExplodes) {
    auto& tank = Barrel("FuelTank", {0.0f, 0.0f, 10.0f});
    tw.Frames(1);
    auto* outline = tank.GetComponent<engine::Outline>();
    EXPECT_EQ(outline->color(), ExplosionObjects::kIntactColour);
    EXPECT_EQ(ExplosionObjects::explosionObjects.get(), &tank);

    // 50 of 100 is left, above a third, so the healthy colour replaces the intact one.
    Shoot(tank, 50);
    EXPECT_EQ(outline->color(), DamageManager::kHealthyColour);
    Shoot(tank, 20);  // 30 left, below a third
    EXPECT_EQ(outline->color(), DamageManager::kWoundedColour);
    EXPECT_FALSE(tank.exploded());

    // 40 damage on the remaining 30 takes health below zero and sets off the blast.
    Shoot(tank, 40);
    EXPECT_TRUE(tank.exploded());
    EXPECT_FALSE(outline->enabled());
    EXPECT_EQ(PlayerData::SniperExplosionShotCount(), 1);
    EXPECT_EQ(ExMoney(), ExplosionObjects::kExplosionMoney);  // its own body was in the blast
    ASSERT_TRUE(tank.explosionFX);
    // The effect has no parent, so it does not depend on the barrel that made it.
    EXPECT_EQ(tank.explosionFX->transform().parent(), nullptr);
    EXPECT_EQ(tank.explosionPos, engine::Vector3(0.0f, 0.0f, 10.0f));
}

TEST_F(ExplosionObjectsTest, ExplodedPropNeverBlastsOrCountsAgain) {
    auto& tank = Barrel("FuelTank", {0.0f, 0.0f, 10.0f});
    tw.Frames(1);
    Shoot(tank, 100);
    // Held separately because the prop drops its own reference when the effect returns to the
    // pool.
    engine::Ref<engine::GameObject> fx = tank.explosionFX;
    engine::GameObject& crate = Crate({1.0f, 0.0f, 10.0f});  // arrives after the first blast
    Shoot(tank, 100);
    tank.Explode();  // a bomb enemy's death reaching the same prop
    EXPECT_EQ(PlayerData::SniperExplosionShotCount(), 1);
    EXPECT_EQ(ExMoney(), ExplosionObjects::kExplosionMoney);
    // The crate stands 1 unit away, well inside the radius of 3, so a second blast would have
    // freed its body.
    EXPECT_TRUE(crate.GetComponent<engine::Rigidbody>()->isKinematic());

    // The effect goes back to the pool after 5 s and the prop after 6 s; the pool's effect is not
    // taken back a second time when the prop goes.
    Seconds(5.1f);
    ASSERT_TRUE(fx);
    // The effect still exists but is inactive: it was pooled, not destroyed.
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_FALSE(tank.explosionFX);
    engine::Ref<ExplosionObjects> alive(&tank);
    // This brings the total to 6.1 s, just past the prop's removal. The Ref turns false once its
    // object is destroyed, so it can be tested where a raw pointer would dangle.
    Seconds(1.0f);
    EXPECT_FALSE(alive);
}

// The barrels stand 2 units apart. The first one's radius of 3 reaches the second but not the
// third, 4 units off; the third's radius of 2.5 reaches back to the second only.
TEST_F(ExplosionObjectsTest, ChainBlastBangsAndPaysEachPropOnce) {
    auto& first = Barrel("BarrelA", {0.0f, 0.0f, 10.0f});
    auto& second = Barrel("BarrelB", {2.0f, 0.0f, 10.0f});
    auto& third = Barrel("BarrelC", {4.0f, 0.0f, 10.0f}, 100.0f, 2.5f);
    tw.Frames(1);

    Shoot(first, 100);
    EXPECT_TRUE(second.bomb);  // banged and paid...
    EXPECT_FALSE(second.exploded());  // ...but thrown, not blasting itself
    EXPECT_FALSE(second.GetComponent<engine::Rigidbody>()->isKinematic());
    // A thrown barrel is moved under the level object.
    EXPECT_EQ(second.transform().parent(), &level->transform());
    EXPECT_FALSE(third.bomb);
    EXPECT_EQ(ExMoney(), 2 * ExplosionObjects::kExplosionMoney);

    Shoot(third, 100);  // its blast reaches the thrown barrel again
    // Only the third barrel adds money here; the second was paid in the first blast, and its bomb
    // flag stops a second payment.
    EXPECT_EQ(ExMoney(), 3 * ExplosionObjects::kExplosionMoney);
    // The count rises for the two barrels that blasted themselves, not for the one that was
    // thrown.
    EXPECT_EQ(PlayerData::SniperExplosionShotCount(), 2);
}

TEST_F(ExplosionObjectsTest, GroupGoesOffAtItsLastMemberOnce) {
    auto& cam = tw.Make("KillCam").AddComponent<AsActionCamera>();
    // Five presets make 0 to 4 the valid range for the index checked below.
    for (int i = 0; i < 5; ++i) cam.ActionPresets_SniperCam.emplace_back();
    auto& group = tw.Make("Group").AddComponent<ExplosionMulti>();
    // Far apart, so no blast reaches another member.
    auto& a = Barrel("A", {0.0f, 0.0f, 10.0f}, 500.0f, 1.0f);
    auto& b = Barrel("B", {10.0f, 0.0f, 10.0f}, 500.0f, 1.0f);
    auto& c = Barrel("C", {20.0f, 0.0f, 10.0f}, 500.0f, 1.0f);
    auto& loner = Barrel("Loner", {30.0f, 0.0f, 10.0f}, 100.0f, 1.0f);
    // The list is filled before the first frame, and after that frame the loner must still have no
    // group.
    group.expList = {&a.gameObject(), &b.gameObject(), &c.gameObject()};
    tw.Frames(1);
    EXPECT_FALSE(loner.explosionMulti);

    // Starts on a preset other than the expected 1, so the change made by the hit can be seen.
    cam.PresetIndex = 4;
    Shoot(a, 10);
    EXPECT_EQ(cam.PresetIndex, 1);
    Shoot(a, 10);  // a second hit on the same member counts nothing
    // Three members less one: the repeated hit on the same barrel did not remove another entry.
    EXPECT_EQ(group.expList.size(), 2u);
    Shoot(b, 10);
    // The second member may select any preset, so only the range is checked.
    EXPECT_GE(cam.PresetIndex, 0);
    EXPECT_LT(cam.PresetIndex, 5);
    // With 500 health each and at most 20 damage taken, no member could have gone off by its own
    // health.
    EXPECT_FALSE(a.exploded() || b.exploded() || c.exploded());

    // 10 damage leaves this barrel 490 health, so its blast comes from being the group's last
    // member.
    Shoot(c, 10);
    EXPECT_TRUE(c.exploded());
    EXPECT_EQ(PlayerData::SniperExplosionShotCount(), 1);
    // Members counted earlier are shot again to show that a finished group does not fire twice.
    Shoot(a, 10);
    Shoot(b, 10);
    EXPECT_FALSE(a.exploded() || b.exploded());
    EXPECT_EQ(PlayerData::SniperExplosionShotCount(), 1);

    // A lone prop in a level with a group explodes by its own health.
    Shoot(loner, 100);
    EXPECT_TRUE(loner.exploded());
    EXPECT_EQ(PlayerData::SniperExplosionShotCount(), 2);
}

TEST_F(ExplosionObjectsTest, GroupGoesOffWhenAMemberWasTakenByAnotherBlast) {
    auto& group = tw.Make("Group").AddComponent<ExplosionMulti>();
    auto& a = Barrel("A", {0.0f, 0.0f, 10.0f}, 500.0f, 1.0f);
    auto& b = Barrel("B", {10.0f, 0.0f, 10.0f}, 500.0f, 1.0f);
    group.expList = {&a.gameObject(), &b.gameObject()};
    tw.Frames(1);
    engine::Destroy(b.gameObject());
    // Lets the destruction take effect, so the group's list now holds a member that no longer
    // exists.
    tw.Frames(1);
    // The barrel has 500 health, so going off at 10 damage proves that the group does not wait for
    // the dead member.
    Shoot(a, 10);
    EXPECT_TRUE(a.exploded());
}

// The weak soldier, the strong soldier and the crate are each 1 unit from the barrel, inside its
// radius of 3, while the third soldier is 30 units away.
TEST_F(ExplosionObjectsTest, BlastKillsWeakEnemiesAndCleansUpDebrisButNotLiveEnemies) {
    auto weak = MakeSoldier({1.0f, 0.0f, 10.0f}, 100);
    auto strong = MakeSoldier({-1.0f, 0.0f, 10.0f}, 500);
    auto other = MakeSoldier({0.0f, 0.0f, 40.0f}, 100);  // keeps the group open
    engine::GameObject& crate = Crate({0.0f, 0.0f, 11.0f});
    auto& tank = Barrel("FuelTank", {0.0f, 0.0f, 10.0f}, 100.0f, 3.0f, 50.0f);
    tw.Frames(1);
    // Taken before the blast, because the raw pointers cannot show later whether their objects
    // were destroyed.
    engine::Ref<engine::GameObject> weakRef(weak.root), strongRef(strong.root), crateRef(&crate);

    Shoot(tank, 100);
    EXPECT_FALSE(crate.GetComponent<engine::Rigidbody>()->isKinematic());
    // Twice the power of 50 is 100 damage, leaving 400 of 500; the same 100 is exactly the weak
    // soldier's health.
    EXPECT_EQ(strong.damage->hp, 400);
    // The strong enemy keeps its bones, so it can still be shot.
    EXPECT_EQ(strong.head->transform().parent(), &strong.root->transform());
    tw.Frames(2);
    EXPECT_LE(weak.damage->hp, 0);  // 2 x 50 damage kills on the next physics step
    EXPECT_FALSE(weak.root->activeSelf());

    // Long enough for the clean-up, which removes the crate and the dead soldier but must pass
    // over the living one that stood in the same blast.
    Seconds(10.5f);
    EXPECT_FALSE(crateRef);
    EXPECT_FALSE(weakRef);
    ASSERT_TRUE(strongRef);
    // Three soldiers were made and one died.
    EXPECT_EQ(Manager().enemyList.size(), 2u);  // the strong one and the far one
    (void)other;
}

TEST_F(ExplosionObjectsTest, DelayedShowHoldsTheReturnAndTheVictory) {
    auto& cam = tw.Make("KillCam").AddComponent<AsActionCamera>();
    auto& tank = Barrel("FuelTank", {0.0f, 0.0f, 10.0f});
    tank.delayShow = true;
    tw.Frames(1);
    // Set after the frame, so that nothing but the shot can change it; the blast then raises it
    // from 1 to 2.
    Manager().delayCounter = 1.0f;
    Shoot(tank, 100);
    EXPECT_TRUE(cam.showVictory);
    EXPECT_FLOAT_EQ(Manager().delayCounter, 2.0f);
}

// Each mode has its own counter, and a mode outside the four must add to none of them.
TEST_F(ExplosionObjectsTest, ExplosionCountFollowsTheWeaponMode) {
    using Behaviours::WeaponType;
    // Pairs a weapon mode with the static getter of the counter it should raise.
    struct Case {
        WeaponType mode;
        int (*count)();
    };
    const Case cases[] = {
        {WeaponType::AssaultRifle, &PlayerData::AssaultExplosionShotCount},
        {WeaponType::SniperRifle, &PlayerData::SniperExplosionShotCount},
        {WeaponType::GrenadeLauncher, &PlayerData::GrenadeExplosionShotCount},
        {WeaponType::MachineGun, &PlayerData::MachineExplosionShotCount},
    };
    float x = 0.0f;
    for (const Case& c : cases) {
        mode = c.mode;
        // Moves 20 units along for each barrel, at x = 20, 40, 60 and 80, so a radius of 1 never
        // reaches a neighbour. 10 damage on 10 health reaches exactly zero, which already
        // explodes.
        auto& prop = Barrel("Barrel", {x += 20.0f, 0.0f, 10.0f}, 10.0f, 1.0f);
        tw.Frames(1);
        Shoot(prop, 10);
        EXPECT_EQ(c.count(), 1) << static_cast<int>(c.mode);
    }
    mode = WeaponType::CockpitRocket;
    auto& prop = Barrel("Barrel", {x + 20.0f, 0.0f, 10.0f}, 10.0f, 1.0f);
    tw.Frames(1);
    Shoot(prop, 10);
    // All four counters still read 1, so the rocket added nothing and no earlier explosion was
    // credited to a second mode.
    for (const Case& c : cases) EXPECT_EQ(c.count(), 1);
}

TEST_F(ExplosionObjectsTest, ContentBarrelThrowsTheCrateBesideIt) {
    engine::GameObject* barrel = engine::Instantiate(engine::TemplateRef("Prefabs/Props/ExplosiveBarrel"),
                                                     {0.0f, 0.0f, 10.0f}, engine::Quaternion::identity);
    engine::GameObject* crate = engine::Instantiate(engine::TemplateRef("Prefabs/Props/LooseCrate"),
                                                    {2.0f, 0.0f, 10.0f}, engine::Quaternion::identity);
    // The asserts stop the test here if a prefab did not load, since both pointers are
    // dereferenced below.
    ASSERT_NE(barrel, nullptr);
    ASSERT_NE(crate, nullptr);
    tw.Frames(1);
    auto& prop = *barrel->GetComponent<ExplosionObjects>();
    Shoot(prop, 30);
    EXPECT_TRUE(prop.exploded());
    EXPECT_FALSE(crate->GetComponent<engine::Rigidbody>()->isKinematic());
    // Physics needs steps to turn the push into speed. A speed above 1 shows that the crate was
    // really thrown, not merely released.
    tw.Frames(3);
    EXPECT_GT(crate->GetComponent<engine::Rigidbody>()->velocity().magnitude(), 1.0f);
}

TEST_F(ExplosionObjectsTest, ContentBarrelGroupGoesOffAtTheThirdBarrelAndEveryBarrelPays) {
    engine::GameObject* group = engine::Instantiate(engine::TemplateRef("Prefabs/Props/BarrelGroup"),
                                                    {0.0f, 0.0f, 10.0f}, engine::Quaternion::identity);
    ASSERT_NE(group, nullptr);
    tw.Frames(1);
    auto barrels = group->GetComponentsInChildren<ExplosionObjects>();
    ASSERT_EQ(barrels.size(), 3u);
    for (auto* barrel : barrels) {
        EXPECT_TRUE(barrel->explosionMulti);
        // Checked before each shot, so a group that fired on the first or second barrel would fail
        // at the next one.
        EXPECT_FALSE(barrel->exploded());
        Shoot(*barrel, 1);
    }
    EXPECT_TRUE(barrels.back()->exploded());
    // All three barrels pay although the explosion count below is 1: only the last one blasts.
    EXPECT_EQ(ExMoney(), 3 * ExplosionObjects::kExplosionMoney);
    EXPECT_EQ(PlayerData::SniperExplosionShotCount(), 1);
}

TEST_F(ExplosionObjectsTest, ContentMinePlacesItsBlastOnceWhenShot) {
    engine::GameObject* mine = engine::Instantiate(engine::TemplateRef("Prefabs/Props/Mine"), {0.0f, 0.0f, 10.0f},
                                                   engine::Quaternion::identity);
    ASSERT_NE(mine, nullptr);
    tw.Frames(1);
    auto& zone = *mine->GetComponent<Miscellaneous::ExplosionMine>();
    ASSERT_TRUE(zone.explosionPos);
    zone.OnHit(HitOn(zone, {0.0f, 0.1f, 9.8f}), StillBullet(10));
    zone.OnHit(HitOn(zone, {0.0f, 0.1f, 9.8f}), StillBullet(10));
    // The effect is placed as a child of explosionPos, so a single child after two hits means one
    // blast.
    EXPECT_EQ(zone.explosionPos->childCount(), 1);
}

}  // namespace
