// The soldier templates from content: a kill leaves a dead body with the soldier's bones, in the
// soldier's pose when it was looking around, and armour takes the first hit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "core/data/PlayerData.h"
#include "core/startup/GameTypes.h"
#include "engine/data/Content.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "gameplay/enemies/BattleFixture.h"
#include "engine/anim/Animator.h"
#include "gameplay/enemies/DeadReplace.h"
#include "gameplay/hud/DistanceGUIManager.h"
#include "gameplay/props/ExplosionObjects.h"

namespace {

using hf::test::BattleTest;

// Kills and wounds soldiers built from the content templates and checks what is left: the dead
// body, the score record, the armour, the hit reaction, the explosive prop. SetUp loads the
// content and gives the level an enemy controller with one spawn group. Spawn then puts a soldier
// in the world and on the controller's list, and Bone reaches into its hierarchy by path. Tests
// run frames between spawning and hitting, then call a zone's OnHit, call ApplyDamage or fire a
// real bullet. Body picks up the DeadReplace object that a kill leaves.
class SoldierTemplateTest : public BattleTest {
protected:
    void SetUp() override {
        // A fatal failure while loading the content ends SetUp here, and gtest then skips the test
        // body but still runs TearDown.
        ASSERT_NO_FATAL_FAILURE(UseGameContent());
        engine::GameObject& enemies = tw.Make("Enemies", level);
        enemies.AddComponent<Controller::EnemyController>();
        engine::GameObject& group = tw.Make("Group");
        Manager().enemySpawnPos.emplace_back(&group);
        // With a count of one, a single kill decides the battle; the first test relies on this
        // when it expects exactly one result, a won one.
        Manager().currentLevel_enemyCounter = 1;
    }
    void TearDown() override { RestoreContent(); }

    // The soldier gets no parent here, so a test that needs it inside the level has to reparent it
    // afterwards. It also goes on the manager's enemyList.
    engine::GameObject& Spawn(const char* path, const engine::Vector3& at) {
        engine::GameObject* go = engine::Instantiate(engine::TemplateRef(path), at, engine::Quaternion::identity);
        EXPECT_NE(go, nullptr) << path;
        Manager().enemyList.emplace_back(go);
        return *go;
    }
    static engine::Transform* Bone(engine::GameObject& root, const char* path) { return root.transform().Find(path); }
    // Takes the first body found, or null before a kill. A test that kills more than once must
    // remove the old body first, or it may examine the wrong one.
    Controls::DeadReplace* Body() {
        auto bodies = world.FindObjectsOfType<Controls::DeadReplace>();
        return bodies.empty() ? nullptr : bodies.front();
    }
};

TEST_F(SoldierTemplateTest, HeadShotKillLeavesADeadBodyWithTheSameBones) {
    mode = Behaviours::WeaponType::SniperRifle;
    engine::GameObject& soldier = Spawn("Prefabs/Enemies/RifleSoldier", {0.0f, 0.0f, 20.0f});
    tw.Frames(2);
    auto* head = Bone(soldier, "Hips/Spine/Head")->gameObject().GetComponent<Hit_Head>();
    ASSERT_NE(head, nullptr);
    engine::RaycastHit hit = HitOn(*head, Bone(soldier, "Hips/Spine/Head")->position());
    head->OnHit(hit, StillBullet(40, {0.0f, 1.6f, 0.0f}));  // 3 x 40 of 100
    // The soldier's object is only expected to be switched off, so the reference stays usable; the
    // DeadReplace body takes its place in the scene.
    EXPECT_FALSE(soldier.activeSelf());
    EXPECT_EQ(Datas::PlayerData::SniperDeadCount(), 1);
    EXPECT_EQ(Datas::PlayerData::SniperHeadShotCount(), 1);
    EXPECT_EQ(kills, 1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].won);

    Controls::DeadReplace* body = Body();
    ASSERT_NE(body, nullptr);
    // The soldier was spawned without a parent, yet its body is expected under the controller's
    // object.
    EXPECT_EQ(body->transform().parent(), &Controller::EnemyController::enemy->transform());
    // A sample of the skeleton: the spine chain up to the head, one forearm and one lower leg. A
    // missing bone or a kinematic one would leave that part of the body hanging instead of
    // falling.
    for (const char* bone : {"Hips", "Hips/Spine", "Hips/Spine/Head", "Hips/Spine/UpperArm.L/LowerArm.L",
                             "Hips/UpperLeg.R/LowerLeg.R"}) {
        SCOPED_TRACE(bone);
        engine::Transform* part = body->transform().Find(bone);
        ASSERT_NE(part, nullptr);
        auto* rigid = part->gameObject().GetComponent<engine::Rigidbody>();
        ASSERT_NE(rigid, nullptr);
        EXPECT_FALSE(rigid->isKinematic());
    }
    // The struck bone took the hit's push.
    tw.Frames(1);
    // Falling adds speed on y only, so speed along z, away from the bullet's start, shows that the
    // push arrived.
    EXPECT_GT(body->transform().Find("Hips/Spine/Head")->gameObject().GetComponent<engine::Rigidbody>()->velocity().z,
              0.5f);
}

// Sniper shots from content at two soldiers in the level: each kill adds its score and distance
// to the kill-distance record; only the head-shot kill carries the head-shot text.
TEST_F(SoldierTemplateTest, KillsByShotAreRecordedWithTheirDistanceAndTheHeadShotText) {
    mode = Behaviours::WeaponType::SniperRifle;
    auto& record = tw.Make("DistanceGUI").AddComponent<DistanceGUIManager>();
    engine::Transform* enemies = level->transform().Find("Enemies");
    engine::GameObject& first = Spawn("Prefabs/Enemies/RifleSoldier", {0.0f, 0.0f, 30.0f});
    // The line from the gun to this soldier passes z = 30 at about x = 4, well to the side of the
    // first soldier at x = 0, so the first one cannot catch the second shot.
    engine::GameObject& second = Spawn("Prefabs/Enemies/RifleSoldier", {6.0f, 0.0f, 45.0f});
    first.transform().SetParent(enemies, true);
    second.transform().SetParent(enemies, true);
    tw.Frames(2);
    const engine::Vector3 from{0.0f, 8.0f, 0.0f};
    // Fires at BONE of SOLDIER; returns the distance to it and the soldier's score value.
    auto shoot = [&](engine::GameObject& soldier, const char* bone) {
        // Position and score are read before the shot, because the soldier may be switched off or
        // destroyed once it lands.
        const engine::Vector3 at = Bone(soldier, bone)->position();
        const int score = soldier.GetComponent<DamageManager>()->GiveScore;
        // The reference turns false if the soldier is destroyed, so the loop and the check below
        // can test it without touching a dead object.
        engine::Ref<engine::GameObject> alive(&soldier);
        // Unlike the still bullets of the other tests, this one is the template's own bullet and
        // has to fly to its target.
        EXPECT_NE(engine::Instantiate(engine::TemplateRef("Prefabs/Bullets/SniperBullet"), from,
                                      engine::Quaternion::LookRotation(at - from)),
                  nullptr);
        // Allows up to ten frames of flight and stops at the first frame in which the soldier is
        // down, so the record is read right after the kill.
        for (int frame = 0; frame < 10 && alive && alive->activeSelf(); ++frame) tw.Frames(1);
        EXPECT_TRUE(!alive || !alive->activeSelf()) << bone << " survived";
        return std::pair<float, int>{engine::Vector3::Distance(from, at), score};
    };

    const auto [headDistance, headScore] = shoot(first, "Hips/Spine/Head");
    // The record holds twice the distance in metres, so a shot of 30 m reads about 60. The
    // tolerance of 1 is therefore half a metre of real distance.
    EXPECT_NEAR(record.lastestDistance, 2.0f * headDistance, 1.0f);
    // The expected score uses the record's own distance, halved, instead of headDistance; a small
    // difference within the tolerance above then cannot shift the score.
    const int afterHead = DistanceGUIManager::KillScore(headScore, record.lastestDistance / 2.0f);
    EXPECT_GT(afterHead, 0);
    EXPECT_EQ(record.Score, afterHead);
    EXPECT_EQ(record.hitType, DistanceGUIManager::HeadShotText());

    // Without this wait the first kill's text could still be standing when the second kill is
    // checked for an empty one.
    tw.Frames(70);  // the head-shot line has gone
    const auto [bodyDistance, bodyScore] = shoot(second, "Hips");
    EXPECT_NEAR(record.lastestDistance, 2.0f * bodyDistance, 1.0f);
    // The score accumulates: the second kill's points come on top of the first's.
    EXPECT_EQ(record.Score, afterHead + DistanceGUIManager::KillScore(bodyScore, record.lastestDistance / 2.0f));
    EXPECT_EQ(record.hitType, "");
    // The static reference outlives the test object, so it is cleared to keep this record away
    // from later tests.
    DistanceGUIManager::distanceGUI.reset();
}

TEST_F(SoldierTemplateTest, LookingAroundLeavesTheBodyInTheSoldiersPose) {
    // The first pass expects the body to copy the arm as the soldier held it, the second expects
    // the template's own arm angle.
    for (bool lookingAround : {true, false}) {
        SCOPED_TRACE(lookingAround);
        engine::GameObject& soldier = Spawn("Prefabs/Enemies/RifleSoldier", {0.0f, 0.0f, 20.0f});
        tw.Frames(2);
        // No frame runs between setting the animation name, turning the arm and the kill, so no
        // update can overwrite either of them first.
        soldier.GetComponent<EnemyAdvanced>()->currentAnim = lookingAround ? "EnemyLookAround" : "Idle";
        engine::Transform* arm = Bone(soldier, "Hips/Spine/UpperArm.L");
        const float own = arm->localEulerAngles().z;  // the template's pose
        arm->set_localRotation(engine::Quaternion::Euler(0.0f, 0.0f, 70.0f));
        // 500 is far more than the soldier's 100 health. The push is zero and no struck object is
        // given, so nothing but the pose copy should turn the arm.
        soldier.GetComponent<DamageManager>()->ApplyDamage(500, engine::Vector3{}, nullptr, 0.0f, 0);
        Controls::DeadReplace* body = Body();
        ASSERT_NE(body, nullptr);
        // Read before another frame runs, while physics has not yet moved the loose arm.
        const float z = body->transform().Find("Hips/Spine/UpperArm.L")->localEulerAngles().z;
        if (lookingAround) {
            EXPECT_NEAR(z, 70.0f, 0.5f);
        } else {
            EXPECT_NEAR(z, own, 0.5f);
        }
        // Removed at once and not at the end of a frame, so that Body finds the new body in the
        // second pass.
        engine::DestroyImmediate(body->gameObject());
        // The first kill decided the battle set up in SetUp, so the second pass needs a fresh
        // spawn group and a count of one again.
        Manager().enemySpawnPos.emplace_back(&tw.Make("Group"));
        Manager().currentLevel_enemyCounter = 1;
    }
}

TEST_F(SoldierTemplateTest, ArmouredAndHelmetedSoldiersShedTheirArmourFirst) {
    engine::GameObject& armoured = Spawn("Prefabs/Enemies/ArmouredSoldier", {0.0f, 0.0f, 20.0f});
    engine::GameObject& helmeted = Spawn("Prefabs/Enemies/HelmetSoldier", {5.0f, 0.0f, 20.0f});
    tw.Frames(2);
    auto* spine = Bone(armoured, "Hips/Spine")->gameObject().GetComponent<Hit_Body>();
    spine->OnHit(HitOn(*spine, Bone(armoured, "Hips/Spine")->position()), StillBullet(30));
    // Still at the full 150: the first 30 went into the vest. The second hit reaches the body, 150
    // - 30 = 120.
    EXPECT_EQ(armoured.GetComponent<DamageManager>()->hp, 150);
    EXPECT_EQ(Bone(armoured, "Hips/Spine/Vest"), nullptr);  // knocked loose
    spine->OnHit(HitOn(*spine, Bone(armoured, "Hips/Spine")->position()), StillBullet(30));
    EXPECT_EQ(armoured.GetComponent<DamageManager>()->hp, 120);

    auto* head = Bone(helmeted, "Hips/Spine/Head")->gameObject().GetComponent<Hit_Head>();
    // Unprotected, this head shot would cost 3 x 30 = 90 health; the helmet takes it all and the
    // soldier stays at 100.
    head->OnHit(HitOn(*head, Bone(helmeted, "Hips/Spine/Head")->position()), StillBullet(30));
    EXPECT_EQ(helmeted.GetComponent<DamageManager>()->hp, 100);
    // The head shot pays although the helmet stopped it, and the two body shots above paid
    // nothing.
    EXPECT_EQ(money, 100);
    EXPECT_EQ(Bone(helmeted, "Hips/Spine/Head/Helmet"), nullptr);
}

}  // namespace

namespace {

// Which reaction a hit plays follows the idle the soldier took: crouching (the first of the pair)
// gives a crouch reaction, standing (the second) an on-foot one; only while it is firing.
TEST_F(SoldierTemplateTest, HitReactionFollowsTheIdleVariantWhileFiring) {
    int seen[2] = {0, 0};
    // Twelve soldiers are spawned to let both idle variants turn up; the checks after the loop
    // fail if one of them never did. They stand 3 m apart, from x = 0 to x = 33.
    for (int i = 0; i < 12; ++i) {
        engine::GameObject& soldier = Spawn("Prefabs/Enemies/RifleSoldier", {3.0f * static_cast<float>(i), 0.0f, 20.0f});
        tw.Frames(2);
        auto* enemy = soldier.GetComponent<EnemyAdvanced>();
        auto* animator = soldier.GetComponent<engine::Animator>();
        ASSERT_TRUE(enemy->idleVariant == 0 || enemy->idleVariant == 1);
        const auto& reactions = enemy->idleVariant == 0 ? EnemyAdvanced::CrouchHitReactions() : EnemyAdvanced::OnFootHitReactions();
        auto* damage = soldier.GetComponent<DamageManager>();

        damage->ApplyDamage(1, engine::Vector3{}, &soldier, 10.0f, 0);  // idle: no reaction
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(enemy->idleVariant == 0 ? "RifleCrouchLoop" : "Idle"));

        enemy->_enemyState = EnemyStates::OnFire;
        // The same hit as before, now in the firing state. At one point of damage each, both hits
        // leave the soldier alive.
        damage->ApplyDamage(1, engine::Vector3{}, &soldier, 10.0f, 0);
        bool played = false;
        // Entry 0 does not count as a played reaction, so the search starts at 1.
        for (std::size_t k = 1; k < reactions.size(); ++k) {
            played = played || animator->GetCurrentAnimatorStateInfo(0).IsName(reactions[k]);
        }
        EXPECT_TRUE(played) << "variant " << enemy->idleVariant;
        EXPECT_TRUE(enemy->_enemyHit.empty());  // one reaction per hit
        ++seen[enemy->idleVariant];
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
}

}  // namespace

namespace {

TEST_F(SoldierTemplateTest, BombCarriersDeathSetsOffTheExplosiveProp) {
    engine::GameObject& barrel = tw.Make("Barrel");
    // The barrel stands 30 m to the side of the soldier, so it is the killBombEnemy flag and not
    // nearness that links the two.
    barrel.transform().set_position({30.0f, 0.5f, 20.0f});
    barrel.AddComponent<engine::BoxCollider>();
    auto& prop = barrel.AddComponent<Miscellaneous::ExplosionObjects>();
    engine::GameObject& soldier = Spawn("Prefabs/Enemies/RifleSoldier", {0.0f, 0.0f, 20.0f});
    soldier.GetComponent<DamageManager>()->killBombEnemy = true;
    tw.Frames(2);
    // The prop is reached through a static reference, so the test first makes sure that it points
    // at this barrel and not at one from elsewhere.
    ASSERT_EQ(Miscellaneous::ExplosionObjects::explosionObjects.get(), &prop);
    soldier.GetComponent<DamageManager>()->ApplyDamage(500, engine::Vector3{}, nullptr, 0.0f, 0);
    EXPECT_TRUE(prop.exploded());
}

}  // namespace
