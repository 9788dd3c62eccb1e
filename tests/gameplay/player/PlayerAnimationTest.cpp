// The player helicopter's animation states, on the real helicopter template: every state that the
// player and the covers ask for exists, and the fly-away after a won level takes off (a climbing
// turn from a gun cover, a straight climb from the cockpit) and ends level again, so the next
// level does not start tilted.
#include <gtest/gtest.h>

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

namespace {

using Behaviours::WeaponType;
using Controller::PlayerController;

class HelicopterTakeOffTest : public ::testing::Test {
protected:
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
        tw.Frames(2);
    }
    void TearDown() override {
        PlayerController::player.reset();
        engine::SetActiveWallClock(nullptr);
        engine::PlayerPrefs::Use(nullptr);
    }

    hf::test::TestWorld tw;
    PlayerController* player = nullptr;
    engine::GameObject* model = nullptr;
    engine::Animator* animator = nullptr;

private:
    std::unique_ptr<engine::PreferencesStore> store_;
};

TEST_F(HelicopterTakeOffTest, EveryStateThePlayerAndTheCoversAskForExists) {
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
    for (const std::string& state : wanted)
        EXPECT_TRUE(animator->HasState(0, state)) << "the helicopter's animator has no state \"" << state << "\"";
}

TEST_F(HelicopterTakeOffTest, TheFlyAwayClimbsOffAndEndsLevel) {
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
        model->transform().set_localPosition(engine::Vector3{});
        model->transform().set_localRotation(engine::Quaternion::identity);
        player->_animationController->ChangeAnimStateString("Empty");
        player->currentWeapon = c.mode;
        const engine::RoutineHandle flight = player->StartCoroutine(player->VictoryTps(true));
        tw.Frames(90);
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, c.state);
        const engine::Vector3 away = model->transform().localPosition();
        EXPECT_GT(away.z, 5.0f) << "flies forward";
        EXPECT_GT(away.y, 1.0f) << "climbs with its nose up";
        const engine::Vector3 tilt = model->transform().localEulerAngles();
        const float roll = engine::Mathf::DeltaAngle(0.0f, tilt.z);
        const float yaw = engine::Mathf::DeltaAngle(0.0f, tilt.y);
        if (c.turns) {
            EXPECT_LT(roll, -10.0f) << "banks to the right";
            EXPECT_GT(yaw, 10.0f) << "turns to the right";
        } else {
            EXPECT_NEAR(roll, 0.0f, 0.5f) << "a cockpit take-off climbs straight";
            EXPECT_NEAR(yaw, 0.0f, 0.5f);
        }
        tw.Frames(5 * 60);
        const engine::Vector3 after = model->transform().localEulerAngles();
        for (float angle : {after.x, after.y, after.z}) EXPECT_NEAR(engine::Mathf::DeltaAngle(0.0f, angle), 0.0f, 0.5f);
        player->StopCoroutine(flight);
    }
}

}  // namespace
