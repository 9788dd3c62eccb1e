// The player's animation states, on the real helicopter template: every state that the player and
// the covers ask for exists, the fly-away after a won level takes off (a climbing turn from a gun
// cover, a straight climb from the cockpit) and ends level again, so the next level does not
// start tilted; and each weapon rig's gun moves with the firing states its input asks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "common/WorldFixture.h"
#include "core/startup/GameTypes.h"
#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "engine/data/Resources.h"
#include "engine/platform/Preferences.h"
#include "gameplay/player/AnimationController.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/levels/Cover.h"
#include "gameplay/weapons/FPSInputController.h"
#include "gameplay/weapons/GunMecanim.h"

namespace {

using Behaviours::WeaponType;
using Controller::PlayerController;

// Holds the helicopter built from its template, with direct pointers to the player, the
// third-person model and that model's animator.
class PlayerAnimationTest : public ::testing::Test {
protected:
    // The types are registered before the template is instantiated, since its components are
    // created by type name. A failed ASSERT here makes gtest skip the test body, so the tests use
    // the pointers without checking them; TearDown still runs.
    void SetUp() override {
        Managers::RegisterGameTypes(engine::Registry::Instance());
        store_ = engine::PreferencesStore::OpenInMemory();
        engine::PlayerPrefs::Use(store_.get());
        engine::SetActiveWallClock(&tw.clock());
        const engine::Template* helicopter = engine::Resources::LoadTemplate("Prefabs/Player/Helicopter");
        ASSERT_NE(helicopter, nullptr);
        engine::Instantiate(*helicopter);
        player = tw.world.FindObjectOfType<PlayerController>();
        ASSERT_NE(player, nullptr);
        model = player->tpsCharacter.get();
        ASSERT_NE(model, nullptr);
        animator = model->GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        // Gives the new components two frames to start before a test asks anything of them.
        tw.Frames(2);
    }
    // The static player reference, the clock and the preferences all point at things owned by this
    // fixture, so they are cleared while the world and the store still exist.
    void TearDown() override {
        PlayerController::player.reset();
        engine::SetActiveWallClock(nullptr);
        engine::PlayerPrefs::Use(nullptr);
    }

    // The world owns the objects that the three raw pointers below refer to; they are good for the
    // length of one test.
    hf::test::TestWorld tw;
    PlayerController* player = nullptr;
    engine::GameObject* model = nullptr;
    engine::Animator* animator = nullptr;

private:
    std::unique_ptr<engine::PreferencesStore> store_;
};

// Gathers the names in a set, so a state shared by several covers is checked once. Three names are
// listed here and the covers add their stop and run states, at most 3 + 7 * 2 = 17. A misspelt
// name in a cover template shows up here instead of as a missing movement in the game.
TEST_F(PlayerAnimationTest, EveryStateThePlayerAndTheCoversAskForExists) {
    std::set<std::string> wanted = {"Empty", "HelicopterStartRight", "HelicopterStartCockpit"};
    for (const char* cover : {"AssaultCover", "SniperCover", "GrenadeCover", "MachineGunCover", "CockpitRocketCover",
                              "CockpitMachineCover", "DummyCover"}) {
        const engine::Template* t = engine::Resources::LoadTemplate(std::string("Prefabs/Covers/") + cover);
        ASSERT_NE(t, nullptr) << cover;
        engine::GameObject* go = engine::Instantiate(*t);
        ASSERT_NE(go, nullptr) << cover;
        const auto* c = go->GetComponentInChildren<Controller::Cover>(true);
        ASSERT_NE(c, nullptr) << cover;
        wanted.insert(c->stopAnim);
        wanted.insert(c->runAnim);
    }
    // EXPECT and not ASSERT, so one run reports all the missing states.
    for (const std::string& state : wanted)
        EXPECT_TRUE(animator->HasState(0, state)) << "the helicopter's animator has no state \"" << state << "\"";
}

TEST_F(PlayerAnimationTest, TheFlyAwayClimbsOffAndEndsLevel) {
    const struct {
        WeaponType mode;
        const char* state;
        bool turns;
    } cases[] = {
        {WeaponType::SniperRifle, "HelicopterStartRight", true},
        {WeaponType::AssaultRifle, "HelicopterStartRight", true},
        {WeaponType::CockpitRocket, "HelicopterStartCockpit", false},
        {WeaponType::CockpitMachine, "HelicopterStartCockpit", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // The cases share one model, and the flight before has moved and turned it. Without this
        // reset the distances and angles below would include the earlier flight.
        model->transform().set_localPosition(engine::Vector3{});
        model->transform().set_localRotation(engine::Quaternion::identity);
        player->_animationController->ChangeAnimStateString("Empty");
        // VictoryTps picks the take-off by this mode: the turning one for the two rifles, the
        // straight one for the two cockpit weapons.
        player->currentWeapon = c.mode;
        // The handle is kept so that the flight can be stopped at the end of the case; a routine
        // still running would go on into the next one.
        const engine::RoutineHandle flight = player->StartCoroutine(player->VictoryTps(true));
        // 1.5 s in, while the take-off state is still playing.
        tw.Frames(90);
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, c.state);
        const engine::Vector3 away = model->transform().localPosition();
        EXPECT_GT(away.z, 5.0f) << "flies forward";
        EXPECT_GT(away.y, 1.0f) << "climbs with its nose up";
        const engine::Vector3 tilt = model->transform().localEulerAngles();
        // Euler angles may come back as 0 to 360, so they are measured from zero with a sign: 340
        // becomes -20, a bank to the right, where a plain comparison with -10 would fail.
        const float roll = engine::Mathf::DeltaAngle(0.0f, tilt.z);
        const float yaw = engine::Mathf::DeltaAngle(0.0f, tilt.y);
        if (c.turns) {
            EXPECT_LT(roll, -10.0f) << "banks to the right";
            EXPECT_GT(yaw, 10.0f) << "turns to the right";
        } else {
            EXPECT_NEAR(roll, 0.0f, 0.5f) << "a cockpit take-off climbs straight";
            EXPECT_NEAR(yaw, 0.0f, 0.5f);
        }
        // Another 5 s, 6.5 s in all, by which time the turn and climb have to be over.
        tw.Frames(5 * 60);
        const engine::Vector3 after = model->transform().localEulerAngles();
        // All three axes may be off by half a degree to either side; 359.8 reads as -0.2 and
        // passes. The position is left out, as the model need not come back.
        for (float angle : {after.x, after.y, after.z}) EXPECT_NEAR(engine::Mathf::DeltaAngle(0.0f, angle), 0.0f, 0.5f);
        player->StopCoroutine(flight);
    }
}

// The states each input kind asks of its rig's animation player while firing and after it.
TEST_F(PlayerAnimationTest, EachRigsGunMovesWhileFiringAndSettlesAfter) {
    // An empty name in the last column means that the weapon has no state for the end of firing;
    // its gun has to settle by itself.
    const struct {
        WeaponType mode;
        const char* firing;
        const char* after;
    } cases[] = {
        {WeaponType::AssaultRifle, "AssaultMagBulletStart", "AssaultMagBulletStop"},
        {WeaponType::GrenadeLauncher, "GrenadeAnimStart", ""},
        {WeaponType::MachineGun, "MachineGunBulletStart", "MachineGunBulletStop"},
        {WeaponType::CockpitRocket, "CockpitFireAnimStart", "CockpitFireAnimEnd"},
        {WeaponType::CockpitMachine, "CockpitFireAnimStart", "CockpitFireAnimEnd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firing);
        GunMecanim* gun = nullptr;
        // The `true` takes in inactive objects, so guns on rigs that are not switched on yet are
        // found as well.
        for (auto* g : tw.world.FindObjectsOfType<GunMecanim>(true))
            if (g->weaponType == c.mode) gun = g;
        ASSERT_NE(gun, nullptr);
        Controller::AnimationController* rig = gun->weaponAnim.get();
        ASSERT_NE(rig, nullptr) << "the gun has its rig's animation player";
        // The mode's enum value is the index into the weapons, so their order has to follow the
        // enum.
        engine::GameObject& root = *player->weapons[static_cast<std::size_t>(c.mode)];
        // The rig's own input would ask for its idle states every frame; here the test asks.
        for (auto* input : root.GetComponentsInChildren<FPSInputController>(true)) input->set_enabled(false);
        root.SetActive(true);
        tw.Frames(3);
        // Hides the fixture's member of the same name: from here on this is the rig's transform
        // and not the helicopter's.
        engine::Transform& model = rig->transform();
        ASSERT_NE(model.GetComponent<engine::Animator>(), nullptr);
        for (const char* state : {c.firing, c.after}) {
            if (*state) {
                // The guns' states are on layer 1, while the helicopter's were looked up on layer
                // 0.
                EXPECT_TRUE(model.GetComponent<engine::Animator>()->HasState(1, state)) << state;
            }
        }
        // Taken after the rig has run for three frames, as both the kick and the settling are
        // measured from this position.
        const engine::Vector3 rest = model.localPosition();

        rig->ChangeAnimStateString(c.firing);
        float kick = 0.0f;
        for (int frame = 0; frame < 20; ++frame) {
            tw.Frames(1);
            // The largest distance over 20 frames is kept, because the kick is short and a single
            // look could fall before it or after the gun is back.
            kick = std::max(kick, (model.localPosition() - rest).magnitude());
        }
        EXPECT_GT(kick, 0.03f) << "the gun kicks back ";
        rig->ChangeAnimStateString(c.after);
        tw.Frames(60);
        // The limit is a third of the smallest kick accepted above, so a gun that stays back
        // cannot pass as settled.
        EXPECT_LT((model.localPosition() - rest).magnitude(), 0.01f) << "and settles";
        // Switched off again so that the next case runs with its own rig alone.
        root.SetActive(false);
    }
}

}  // namespace
