// The kill cam on its own: the time-scale easing and the physics step at two frame rates, slow
// motion and the settings button, the takeover of the other cameras and their return, the end of
// a shot when the bullet flies past its target, the wall test, and the preset-list guards.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/WorldFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "gameplay/bullets/AsSniperKit.h"
#include "gameplay/killcam/AsActionCamera.h"
#include "gameplay/killcam/AsActionPreset.h"

namespace {

using engine::Time;
using engine::Vector3;

// A kill cam with its own disabled camera and listener at a resting pose, and a player camera
// (enabled, with a listener) that the takeover switches off.
class KillCamTest : public ::testing::Test {
protected:
    explicit KillCamTest(float frame = 1.0f / 60.0f) : tw(frame) {}

    void SetUp() override {
        Time::set_fixedDeltaTime(0.02f);
        engine::GameObject& player = tw.Make("PlayerCamera");
        playerCam = &player.AddComponent<engine::Camera>();
        playerListener = &player.AddComponent<engine::AudioListener>();
        engine::GameObject& go = tw.Make("KillCam");
        go.transform().set_position(rest);
        ownCam = &go.AddComponent<engine::Camera>();
        ownCam->set_enabled(false);
        ownListener = &go.AddComponent<engine::AudioListener>();
        ownListener->set_enabled(false);
        cam = &go.AddComponent<AsActionCamera>();
        // Past the first frame and past the windows that start at real time 0.
        tw.Frames(1);
        RunSeconds(2.1f);
    }
    void TearDown() override {
        Time::set_timeScale(1.0f);
        AsSniperKit::ActionCam.reset();
    }
    void RunSeconds(float seconds) { tw.Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    hf::test::TestWorld tw;
    const Vector3 rest{0.0f, 20.0f, -5.0f};
    engine::Camera* playerCam = nullptr;
    engine::AudioListener* playerListener = nullptr;
    engine::Camera* ownCam = nullptr;
    engine::AudioListener* ownListener = nullptr;
    AsActionCamera* cam = nullptr;
};

TEST_F(KillCamTest, PublishesItselfAndRestsWithTheViewLeftToThePlayer) {
    EXPECT_EQ(AsSniperKit::ActionCam.get(), cam);
    EXPECT_FLOAT_EQ(AsActionCamera::initialFixedTimeStep, 0.02f);
    EXPECT_TRUE(playerCam->enabled());
    EXPECT_FALSE(ownCam->enabled());
    EXPECT_FALSE(cam->disableTouch);
    EXPECT_EQ(cam->transform().position(), rest);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

// The easing covers clamp(unscaled frame time x 30, 0, 1) of the way each frame: half of it at 60
// frames a second, all of it at 30 or fewer. The physics step is the first frame's step x the scale.
TEST(KillCamEasingTest, TimeScaleAndPhysicsStepEaseByTheFrameTime) {
    const struct {
        float fps;
        std::vector<float> scales;  // after each frame, from 0 toward 1
    } cases[] = {
        {60.0f, {0.5f, 0.75f, 0.875f, 0.9375f}},
        {30.0f, {1.0f, 1.0f}},
        {20.0f, {1.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fps);
        hf::test::TestWorld tw(1.0f / c.fps);
        Time::set_fixedDeltaTime(0.02f);
        auto& cam = tw.Make("KillCam").AddComponent<AsActionCamera>();
        tw.Frames(static_cast<int>(2.5f * c.fps));  // past the windows that start at real time 0
        Time::set_timeScale(0.0f);
        for (float expected : c.scales) {
            tw.Frames(1);
            EXPECT_FLOAT_EQ(Time::timeScale(), expected);
            EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f * expected);
        }
        // Slow motion at 0.1 holds for its window of one second of real time, then eases back.
        cam.SlowmotionNow(0.1f, 1.0f);
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
        int frames = 0;
        while (cam.timeSetByASK && frames < 10 * static_cast<int>(c.fps)) {
            tw.Frames(1);
            ++frames;
            EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
            EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.002f);
        }
        EXPECT_NEAR(frames, c.fps, 1.0f);
        tw.Frames(1);
        EXPECT_FLOAT_EQ(Time::timeScale(), c.fps == 60.0f ? 0.55f : 1.0f);
        tw.Frames(1);
        EXPECT_FLOAT_EQ(Time::timeScale(), c.fps == 60.0f ? 0.775f : 1.0f);
        Time::set_timeScale(1.0f);
        AsSniperKit::ActionCam.reset();
    }
}

TEST_F(KillCamTest, AnotherTimeSystemKeepsItsTimeScaleOutsideTheKillCamsSlowMotion) {
    cam->HaveAnotherTimeSytem = true;
    Time::set_timeScale(0.3f);
    tw.Frames(5);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
    cam->SlowmotionNow(0.05f, 0.5f);
    tw.Frames(5);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.05f);
    RunSeconds(0.6f);
    // After its own window the kill cam leaves the scale to the other system.
    Time::set_timeScale(0.3f);
    tw.Frames(5);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
}

TEST_F(KillCamTest, TakeoverKeepsOtherCamerasOffAndTheEndGivesTheViewBack) {
    engine::GameObject& ui = tw.Make("InterfaceCamera");
    ui.set_layer(AsActionCamera::kInterfaceLayer);
    auto* uiCam = &ui.AddComponent<engine::Camera>();
    engine::GameObject& rig = tw.Make("RigCamera");
    auto* rigCam = &rig.AddComponent<engine::Camera>();
    rigCam->set_enabled(false);

    cam->ActionBullet(1.0f);
    EXPECT_TRUE(cam->InAction);
    EXPECT_TRUE(ownCam->enabled());
    EXPECT_TRUE(ownListener->enabled());
    EXPECT_FALSE(playerCam->enabled());
    EXPECT_FALSE(playerListener->enabled());
    EXPECT_TRUE(uiCam->enabled()) << "interface cameras are never touched";

    tw.Frames(1);
    EXPECT_FALSE(cam->InAction) << "InAction lasts until the next frame update";
    EXPECT_TRUE(cam->disableTouch);
    // Another system switching a camera on loses to the takeover in the next frame.
    playerCam->set_enabled(true);
    tw.Frames(1);
    EXPECT_FALSE(playerCam->enabled());

    RunSeconds(1.0f);
    EXPECT_TRUE(playerCam->enabled());
    EXPECT_TRUE(playerListener->enabled());
    EXPECT_FALSE(rigCam->enabled()) << "each camera gets its own remembered state";
    EXPECT_FALSE(ownCam->enabled());
    EXPECT_FALSE(ownListener->enabled());
    EXPECT_FALSE(cam->disableTouch);
    EXPECT_EQ(cam->transform().position(), rest);
}

// The set of cameras changes during the shot: a remembered camera is destroyed, or a death camera
// appears. The remembered cameras that still exist are restored, a new one is left as it is.
TEST_F(KillCamTest, RestoreAfterTheCamerasChangedRestoresTheSurvivorsAndLeavesNewOnes) {
    for (const bool deathCameraAppears : {false, true}) {
        SCOPED_TRACE(deathCameraAppears ? "a death camera appears" : "a vehicle camera goes");
        engine::GameObject& vehicle = tw.Make("VehicleCamera");
        vehicle.AddComponent<engine::Camera>();
        cam->ActionBullet(0.5f);
        engine::Camera* deathCam = nullptr;
        if (deathCameraAppears) {
            deathCam = &tw.Make("DeathCamera").AddComponent<engine::Camera>();
        } else {
            engine::Destroy(&vehicle);
        }
        tw.Frames(1);
        cam->ClearTarget();
        EXPECT_TRUE(playerCam->enabled());
        EXPECT_TRUE(playerListener->enabled());
        EXPECT_FALSE(ownCam->enabled());
        if (deathCam) {
            EXPECT_TRUE(deathCam->enabled());
            engine::Destroy(&deathCam->gameObject());
            engine::Destroy(&vehicle);
        }
        tw.Frames(1);
    }
}

// A detected bullet that is beyond its target (seen from where it was detected) missed: the shot
// ends at once at normal speed, but only in the frame of a takeover (InAction).
TEST_F(KillCamTest, BulletPastItsDetectedTargetEndsTheShotAtNormalSpeed) {
    engine::GameObject& target = tw.Make("Target");
    target.transform().set_position({0.0f, 0.0f, 50.0f});
    engine::GameObject& bullet = tw.Make("Bullet");
    cam->TargetShouldHit = &target;
    cam->CurrentBullet = &bullet;
    cam->PositionFirstDetect = {0.0f, 0.0f, 10.0f};
    const struct {
        float bulletZ;
        bool ends;
    } cases[] = {{40.0f, false}, {60.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bulletZ);
        bullet.transform().set_position({0.0f, 0.0f, c.bulletZ});
        cam->ActionBullet(5.0f);
        cam->SlowmotionNow(0.01f, 5.0f);
        cam->LateUpdate();
        EXPECT_EQ(cam->InAction, !c.ends);
        EXPECT_FLOAT_EQ(Time::timeScale(), c.ends ? 1.0f : 0.01f);
        EXPECT_EQ(playerCam->enabled(), c.ends);
        cam->ClearTarget();
        cam->ClearTime();
    }
}

// A wall between the aim point and the camera pulls the camera in front of it; a hit zone or the
// ignored layer does not.
TEST_F(KillCamTest, WallBetweenAimAndCameraShortensTheFollowDistance) {
    engine::GameObject& wall = tw.Make("Wall");
    wall.transform().set_position({0.0f, 20.0f, 5.0f});
    wall.AddComponent<engine::BoxCollider>().set_size({10.0f, 10.0f, 1.0f});
    cam->transform().set_position({0.0f, 20.0f, -5.0f});
    const struct {
        int layer;
        bool wallFound;
    } cases[] = {{0, true}, {11, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layer);
        wall.set_layer(c.layer);
        cam->transform().set_position({0.0f, 20.0f, -5.0f});
        cam->cameraPosition = cam->transform().position();
        cam->InAction = true;
        cam->lookAtPosition = {0.0f, 20.0f, 20.0f};
        cam->FixedUpdate();
        EXPECT_EQ(cam->onWallCollision, c.wallFound);
        if (c.wallFound) {
            EXPECT_NEAR(cam->lengthCast, 14.5f, 0.01f);
        }
        cam->CollisionEnabled = false;
        cam->InAction = true;
        cam->FixedUpdate();
        EXPECT_FALSE(cam->onWallCollision) << "a disabled wall test finds nothing";
        cam->CollisionEnabled = true;
    }
}

// Each physics step the camera covers clamp(unscaled step x 30, 0, 1) of the way to its goal (0.6
// at the 0.02 s step) and its field of view the same fraction times FOVspeed; with Follow on, the
// goal trails the aim point by the follow distance plus the offset.
TEST_F(KillCamTest, EachPhysicsStepEasesPlaceAndFieldOfViewTowardTheirGoals) {
    const struct {
        float fovSpeed, fovAfter;
    } cases[] = {{1.0f, 42.0f}, {0.1f, 58.2f}, {2.0f, 30.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fovSpeed);
        cam->transform().set_position({0.0f, 20.0f, -5.0f});
        cam->transform().set_rotation(engine::Quaternion::identity);
        ownCam->set_fieldOfView(60.0f);
        cam->Follow = false;
        cam->BaseDistance = 0.0f;
        cam->ObjectLookAt.reset();
        cam->lookAtPosition = {0.0f, 20.0f, 100.0f};
        cam->SetPosition({0.0f, 20.0f, 5.0f}, true);
        cam->SetFOV(30.0f, true, c.fovSpeed);
        cam->FixedUpdate();
        EXPECT_NEAR(cam->transform().position().z, 1.0f, 1e-4f);
        EXPECT_NEAR(ownCam->fieldOfView(), c.fovAfter, 1e-3f);
    }
    cam->Follow = true;
    cam->Length = 6.0f;
    cam->LengthMult = 1.0f;
    cam->CameraOffset = {0.0f, 1.0f, 0.0f};
    cam->FixedUpdate();  // the follow distance takes Length x LengthMult
    cam->FixedUpdate();
    // 6 m behind the aim point, raised by the offset.
    EXPECT_NEAR(Vector3::Distance(cam->cameraPosition - cam->CameraOffset, cam->lookAtPosition), 6.0f, 1e-3f);
    EXPECT_NEAR(cam->cameraPosition.z, 94.0f, 0.01f);
}

class CountingPreset : public AsActionPreset {};

// Short design lists are guarded: an index past the list, a sniper list without ordinary presets
// and empty lists give no preset instead of reading past the end.
TEST_F(KillCamTest, ShortPresetListsGiveNoPreset) {
    std::vector<engine::Ref<AsActionPreset>> two;
    for (int i = 0; i < 2; ++i) two.emplace_back(&tw.Make("Preset").AddComponent<CountingPreset>());
    auto* one = two.front().get();
    const struct {
        const char* name;
        std::vector<engine::Ref<AsActionPreset>> sniper, grenade;
        int length, type;
        int found;  // 0 never, 1 sometimes, 2 always
    } cases[] = {
        {"sniper list of two, ordinary shot", two, {}, 2, AsActionCamera::kSniperType, 0},
        {"sniper length past the list", two, {}, 5, AsActionCamera::kSniperType, 0},
        {"empty sniper list", {}, {}, 3, AsActionCamera::kSniperType, 0},
        {"empty grenade list", two, {}, 1, AsActionCamera::kGrenadeType, 0},
        {"grenade length past the list", {}, {two.front()}, 40, AsActionCamera::kGrenadeType, 1},
        {"grenade list of one", {}, {two.front()}, 1, AsActionCamera::kGrenadeType, 2},
        {"unknown type", two, two, 2, 7, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cam->ActionPresets_SniperCam = c.sniper;
        cam->ActionPresets_GrenadeCam = c.grenade;
        int found = 0;
        const int draws = 200;
        for (int draw = 0; draw < draws; ++draw) {
            AsActionPreset* got = cam->GetPresets(c.length, c.type);
            if (got) {
                EXPECT_EQ(got, one);
                ++found;
            }
        }
        const int expectedLow = c.found == 2 ? draws : (c.found == 1 ? 1 : 0);
        const int expectedHigh = c.found == 0 ? 0 : (c.found == 1 ? draws - 1 : draws);
        EXPECT_GE(found, expectedLow);
        EXPECT_LE(found, expectedHigh);
    }
}

}  // namespace
