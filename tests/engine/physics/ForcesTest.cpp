// Forces, torques, explosions, gravity, damping, freezing, kinematic switching and the step
// length: velocities after one step against the formulas.

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/PhysicsFixture.h"

namespace hf::test {
namespace {

using namespace engine;

class ForcesTest : public PhysicsTest {};

TEST_F(ForcesTest, EachForceModeChangesVelocityByItsFormula) {
    const float m = 2.0f, dt = kStep;
    struct Case {
        ForceMode mode;
        float expected;  // velocity after one step for a push of 10
    };
    const Case cases[] = {
        {ForceMode::Force, 10.0f / m * dt},
        {ForceMode::Acceleration, 10.0f * dt},
        {ForceMode::Impulse, 10.0f / m},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        SphereCollider& ball = Sphere("Ball", {});
        Rigidbody& rb = Body(ball.gameObject(), m);
        rb.set_drag(0.0f);
        rb.AddForce({10, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(rb.velocity().x, c.expected, 1e-5f);
        EXPECT_NEAR(ball.transform().position().x, c.expected * dt, 1e-6f);
        // Continuous forces were used up by that step; nothing more is added.
        Steps(1);
        EXPECT_NEAR(rb.velocity().x, c.expected, 1e-5f);
        Destroy(ball.gameObject());
        Steps(1);
    }
}

TEST_F(ForcesTest, TorqueModesUseTheInertiaOfTheShape) {
    // A solid sphere of radius 0.5 and mass 2: inertia 0.4 m r^2 = 0.2 about every axis.
    const float inertia = 0.2f;
    struct Case {
        ForceMode mode;
        float expected;  // angular speed after one step for a torque of 1
    };
    const Case cases[] = {
        {ForceMode::Force, kStep / inertia},
        {ForceMode::Acceleration, kStep},
        {ForceMode::Impulse, 1.0f / inertia},
        {ForceMode::VelocityChange, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        SphereCollider& ball = Sphere("Ball", {});
        Rigidbody& rb = Body(ball.gameObject(), 2.0f);
        rb.AddTorque({0, 1, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(rb.angularVelocity().y, c.expected, 1e-3f * std::max(1.0f, c.expected));
        Destroy(ball.gameObject());
        Steps(1);
    }
}

TEST_F(ForcesTest, AngularSpeedIsCappedAndForceAtAPointTurnsTheBody) {
    Rigidbody& rb = Body(Sphere("Ball", {}).gameObject());
    rb.AddTorque({0, 100, 0}, ForceMode::VelocityChange);
    Steps(1);
    EXPECT_NEAR(rb.angularVelocity().magnitude(), 7.0f, 1e-4f);

    Rigidbody& other = Body(Sphere("Other", {5, 0, 0}).gameObject());
    other.AddForceAtPosition({0, 0, 1}, {5.5f, 0, 0}, ForceMode::Impulse);
    Steps(1);
    EXPECT_NEAR(other.velocity().z, 1.0f, 1e-5f);
    // Torque r x F = (0.5, 0, 0) x (0, 0, 1) = (0, -0.5, 0); inertia 0.1.
    EXPECT_NEAR(other.angularVelocity().y, -5.0f, 1e-3f);
}

TEST_F(ForcesTest, ExplosionFallsOffLinearlyToTheNearestPointOfTheBody) {
    // Unit cubes; the blast of 10 at the origin with radius 10, as a velocity change.
    struct Case {
        Vector3 at;
        float radius;
        float upwards;
        Vector3 expected;
    };
    const Case cases[] = {
        // Nearest face 4.5 away: 10 * (1 - 4.5 / 10) = 5.5 along +X.
        {{5, 0, 0}, 10.0f, 0.0f, {5.5f, 0, 0}},
        // Out of reach.
        {{11, 0, 0}, 10.0f, 0.0f, {0, 0, 0}},
        // A radius of 0 means no fall-off.
        {{20, 0, 0}, 0.0f, 0.0f, {10, 0, 0}},
        // Lowered centre: direction from (0, -5, 0) to the body's centre (5, 0, 0).
        {{5, 0, 0}, 10.0f, 5.0f, Vector3(1, 1, 0).normalized() * 5.5f},
        // Inside the body: full force.
        {{0.2f, 0, 0}, 10.0f, 0.0f, {10, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.x + c.upwards * 100);
        BoxCollider& cube = Box("Cube", c.at);
        Rigidbody& rb = Body(cube.gameObject());
        rb.AddExplosionForce(10.0f, {0, 0, 0}, c.radius, c.upwards, ForceMode::VelocityChange);
        EXPECT_EQ(rb.velocity(), c.expected) << rb.velocity();
        Destroy(cube.gameObject());
        Steps(1);
    }
}

TEST_F(ForcesTest, ExplosionOfTheGameKindLiftsFromAFarLoweredCentre) {
    // Blast power 500 with an upward modifier of 100, as a continuous force over one step.
    BoxCollider& barrel = Box("Barrel", {3, 0, 0});
    Rigidbody& rb = Body(barrel.gameObject());
    rb.AddExplosionForce(500.0f, {0, 0, 0}, 10.0f, 100.0f);
    Steps(1);
    const float expected = 500.0f * (1.0f - 2.5f / 10.0f) * kStep;
    EXPECT_NEAR(rb.velocity().magnitude(), expected, 1e-3f);
    EXPECT_GT(rb.velocity().y, 0.999f * expected);
}

TEST_F(ForcesTest, GravityDragAndFreezing) {
    Rigidbody& falling = Body(Sphere("Falling", {}).gameObject());
    falling.set_useGravity(true);
    Rigidbody& dragged = Body(Sphere("Dragged", {10, 0, 0}).gameObject());
    dragged.set_drag(5.0f);
    dragged.set_velocity({10, 0, 0});
    Rigidbody& frozen = Body(Sphere("Frozen", {20, 0, 0}).gameObject());
    frozen.set_useGravity(true);
    frozen.set_constraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    frozen.AddForce({1, 0, 0}, ForceMode::VelocityChange);
    frozen.AddTorque({0, 3, 0}, ForceMode::VelocityChange);
    EXPECT_TRUE(frozen.freezeRotation());
    Steps(10);
    EXPECT_NEAR(falling.velocity().y, -9.81f * 10 * kStep, 1e-4f);
    EXPECT_NEAR(dragged.velocity().x, 10.0f * std::pow(1.0f / (1.0f + 5.0f * kStep), 10.0f), 1e-3f);
    EXPECT_EQ(frozen.transform().position().y, 0.0f);
    EXPECT_NEAR(frozen.velocity().x, 1.0f, 1e-5f);
    EXPECT_EQ(frozen.angularVelocity(), Vector3::zero);

    Physics::set_gravity({0, -1, 0});
    const float before = falling.velocity().y;
    Steps(1);
    EXPECT_NEAR(falling.velocity().y - before, -1.0f * kStep, 1e-5f);
    falling.set_useGravity(false);
    Steps(1);
    EXPECT_NEAR(falling.velocity().y - before, -1.0f * kStep, 1e-5f);
}

TEST_F(ForcesTest, KinematicSwitchTakesEffectAtOnce) {
    // A kinematic crate is made dynamic and given an impulse in the same call chain, as a blast
    // does; a dynamic one made kinematic stops and ignores forces.
    Rigidbody& crate = Body(Box("Crate", {}).gameObject());
    crate.set_isKinematic(true);
    crate.AddForce({0, 0, 1}, ForceMode::Impulse);
    Steps(1);
    EXPECT_EQ(crate.transform().position(), Vector3::zero);
    crate.set_isKinematic(false);
    crate.AddForce({0, 0, 1}, ForceMode::Impulse);
    EXPECT_NEAR(crate.velocity().z, 1.0f, 1e-6f);
    Steps(1);
    EXPECT_NEAR(crate.transform().position().z, kStep, 1e-6f);
    crate.set_isKinematic(true);
    Steps(3);
    EXPECT_NEAR(crate.transform().position().z, kStep, 1e-6f);
    EXPECT_EQ(crate.velocity(), Vector3::zero);
}

TEST_F(ForcesTest, SleepingBodiesStayUntilWoken) {
    Rigidbody& rb = Body(Sphere("Ball", {}).gameObject());
    rb.set_useGravity(true);
    rb.Sleep();
    EXPECT_TRUE(rb.IsSleeping());
    Steps(5);
    EXPECT_EQ(rb.transform().position(), Vector3::zero);
    rb.WakeUp();
    Steps(5);
    EXPECT_LT(rb.transform().position().y, 0.0f);
    EXPECT_FALSE(rb.IsSleeping());
}

TEST_F(ForcesTest, StepLengthFollowsTheWorldAndZeroMeansNoSteps) {
    Rigidbody& rb = Body(Sphere("Ball", {}).gameObject());
    rb.set_velocity({1, 0, 0});
    Time::set_fixedDeltaTime(0.0f);
    Steps(10);
    EXPECT_EQ(rb.transform().position(), Vector3::zero);
    // Forces wait for the next step instead of piling into a zero-length one.
    rb.AddForce({0, 100, 0});
    Time::set_fixedDeltaTime(0.01f);
    Steps(1);  // a 0.02 s frame: two steps of 0.01
    EXPECT_NEAR(rb.transform().position().x, 0.02f, 1e-6f);
    EXPECT_NEAR(rb.velocity().y, 100.0f * 0.01f, 1e-5f);
    Time::set_timeScale(0.0f);
    Steps(3);
    EXPECT_NEAR(rb.transform().position().x, 0.02f, 1e-6f);
}

}  // namespace
}  // namespace hf::test
