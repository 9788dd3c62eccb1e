// Live ragdolls (a hit reaction on one body part and the blend back to animation) and dead bodies
// (heavy and then frozen after a sniper kill; frozen and released with the game's pause).
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "gameplay/enemies/BattleFixture.h"
#include "gameplay/enemies/BodyPartControl.h"
#include "gameplay/enemies/DeadReplace.h"
#include "gameplay/enemies/RagdollController.h"

namespace {

using Controller::BodyParts;
using Controller::EnemyState;
using hf::test::BattleTest;

// Covers ragdoll physics on living characters and on dead bodies. The first tests build bones
// under a root and follow the controller from its animated set-up into a hit reaction and back.
// The dead body tests drop a single bone and read its mass and kinematic flag as time passes or as
// the pause event fires. Sixty frames make one second here, so the frame counts are chosen to fall
// just before or just after a time limit.
class RagdollTest : public BattleTest {
protected:
    // Returns the bone's body, through which a test reaches its velocity, its flags and its other
    // components. The part value tells the controller which limb was hit.
    engine::Rigidbody& Part(engine::GameObject& parent, const std::string& name, BodyParts part,
                            const engine::Vector3& local) {
        engine::GameObject& bone = tw.Make(name, &parent);
        bone.transform().set_localPosition(local);
        auto& body = bone.AddComponent<engine::Rigidbody>();
        bone.AddComponent<engine::BoxCollider>().set_size({0.2f, 0.4f, 0.2f});
        bone.AddComponent<Controller::BodyPartControl>().BodyParts = part;
        return body;
    }
};

TEST_F(RagdollTest, AnimatedSetUpHasTriggerBonesUnderASolidRoot) {
    engine::GameObject& root = tw.Make("Character");
    auto& rootBody = root.AddComponent<engine::Rigidbody>();
    root.AddComponent<engine::CapsuleCollider>();
    auto& arm = Part(root, "UpperArm.L", BodyParts::LeftArm, {-0.3f, 1.4f, 0.0f});
    // Added after the bones, so they are already there when the controller starts.
    auto& ragdoll = root.AddComponent<Controller::RagdollController>();
    tw.Frames(1);
    // The test has set none of these flags, so the controller must have done it: while animated
    // the root is the solid body, and the bones follow as kinematic triggers.
    EXPECT_FALSE(rootBody.isKinematic());
    EXPECT_FALSE(root.GetComponent<engine::Collider>()->isTrigger());
    EXPECT_TRUE(arm.isKinematic());
    EXPECT_TRUE(arm.gameObject().GetComponent<engine::Collider>()->isTrigger());

    // The call swaps the roles: the root turns kinematic and the bones become solid bodies moved
    // by physics.
    ragdoll.SetRagdollPart(false, true);
    EXPECT_TRUE(rootBody.isKinematic());
    EXPECT_FALSE(arm.isKinematic());
    EXPECT_FALSE(arm.gameObject().GetComponent<engine::Collider>()->isTrigger());
}

TEST_F(RagdollTest, HitReactionPushesOnlyItsPartAndBlendsBackWithinASecond) {
    engine::GameObject& root = tw.Make("Character");
    auto& rootBody = root.AddComponent<engine::Rigidbody>();
    rootBody.set_isKinematic(true);
    root.AddComponent<engine::CapsuleCollider>();
    auto& left = Part(root, "UpperArm.L", BodyParts::LeftArm, {-0.3f, 1.4f, 0.0f});
    // The right arm is never hit; it shows that the push stays with the one part.
    auto& right = Part(root, "UpperArm.R", BodyParts::RightArm, {0.3f, 1.4f, 0.0f});
    auto& ragdoll = root.AddComponent<Controller::RagdollController>();
    tw.Frames(1);

    left.gameObject().GetComponent<Controller::BodyPartControl>()->GetDamage({0.0f, 0.0f, 6.0f});
    EXPECT_EQ(ragdoll.enemyState, EnemyState::HitReaction);
    tw.Frames(1);
    // The vector given to GetDamage turns up as the bone's velocity, with some tolerance for the
    // physics of the frame in between.
    EXPECT_NEAR(left.velocity().z, 6.0f, 0.5f);
    EXPECT_NEAR(right.velocity().z, 0.0f, 1e-3f);

    int frames = 0;
    // The cap of 120 frames ends the loop if the state never returns, and the check below then
    // fails instead of the test hanging.
    while (ragdoll.enemyState != EnemyState::Animated && frames < 120) {
        tw.Frames(1);
        ++frames;
    }
    EXPECT_EQ(ragdoll.enemyState, EnemyState::Animated);
    // 55 to 70 frames are about 0.92 to 1.17 s, a margin around a blend of one second.
    EXPECT_GE(frames, 55);
    EXPECT_LE(frames, 70);
    EXPECT_TRUE(left.isKinematic());
    EXPECT_EQ(ragdoll.ragdollHitPart, BodyParts::None);
}

class DeadBodyTest : public BattleTest {
protected:
    // The hips hang at y 5 with no ground below, so a free body falls and its height shows it. The
    // bone comes back through the parameter for the test to watch.
    Controls::DeadReplace& Body(engine::Rigidbody*& bone) {
        engine::GameObject& body = tw.Make("DeadSoldier");
        engine::GameObject& hips = tw.Make("Hips", &body);
        hips.transform().set_position({0.0f, 5.0f, 0.0f});
        bone = &hips.AddComponent<engine::Rigidbody>();
        hips.AddComponent<engine::BoxCollider>();
        return body.AddComponent<Controls::DeadReplace>();
    }
};

TEST_F(DeadBodyTest, SniperKillTurnsHeavyThenFreezes) {
    mode = Behaviours::WeaponType::SniperRifle;
    engine::Rigidbody* bone = nullptr;
    Body(bone);
    tw.Frames(1);
    // Read after the first frame as the baseline for the mass before the body turns heavy.
    const float mass = bone->mass();
    tw.Frames(13);  // under 0.25 s: still falling freely
    EXPECT_FLOAT_EQ(bone->mass(), mass);
    EXPECT_LT(bone->position().y, 5.0f);
    // Brings the total to 17 frames, about 0.28 s, just past the 0.25 s limit.
    tw.Frames(3);
    EXPECT_FLOAT_EQ(bone->mass(), Controls::DeadReplace::kHeavyMass);
    tw.Frames(200);  // 3.6 s after the body appeared
    EXPECT_FALSE(bone->isKinematic());
    tw.Frames(12);  // past 3.75 s
    EXPECT_TRUE(bone->isKinematic());
}

TEST_F(DeadBodyTest, OtherWeaponsLeaveTheBodyPhysical) {
    engine::Rigidbody* bone = nullptr;
    Body(bone);
    // Five seconds, well beyond both the 0.25 s and the 3.75 s limit of a sniper kill, so neither
    // change may happen with another weapon.
    tw.Frames(300);
    EXPECT_FALSE(bone->isKinematic());
    EXPECT_LT(bone->mass(), Controls::DeadReplace::kHeavyMass);
}

TEST_F(DeadBodyTest, PauseFreezesAndResumeReleasesWithTheNormalStep) {
    engine::Event<bool> timeScaleAction;
    // Hands the body the test's own event. The lambda refers to a local, so the body has to be
    // destroyed before the event goes out of scope.
    BattleLinks::timeScaleAction = [&] { return &timeScaleAction; };
    engine::Rigidbody* bone = nullptr;
    auto& body = Body(bone);
    tw.Frames(1);
    timeScaleAction.Add(engine::Delegate<bool>(&body, &Controls::DeadReplace::TimeScalePhysics));

    // The event carries only a flag, false for paused, so the test sets the time scale itself,
    // before each call as the game's clock would stand by then.
    engine::Time::set_timeScale(0.0f);
    timeScaleAction.Invoke(false);
    EXPECT_TRUE(bone->isKinematic());
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.0f);
    engine::Time::set_timeScale(1.0f);
    timeScaleAction.Invoke(true);
    EXPECT_FALSE(bone->isKinematic());
    // The pause left the physics step at 0, so resuming has to bring back the normal 0.02 or
    // physics would stay at a zero step.
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);

    engine::Destroy(body.gameObject());
    tw.Frames(1);
    EXPECT_TRUE(timeScaleAction.empty());  // the destroyed body left the list
}

}  // namespace
