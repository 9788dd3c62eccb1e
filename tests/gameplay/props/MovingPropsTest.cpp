// Props that react without exploding themselves: the mine that swaps scenery and throws ragdolls,
// the obstacle that falls when its holder is struck dead, the spinning prop that stops on contact,
// and the prop that turns physical on contact.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "gameplay/enemies/BattleFixture.h"
#include "gameplay/props/ExplosionMine.h"
#include "gameplay/props/FallingObstacles.h"
#include "gameplay/props/Rotator.h"
#include "gameplay/props/TriggerEnter.h"

using Miscellaneous::ExplosionMine;

namespace {

// Adds nothing to the battle fixture; it gives these tests their own suite name.
class MovingPropsTest : public hf::test::BattleTest {};

TEST_F(MovingPropsTest, MineSwapsSceneryAndThrowsItsRagdollsOnce) {
    engine::GameObject& road = tw.Make("Road");
    auto& mine = Bone<ExplosionMine>(road, "Mine", {0.0f, 0.0f, 10.0f});
    engine::GameObject& wreck = tw.Make("Wreck", &road);
    // The wreck starts hidden and the car visible, the reverse of what the hit must leave.
    wreck.SetActive(false);
    engine::GameObject& car = tw.Make("Car", &road);
    engine::GameObject& rider = tw.Make("Rider", &road);
    rider.transform().set_position({0.0f, 1.0f, 10.0f});
    // The push scales with the x part of forward. Unturned, the rider would face +z, forward.x
    // would be 0 and the sideways throw would vanish.
    rider.transform().set_rotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));  // forward +x
    auto& riderBody = rider.AddComponent<engine::Rigidbody>();
    riderBody.set_isKinematic(true);
    // Without gravity the upward speed stays equal to impulse over mass.
    riderBody.set_useGravity(false);
    rider.AddComponent<engine::BoxCollider>();
    rider.SetActive(false);
    mine.truck = {&wreck};
    mine.closingObjects = {&car};
    mine.ragdollObjects = {&rider};
    tw.Frames(1);

    mine.OnHit(HitOn(mine, {0.0f, 0.0f, 9.75f}), StillBullet(10));
    EXPECT_TRUE(mine.exploded());
    EXPECT_TRUE(wreck.activeSelf());
    EXPECT_FALSE(car.activeSelf());
    EXPECT_TRUE(rider.activeSelf());
    EXPECT_FALSE(riderBody.isKinematic());
    // The mine fills this list itself when hit, from the objects in ragdollObjects.
    ASSERT_EQ(mine.rigidbodys.size(), 1u);
    // The impulse shows up as velocity only after a physics step: 30 x 1 / 1 kg gives 30 along x.
    tw.Frames(1);
    // An impulse of (30 x forward.x, 15, 0) on a body of 1 kg.
    EXPECT_NEAR(riderBody.velocity().x, 30.0f, 0.5f);
    EXPECT_NEAR(riderBody.velocity().y, 15.0f, 0.5f);

    // A second hit neither collects the bodies again nor throws them a second time.
    mine.OnHit(HitOn(mine, {0.0f, 0.0f, 9.75f}), StillBullet(10));
    EXPECT_EQ(mine.rigidbodys.size(), 1u);
    tw.Frames(1);
    // A second throw would have added another 30 and brought this to about 60.
    EXPECT_NEAR(riderBody.velocity().x, 30.0f, 0.5f);
}

TEST_F(MovingPropsTest, ObstacleHangsUntilItsHolderIsStruck) {
    engine::GameObject& beam = tw.Make("Beam");
    auto& body = beam.AddComponent<engine::Rigidbody>();
    beam.AddComponent<engine::BoxCollider>();
    auto& obstacle = beam.AddComponent<Miscellaneous::FallingObstacles>();
    obstacle.fallingBody = &body;
    tw.Frames(1);
    // The body was added with no kinematic setting, so it is the obstacle that holds it up.
    EXPECT_TRUE(body.isKinematic());
    obstacle.TakeDamage();
    EXPECT_FALSE(body.isKinematic());
}

TEST(SpinningPropTest, TurnsPerSecondAtAnyFrameRateAndStopsOnContact) {
    // At 45 degrees a second a frame turns 0.75 degrees at 60 fps and 1.5 at 30, and both add up
    // to 45.
    for (float fps : {60.0f, 30.0f}) {
        hf::test::TestWorld w(1.0f / fps);
        engine::GameObject& fan = w.Make("Fan");
        auto& spin = fan.AddComponent<Miscellaneous::Rotator>();
        spin.currRotSpeedY = 45.0f;
        w.Frames(1);  // Start
        const float before = fan.transform().eulerAngles().y;
        w.Frames(static_cast<int>(fps));
        // Plain subtraction works because the angle starts near 0 and never wraps past 360.
        EXPECT_NEAR(fan.transform().eulerAngles().y - before, 45.0f, 0.01f) << fps;

        engine::GameObject& stone = w.Make("Stone");
        // Calls the handler directly, so the stone need not overlap the fan.
        spin.OnTriggerEnter(stone.AddComponent<engine::BoxCollider>());
        const float stopped = fan.transform().eulerAngles().y;
        // Ten more frames would add 7.5 degrees at 60 fps or 15 at 30 if the fan still turned.
        w.Frames(10);
        EXPECT_FLOAT_EQ(fan.transform().eulerAngles().y, stopped);
    }
}

TEST_F(MovingPropsTest, PropTurnsPhysicalOnContact) {
    engine::GameObject& sign = tw.Make("Sign");
    auto& body = sign.AddComponent<engine::Rigidbody>();
    body.set_isKinematic(true);
    auto& trigger = sign.AddComponent<TriggerEnter>();
    // Checked before any frame has run: the body is found as the component is added, so it has to
    // be on the object first.
    EXPECT_EQ(trigger._rigidBody.get(), &body);
    engine::GameObject& bullet = tw.Make("Bullet");
    trigger.OnTriggerEnter(bullet.AddComponent<engine::SphereCollider>());
    EXPECT_FALSE(body.isKinematic());
}

}  // namespace
