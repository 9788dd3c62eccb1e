// The trajectory predictor on its own small scene (it takes the world's physics into its own
// hands, so it never goes into the game's scene), and the grenade launcher's preview line.
#include <gtest/gtest.h>

#include <cmath>

#include "common/WorldFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/input/Input.h"
#include "engine/input/WorldInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "gameplay/bullets/AsBullet.h"
#include "gameplay/weapons/Gun.h"
#include "gameplay/weapons/ProjectilePredictor.h"
#include "gameplay/weapons/ProjectilePredictorLine.h"

namespace {

using Miscellaneous::Gun::ProjectilePredictor;
using Miscellaneous::Gun::ProjectilePredictorLine;

// Checks predicted flights against the formulas of motion, first for balls launched by taps and
// then for the grenade preview line. The first fixture taps the screen and counts or measures the
// direct children of the predictor's two scene roots, which the helper here finds by exact name.
// The second builds a gun with a raised muzzle and compares the line's points with the expected
// arc. Physics stepping and the fixed time step are global, so the tests also check or restore
// them.
int Children(const engine::GameObject& root, const char* name) {
    int n = 0;
    for (int i = 0; i < root.transform().childCount(); ++i)
        if (root.transform().GetChild(i)->gameObject().name() == name) ++n;
    return n;
}

class ProjectilePredictorTest : public hf::test::WorldTest {
protected:
    void SetUp() override {
        input = &engine::AttachInput(tw.world);
        predictor = &tw.Make("Predictor").AddComponent<ProjectilePredictor>();
        tw.Frames(1);
    }
    // Press and release each get a frame of their own, so the predictor sees both as separate
    // events.
    void Tap() {
        input->PointerDown({100, 100});
        tw.Frames(1);
        input->PointerUp({100, 100});
        tw.Frames(1);
    }

    engine::InputSystem* input = nullptr;
    ProjectilePredictor* predictor = nullptr;
};

// Tapping twice tells lasting objects from temporary ones: balls go from 1 to 2 and markers from
// 500 to 1000, while the ball used for predicting is gone after each tap.
TEST_F(ProjectilePredictorTest, EachTapAddsOneBallToTheMainSceneAnd500MarkersToThePredictionScene) {
    ASSERT_TRUE(predictor->sceneMain && predictor->scenePrediction);
    EXPECT_EQ(predictor->sceneMainPhysics.name(), "MainScene");
    EXPECT_EQ(predictor->scenePredictionPhysics.name(), "ScenePredicitonPhysics");
    EXPECT_FALSE(engine::Physics::autoSimulation()) << "the predictor steps the physics itself";

    for (int tap = 1; tap <= 2; ++tap) {
        Tap();
        EXPECT_EQ(Children(*predictor->sceneMain, "Ball"), tap);
        EXPECT_EQ(Children(*predictor->scenePrediction, "PredictionMarker"), 500 * tap) << "markers stay";
        EXPECT_EQ(Children(*predictor->scenePrediction, "PredictionBall"), 0) << "the twin is gone";
    }
    const engine::GameObject& marker = predictor->scenePrediction->transform().GetChild(0)->gameObject();
    EXPECT_FLOAT_EQ(marker.transform().localScale().x, 0.8f);
    EXPECT_TRUE(marker.GetComponent<engine::SphereCollider>()->isTrigger());
    EXPECT_EQ(engine::Physics::GetScene(marker), predictor->scenePredictionPhysics);
}

TEST_F(ProjectilePredictorTest, TheMarkersTraceTheBallsFlightAndOnlyTheMainSceneStepsWithTheGame) {
    Tap();
    // 500 steps of 0.02 s after an impulse of (0, 20, 15) on 1 kg: 10 s of flight.
    const engine::Transform& root = predictor->scenePrediction->transform();
    // After one tap the prediction root holds only markers, so its last child is the end of the
    // flight.
    const engine::Vector3 last = root.GetChild(root.childCount() - 1)->position();
    EXPECT_NEAR(last.z, 150.0f, 0.5f);
    // The formula gives 200 - 490.5 = -290.5. Stepping that updates velocity before position ends
    // about 9.81 * 10 * 0.01 = 0.98 lower, which the tolerance of 2 covers; z is simply 15 * 10 =
    // 150.
    EXPECT_NEAR(last.y, 20.0f * 10.0f - 0.5f * 9.81f * 100.0f, 2.0f);

    engine::GameObject& ball = predictor->sceneMain->transform().GetChild(0)->gameObject();
    // A free body outside the predictor's scenes shows whether the default scene is stepped: it
    // hangs at y = 0 while the predictor lives and falls once it is gone.
    engine::GameObject& bystander = tw.Make("Bystander");
    bystander.AddComponent<engine::SphereCollider>();
    bystander.AddComponent<engine::Rigidbody>();
    const float ballBefore = ball.transform().position().z;
    tw.Frames(30);
    EXPECT_GT(ball.transform().position().z, ballBefore) << "the main scene steps every physics step";
    EXPECT_FLOAT_EQ(bystander.transform().position().y, 0.0f) << "the default scene is no longer stepped";

    engine::Destroy(predictor->gameObject());
    // Destruction takes effect with the frame, so automatic stepping is checked only after one has
    // passed.
    tw.Frames(1);
    EXPECT_TRUE(engine::Physics::autoSimulation()) << "the world's physics comes back with the predictor gone";
    tw.Frames(10);
    EXPECT_LT(bystander.transform().position().y, 0.0f);
}

// The launcher's preview: a gun with a shot point and a camera, the line below the gun.
class ProjectilePredictorLineTest : public hf::test::WorldTest {
protected:
    // The preview object sits below the gun, and the shot point and camera are assigned before the
    // first frame, so the line has all it needs when it starts.
    void SetUp() override {
        engine::GameObject& rig = tw.Make("Rig");
        camera = &tw.Make("Camera", &rig).AddComponent<engine::Camera>();
        gun = &tw.Make("Gun", &rig).AddComponent<Gun>();
        engine::GameObject& muzzle = tw.Make("Muzzle", &gun->gameObject());
        muzzle.transform().set_position({0.0f, 10.0f, 0.0f});
        // Forward and 30 degrees up.
        muzzle.transform().set_rotation(engine::Quaternion::Euler(-30.0f, 0.0f, 0.0f));
        gun->shotPoint.emplace_back(&muzzle);
        gun->NormalCamera = camera;
        engine::GameObject& preview = tw.Make("Trajectory", &gun->gameObject());
        preview.AddComponent<engine::LineRenderer>();
        line = &preview.AddComponent<ProjectilePredictorLine>();
        tw.Frames(2);
    }
    void TearDown() override { Gun::gun.reset(); }

    engine::Camera* camera = nullptr;
    Gun* gun = nullptr;
    ProjectilePredictorLine* line = nullptr;
};

TEST_F(ProjectilePredictorLineTest, TheLineFollowsTheGrenadesArcAndEndsOnTheGround) {
    ASSERT_TRUE(line->showing());
    const auto& points = line->points();
    // One shot point and 90 steps of 0.02 s cover 1.8 s of flight. Index 0 is the muzzle, so index
    // 50 lies exactly one second later.
    ASSERT_EQ(points.size(), 91u) << "the shot point and one point per predicted step";
    // Built from the bullet's own constants, so the expected arc follows the real grenade when
    // they change.
    const float speed = 60.0f * AsBullet::kReferenceFrameTime * AsBullet::kVelocityFactor;
    // After 1 s (50 steps): the thrown arc, within the step's rounding.
    const engine::Vector3 at = points[50];
    EXPECT_NEAR(at.z, speed * std::cos(30.0f * engine::Mathf::Deg2Rad), 0.5f);
    // Half the speed goes upwards, as the sine of 30 degrees is 0.5. Stepwise integration falls
    // about 0.1 m below the exact 4.905 m drop, within the tolerance.
    EXPECT_NEAR(at.y, 10.0f + speed * 0.5f - 0.5f * 9.81f, 0.3f);

    // Slow motion shortens the world's physics step; the preview still shows the same flight.
    engine::Time::set_fixedDeltaTime(0.002f);
    tw.Frames(1);
    ASSERT_EQ(line->points().size(), 91u);
    EXPECT_LT((line->points()[50] - at).magnitude(), 1e-3f);
    // The step is global and is put back at once, so the rest of this test and later ones run at
    // normal speed.
    engine::Time::set_fixedDeltaTime(0.02f);

    engine::GameObject& ground = tw.Make("Ground");
    // A box 1 m high centred at -0.5 has its top at y = 0, the height at which the line must end.
    ground.transform().set_position({0.0f, -0.5f, 0.0f});
    ground.AddComponent<engine::BoxCollider>().set_size({400.0f, 1.0f, 400.0f});
    // Aimed 10 degrees down: the grenade lands within the predicted time.
    gun->shotPoint.front()->transform().set_rotation(engine::Quaternion::Euler(10.0f, 0.0f, 0.0f));
    // Even a grenade thrown level from 10 m would land after about 1.43 s, and one aimed downwards
    // lands sooner, so the impact falls inside the 1.8 s of prediction at any speed.
    tw.Frames(1);
    ASSERT_GE(line->points().size(), 2u);
    EXPECT_LT(line->points().size(), 91u) << "the line stops where the grenade lands";
    EXPECT_NEAR(line->points().back().y, 0.0f, 1e-3f);

    const std::size_t before = line->points().size();
    // Twenty more frames with nothing moved must give the same number of points; a line that
    // appended to its old points would grow.
    tw.Frames(20);
    EXPECT_EQ(line->points().size(), before) << "one line, reused: nothing piles up frame after frame";
}

// The line's own state and the renderer's enabled flag are checked together after the camera goes
// off, since a line that only stopped updating would leave its last arc on the screen. Each camera
// change needs a frame before the line reacts.
TEST_F(ProjectilePredictorLineTest, TheLineShowsOnlyWhileTheGunsCameraDraws) {
    const engine::LineRenderer* renderer = line->GetComponent<engine::LineRenderer>();
    EXPECT_TRUE(renderer->enabled());
    camera->set_enabled(false);
    tw.Frames(1);
    EXPECT_FALSE(line->showing());
    EXPECT_FALSE(renderer->enabled()) << "the kill cam or another view must not show it";
    camera->set_enabled(true);
    tw.Frames(1);
    EXPECT_TRUE(line->showing());
}

}  // namespace
