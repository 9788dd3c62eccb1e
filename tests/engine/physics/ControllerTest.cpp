// The character controller: standing, falling, walls, steps and slopes.

#include <cmath>

#include "engine/physics/PhysicsFixture.h"

namespace hf::test {
namespace {

using namespace engine;

class ControllerTest : public PhysicsTest {
protected:
    // A 40 x 1 x 40 floor with its top at y = 0 and a capsule 2 high, radius 0.5, standing on it
    // at the origin (its transform at the capsule's centre).
    void SetUp() override {
        Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
        cc = &Make("Walker", {0, 1.1f, 0}).AddComponent<CharacterController>();
        // One frame, so deltaTime (which velocity divides by) is the frame's.
        Steps(1);
    }
    // A frame's worth of walking at VELOCITY with a little gravity, N times.
    void Walk(const Vector3& velocity, int n) {
        for (int i = 0; i < n; ++i) cc->Move((velocity + Vector3{0, -2.0f, 0}) * kStep);
    }
    Vector3 Feet() const { return cc->transform().position() - Vector3{0, 1, 0}; }

    CharacterController* cc = nullptr;
};

TEST_F(ControllerTest, StandsOnTheFloorAndIsGroundedOnlyThere) {
    Walk({}, 10);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(Feet().y, cc->skinWidth(), 0.02f);
    // Lifted into the air, a small downward move does not reach the floor.
    cc->transform().set_position({0, 5, 0});
    EXPECT_FALSE(HasFlag(cc->Move({0, -0.1f, 0}), CollisionFlags::Below));
    EXPECT_FALSE(cc->isGrounded());
    EXPECT_NEAR(cc->transform().position().y, 4.9f, 1e-4f);
    // Falling back with SimpleMove lands it.
    for (int i = 0; i < 200 && !cc->isGrounded(); ++i) {
        cc->SimpleMove({});
        Steps(1);
    }
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(Feet().y, cc->skinWidth(), 0.02f);
}

TEST_F(ControllerTest, SlidesAlongAWallItWalksInto) {
    // A wall whose face is at x = 3.
    Box("Wall", {3.5f, 2, 0}, {1, 4, 40});
    Walk({}, 2);
    // Walking diagonally into it: x stops at the wall, z keeps the whole motion.
    Walk({5, 0, 5}, 50);
    EXPECT_NEAR(cc->transform().position().x, 3.0f - 0.5f - cc->skinWidth(), 0.03f);
    EXPECT_NEAR(cc->transform().position().z, 5.0f, 0.05f);
    EXPECT_TRUE(HasFlag(cc->collisionFlags(), CollisionFlags::Sides));
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(cc->velocity().z, 5.0f, 0.1f);
    EXPECT_NEAR(cc->velocity().x, 0.0f, 0.1f);
}

TEST_F(ControllerTest, ClimbsLowStepsAndGentleSlopesOnly) {
    struct Case {
        const char* name;
        float height;    // a ledge this high, 1 in front of the walker
        float angle;     // or a ramp this steep (degrees), when height is 0
        bool climbs;
    };
    const Case cases[] = {
        {"low step", 0.2f, 0, true},
        {"high step", 0.6f, 0, false},
        {"gentle ramp", 0, 20, true},
        {"steep ramp", 0, 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* obstacle = nullptr;
        if (c.height > 0) {
            obstacle = &Box("Ledge", {0, c.height / 2, 4}, {4, c.height, 6}).gameObject();
        } else {
            // A long plank turned about X so it rises toward +Z, its low edge at z = 1.
            const float len = 10.0f;
            const float a = c.angle * Mathf::Deg2Rad;
            BoxCollider& ramp = Box("Ramp", {0, std::sin(a) * len / 2 - 0.05f, 1 + std::cos(a) * len / 2}, {4, 0.1f, len});
            ramp.transform().set_eulerAngles({-c.angle, 0, 0});
            obstacle = &ramp.gameObject();
        }
        cc->transform().set_position({0, 1.1f, 0});
        Walk({}, 2);
        Walk({0, 0, 3}, 60);
        if (c.climbs) {
            EXPECT_GT(cc->transform().position().z, 3.0f);
            EXPECT_GT(Feet().y, 0.15f);
        } else {
            EXPECT_LT(cc->transform().position().z, 1.5f);
            EXPECT_LT(Feet().y, 0.15f);
        }
        Destroy(*obstacle);
        Steps(1);
    }
}

TEST_F(ControllerTest, TriggersSeeItAndRaysHitIt) {
    BoxCollider& zone = Box("Zone", {0, 1, 3}, {2, 2, 2});
    zone.set_isTrigger(true);
    struct Counter : Component {
        int enters = 0;
        void OnTriggerEnter(Collider&) override { ++enters; }
    };
    Counter& counter = zone.gameObject().AddComponent<Counter>();
    Walk({}, 2);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1, -5}, Vector3::forward, hit));
    EXPECT_EQ(hit.collider.get(), cc);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    for (int i = 0; i < 80; ++i) {
        Walk({0, 0, 3}, 1);
        Steps(1);
    }
    EXPECT_GT(cc->transform().position().z, 3.0f);
    EXPECT_EQ(counter.enters, 1);
}

}  // namespace
}  // namespace hf::test
