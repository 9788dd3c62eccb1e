/*
 * Steps two smoothed cameras through fixed numbers of frames and measures how far each still is
 * from its goal, which is the target's position plus an offset. The follow camera moves its own
 * transform and can be switched to a finish target and back. The death camera moves a separate
 * camera object and first settles on one offset from a list. Positions are compared within a
 * centimetre once the motion has had time to settle, and facing is compared through the dot
 * product of two unit vectors.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/WorldFixture.h"
#include "core/startup/GameTypes.h"
#include "engine/core/GameObject.h"
#include "engine/data/Content.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "gameplay/killcam/CameraFollow.h"
#include "gameplay/killcam/DeadControl.h"

namespace {

using engine::Vector3;
using Miscellaneous::Camera::CameraFollow;
using Miscellaneous::Camera::DeadControl;

// The follow camera at the origin trailing a target 10 m ahead, 2 m above and 5 m behind it.
class CameraFollowTest : public hf::test::WorldTest {
protected:
    void SetUp() override {
        follow = &tw.Make("Camera").AddComponent<CameraFollow>();
        follow->camTransform = &follow->transform();
        target = &tw.Make("Helicopter").transform();
        target->set_position({0.0f, 0.0f, 10.0f});
        look = &tw.Make("Look").transform();
        // The look point lies 10 m beyond the target, so a camera that faced the target instead of
        // the look point would be noticed.
        look->set_position({0.0f, 0.0f, 20.0f});
        follow->Target = target;
        follow->LookAt = look;
        follow->Offset = {0.0f, 2.0f, -5.0f};
    }
    void TearDown() override {
        // The time scale and the single camera instance are global, so both are reset here to keep
        // one test from affecting the next.
        engine::Time::set_timeScale(1.0f);
        CameraFollow::cam.reset();
    }

    // With the values from SetUp the goal is (0, 2, 5), about 5.39 m from the origin where the
    // camera starts.
    Vector3 Goal() const { return target->position() + follow->Offset; }
    float Remaining() const { return Vector3::Distance(follow->transform().position(), Goal()); }

    CameraFollow* follow = nullptr;
    engine::Transform* target = nullptr;
    engine::Transform* look = nullptr;
};

TEST_F(CameraFollowTest, TheSingleInstanceIsSetAtCreation) { EXPECT_EQ(CameraFollow::cam.get(), follow); }

TEST_F(CameraFollowTest, FollowsInGameTimeSoItStopsWhenPausedAndSlowsInSlowMotion) {
    const float start = Remaining();
    const struct {
        float timeScale;
        // The bounds are fractions of the starting distance covered in 15 frames. At scale 0 both
        // are 0, so the camera may not move at all. The other two ranges do not overlap, so slow
        // motion cannot pass for normal speed.
        float minCovered, maxCovered;
    } cases[] = {{0.0f, 0.0f, 0.0f}, {0.25f, 0.02f, 0.2f}, {1.0f, 0.35f, 0.7f}};
    for (const auto& c : cases) {
        // Position and velocity are both reset, because smoothing carries its velocity from frame
        // to frame and a leftover one would give the next case a head start.
        follow->transform().set_position(Vector3::zero);
        follow->velocity = Vector3::zero;
        engine::Time::set_timeScale(c.timeScale);
        tw.Frames(15);
        const float covered = (start - Remaining()) / start;
        EXPECT_GE(covered, c.minCovered) << "time scale " << c.timeScale;
        EXPECT_LE(covered, c.maxCovered) << "time scale " << c.timeScale;
    }
}

TEST_F(CameraFollowTest, TheShorterSmoothingOfTheReturnToThirdPersonSettlesSooner) {
    float remaining[2] = {};
    // The longer smoothing time runs first and both runs start at rest from the origin, so after
    // 30 frames the second must have less distance left.
    const float times[2] = {0.3f, 0.25f};
    for (int i = 0; i < 2; ++i) {
        follow->transform().set_position(Vector3::zero);
        follow->velocity = Vector3::zero;
        follow->SmoothTime = times[i];
        tw.Frames(30);
        remaining[i] = Remaining();
    }
    EXPECT_LT(remaining[1], remaining[0]);
    // There is no reset here: the camera goes on from the second run, with 0.25 still set, until
    // it has settled.
    tw.Frames(180);
    EXPECT_LT(Remaining(), 0.01f);
    // It faces what it looks at.
    const Vector3 toLook = (look->position() - follow->transform().position()).normalized();
    // A dot product above 0.999 means the view is less than about 2.6 degrees off the look point.
    EXPECT_GT(Vector3::Dot(follow->transform().forward(), toLook), 0.999f);
}

TEST_F(CameraFollowTest, TheFinishViewGoesToTheFinishTargetAndFacesItsLookPoint) {
    engine::Transform& finish = tw.Make("Finish").transform();
    finish.set_position({30.0f, 0.0f, 0.0f});
    engine::Transform& finishLook = tw.Make("FinishLook").transform();
    finishLook.set_position({30.0f, 0.0f, 30.0f});
    follow->finishTarget = &finish;
    follow->finishLookAt = &finishLook;
    // Both finish transforms are assigned before the switch. The ordinary offset still applies, so
    // the goal becomes (30, 2, -5), and Remaining() cannot be used because it measures to the
    // ordinary target.
    follow->FrontCamMove(true);
    tw.Frames(240);
    EXPECT_LT(Vector3::Distance(follow->transform().position(), finish.position() + follow->Offset), 0.01f);
    const Vector3 toLook = (finishLook.position() - follow->transform().position()).normalized();
    EXPECT_GT(Vector3::Dot(follow->transform().forward(), toLook), 0.999f);

    // Switching back must bring the camera to the ordinary goal again, with the target and offset
    // unchanged.
    follow->FrontCamMove(false);
    tw.Frames(240);
    EXPECT_LT(Remaining(), 0.01f);
}

// The death camera on a crash site, its camera a separate object.
class DeadControlTest : public hf::test::WorldTest {
protected:
    DeadControl& Make(std::vector<Vector3> offsets, bool offsetState) {
        engine::GameObject& rig = tw.Make("DeathCam");
        camera = &tw.Make("Camera").transform();
        site = &tw.Make("Crash").transform();
        site->set_position({5.0f, 0.0f, 5.0f});
        // The fields are filled in after the component is added, so the offset list is not there
        // yet at creation and the choice can only come later, when frames run.
        DeadControl& dead = rig.AddComponent<DeadControl>();
        dead.thisCam = &camera->gameObject();
        dead.Target = site;
        dead.LookAt = site;
        // This offset matches none of the listed ones, so a test can tell whether it was replaced
        // or kept.
        dead.Offset = {0.0f, 1.0f, 0.0f};
        dead.camPos = std::move(offsets);
        dead.offsetState = offsetState;
        return dead;
    }
    engine::Transform* camera = nullptr;
    engine::Transform* site = nullptr;
};

TEST_F(DeadControlTest, ChoosesOneOfItsOffsetsAndSettlesThereFacingTheTarget) {
    const std::vector<Vector3> offsets = {{0.0f, 4.0f, -6.0f}, {6.0f, 3.0f, 0.0f}, {-6.0f, 5.0f, 0.0f}};
    DeadControl& dead = Make(offsets, true);
    tw.Frames(300);
    // The choice may be any entry, so the test reads the index back. The range is asserted first
    // because it is used to index the list below. With index 1, for example, the offset is (6, 3,
    // 0) and the camera must settle at (11, 3, 5).
    ASSERT_GE(dead.rnd, 0);
    ASSERT_LT(dead.rnd, 3);
    EXPECT_EQ(dead.Offset, offsets[static_cast<std::size_t>(dead.rnd)]);
    EXPECT_LT(Vector3::Distance(camera->position(), site->position() + dead.Offset), 0.01f);
    const Vector3 toSite = (site->position() - camera->position()).normalized();
    EXPECT_GT(Vector3::Dot(camera->forward(), toSite), 0.999f);
}

// With nothing to choose from, the camera must still settle, here at (5, 1, 5), one metre above
// the site.
TEST_F(DeadControlTest, AnEmptyOffsetListKeepsTheDesignedOffset) {
    DeadControl& dead = Make({}, true);
    tw.Frames(300);
    EXPECT_EQ(dead.Offset, Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_LT(Vector3::Distance(camera->position(), site->position() + dead.Offset), 0.01f);
}

// The death-camera template as a crash scene places it: it picks one of its designed offsets and
// brings its own camera there, facing the wreck.
TEST_F(DeadControlTest, TheTemplateFollowsTheWreckFromOneOfItsOffsets) {
    Managers::RegisterGameTypes(engine::Registry::Instance());
    const char* source = std::getenv("HF_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "CTest sets HF_SOURCE_DIR";
    const std::string previousRoot = engine::Content::Root();
    engine::Content::SetRoot(std::string(source) + "/content");
    engine::GameObject* rig = engine::Instantiate(engine::TemplateRef("Prefabs/Cameras/DeathCamera"));
    // The content root is global, so it is put back before the next assertion, which would leave
    // the test at once on failure.
    engine::Content::SetRoot(previousRoot);
    ASSERT_NE(rig, nullptr);
    auto* dead = rig->GetComponent<DeadControl>();
    ASSERT_NE(dead, nullptr);
    ASSERT_NE(dead->thisCam.get(), nullptr);
    engine::Transform& wreck = tw.Make("Wreck").transform();
    wreck.set_position({20.0f, 0.0f, 40.0f});
    dead->Target = &wreck;
    dead->LookAt = &wreck;
    // The list is copied before any frame runs, so the chosen offset is compared with the
    // template's own values.
    const std::vector<Vector3> designed = dead->camPos;
    tw.Frames(300);
    ASSERT_FALSE(designed.empty());
    EXPECT_EQ(dead->Offset, designed[static_cast<std::size_t>(dead->rnd)]);
    const engine::Transform& cam = dead->thisCam->transform();
    EXPECT_LT(Vector3::Distance(cam.position(), wreck.position() + dead->Offset), 0.01f);
    EXPECT_GT(Vector3::Dot(cam.forward(), (wreck.position() - cam.position()).normalized()), 0.999f);
}

}  // namespace
