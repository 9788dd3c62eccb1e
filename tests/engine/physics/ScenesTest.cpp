// Physics scenes: a scene made by code is stepped only by hand and is invisible to the default
// scene; the default scene can be taken off the world's steps.

#include "engine/physics/PhysicsFixture.h"

namespace hf::test {
namespace {

using namespace engine;

class ScenesTest : public PhysicsTest {};

TEST_F(ScenesTest, MadeSceneIsSteppedOnlyByHandAndSeenOnlyByItsOwnQueries) {
    Box("Ground", {0, -0.5f, 0}, {10, 1, 10});
    PhysicsScene scene = Physics::CreateScene("Prediction");
    ASSERT_TRUE(scene.IsValid());
    EXPECT_TRUE(scene.IsEmpty());
    EXPECT_EQ(scene.name(), "Prediction");

    // A ball created in the default scene and moved over: the default ground is not there.
    SphereCollider& ball = Sphere("Ball", {0, 1, 0});
    Rigidbody& rb = Body(ball.gameObject());
    rb.set_useGravity(true);
    Physics::MoveGameObjectToScene(ball.gameObject(), scene);
    EXPECT_FALSE(scene.IsEmpty());
    EXPECT_EQ(Physics::GetScene(ball.gameObject()), scene);

    Steps(20);
    EXPECT_EQ(ball.transform().position(), Vector3(0, 1, 0));
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 1, -5}, Vector3::forward, hit, 100.0f)) << "the default scene must not see the ball";
    ASSERT_TRUE(scene.Raycast({0, 1, -5}, Vector3::forward, hit));
    EXPECT_EQ(&hit.collider->gameObject(), &ball.gameObject());

    for (int i = 0; i < 50; ++i) ASSERT_TRUE(scene.Simulate(kStep));
    EXPECT_LT(ball.transform().position().y, -1.0f);  // through the ground of the other scene
    EXPECT_FALSE(scene.Simulate(0.0f));

    // Children created later under a moved object join its scene.
    GameObject& marker = Make("Marker", ball.transform().position(), &ball.gameObject());
    auto& markerBox = marker.AddComponent<BoxCollider>();
    markerBox.set_isTrigger(true);
    EXPECT_EQ(Physics::GetScene(marker), scene);
    EXPECT_EQ(scene.OverlapSphere(marker.transform().position(), 0.1f).size(), 2u);

    Physics::DestroyScene(scene);
    EXPECT_FALSE(scene.IsValid());
    EXPECT_FALSE(scene.Simulate(kStep));
    EXPECT_EQ(Physics::GetScene(ball.gameObject()), Physics::defaultPhysicsScene());
    EXPECT_TRUE(Physics::Raycast(ball.transform().position() + Vector3{0, 0, -5}, Vector3::forward, 10.0f));
}

TEST_F(ScenesTest, PredictionStepsInOneFrameFollowTheBallisticPath) {
    // The trajectory preview: a ball given an impulse in a hand-stepped scene, stepped many
    // times within one frame, with markers placed along the way.
    PhysicsScene scene = Physics::CreateScene("ScenePrediction");
    SphereCollider& ball = Sphere("Ball", {0, 0, 0});
    Physics::MoveGameObjectToScene(ball.gameObject(), scene);
    Rigidbody& rb = Body(ball.gameObject());
    rb.set_useGravity(true);
    rb.AddForce({0, 20, 15}, ForceMode::Impulse);
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(scene.Simulate(kStep));
        GameObject& marker = Make("Marker", ball.transform().position());
        Physics::MoveGameObjectToScene(marker, scene);
        marker.AddComponent<SphereCollider>().set_isTrigger(true);
    }
    // Symplectic Euler: after n steps y = v t - g dt^2 n (n + 1) / 2.
    const float t = 100 * kStep;
    const float y = 20.0f * t - 9.81f * kStep * kStep * 100 * 101 / 2;
    EXPECT_NEAR(ball.transform().position().y, y, 1e-2f);
    EXPECT_NEAR(ball.transform().position().z, 15.0f * t, 1e-3f);
    // The trigger markers never pushed the ball, and the world's own steps did not move it.
    EXPECT_NEAR(rb.velocity().z, 15.0f, 1e-4f);
    const Vector3 end = ball.transform().position();
    Steps(5);
    EXPECT_EQ(ball.transform().position(), end);
}

TEST_F(ScenesTest, DefaultSceneOffTheWorldStepsIsSteppedByHand) {
    Rigidbody& rb = Body(Sphere("Ball", {}).gameObject());
    rb.set_velocity({1, 0, 0});
    Physics::set_autoSimulation(false);
    Steps(10);
    EXPECT_EQ(rb.transform().position(), Vector3::zero);
    Physics::Simulate(0.5f);
    EXPECT_NEAR(rb.transform().position().x, 0.5f, 1e-6f);
    Physics::set_autoSimulation(true);
    Steps(1);
    EXPECT_NEAR(rb.transform().position().x, 0.5f + kStep, 1e-6f);
}

TEST_F(ScenesTest, WorldsHaveTheirOwnPhysics) {
    Box("Here", {0, 0, 5});
    TestWorld other(kStep);  // now the current world
    GameObject& there = other.world.CreateGameObject("There");
    there.transform().set_position({0, 0, -5});
    there.AddComponent<BoxCollider>();
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward, 10.0f));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::back, 10.0f));
    world.MakeCurrent();
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, 10.0f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::back, 10.0f));
}

}  // namespace
}  // namespace hf::test
