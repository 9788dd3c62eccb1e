// The six kill-cam presets driving a kill cam through one bullet's flight: the follow and
// slow-motion windows each kind starts at the first detection and at the impact, which kinds
// react only to people, what a second call in the same frame changes, the sniper cinematic's
// camera placement, and the end of a shot whose bullet struck nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "gameplay/bullets/AsBullet.h"
#include "gameplay/enemies/BattleFixture.h"
#include "gameplay/hits/Hit_Body.h"
#include "gameplay/killcam/AP_BulletFollowFix.h"
#include "gameplay/killcam/AP_SniperFollow.h"
#include "gameplay/killcam/AP_SniperFollowv2.h"
#include "gameplay/killcam/ApBulletFollow.h"
#include "gameplay/killcam/ApBulletFollowFix.h"
#include "gameplay/killcam/AsActionCamera.h"
#include "gameplay/killcam/GrenadeFollow.h"

namespace {

using engine::Time;
using engine::Vector3;

struct Window {
    float duration, timescale, slowduration;
};

class KillCamPresetsTest : public hf::test::BattleTest {
protected:
    KillCamPresetsTest() {
        engine::GameObject& go = tw.Make("KillCam");
        own = &go.AddComponent<engine::Camera>();
        own->set_enabled(false);
        cam = &go.AddComponent<AsActionCamera>();
        playerCam = &tw.Make("PlayerCamera").AddComponent<engine::Camera>();
        tw.Frames(150);  // past the windows that start at real time 0
    }
    ~KillCamPresetsTest() override { Time::set_timeScale(1.0f); }

public:
    template <class P>
    P& Preset() {
        P& preset = tw.Make("Preset").AddComponent<P>();
        preset.Initialize();
        return preset;
    }
    // A zone on a soldier 60 m ahead, tagged "Human" or not.
    Hit_Body& Zone(bool human) {
        hf::test::Soldier s = MakeSoldier({0.0f, 0.0f, 60.0f});
        if (!human) s.body->gameObject().set_tag("Untagged");
        return *s.body;
    }

protected:
    void ExpectWindow(const Window& w) const {
        EXPECT_FLOAT_EQ(cam->TimeDuration, w.duration);
        EXPECT_FLOAT_EQ(cam->timeScaleTarget, w.timescale);
        EXPECT_FLOAT_EQ(Time::timeScale(), w.timescale);
        EXPECT_FLOAT_EQ(cam->SlowTimeDuration, w.slowduration);
        EXPECT_TRUE(own->enabled()) << "the view is taken over";
        EXPECT_FALSE(playerCam->enabled());
    }
    void EndShot() {
        cam->ClearTarget();
        cam->ClearTime();
        cam->timeScaleTarget = 1.0f;
        cam->HitTarget = false;
    }

    engine::Camera* own = nullptr;
    engine::Camera* playerCam = nullptr;
    AsActionCamera* cam = nullptr;
};

// Each kind's windows with the figures it is designed with, at the first detection and at the
// impact on a detected and on an undetected target.
TEST_F(KillCamPresetsTest, EachKindStartsItsWindowsAtDetectionAndImpact) {
    const struct {
        const char* kind;
        std::function<AsActionPreset&(KillCamPresetsTest&)> make;
        bool humansOnly;
        Window first, hitDetected, hitUndetected;
    } cases[] = {
        {"ApBulletFollow", [](KillCamPresetsTest& t) -> AsActionPreset& { return t.Preset<ApBulletFollow>(); }, true,
         {3.6f, 0.01f, 3.6f}, {3.0f, 0.1f, 3.0f}, {2.0f, 0.1f, 1.6f}},
        {"AP_BulletFollowFix", [](KillCamPresetsTest& t) -> AsActionPreset& { return t.Preset<AP_BulletFollowFix>(); },
         true, {5.0f, 0.1f, 5.0f}, {2.0f, 0.1f, 2.0f}, {2.0f, 0.1f, 1.6f}},
        {"AP_SniperFollow", [](KillCamPresetsTest& t) -> AsActionPreset& { return t.Preset<AP_SniperFollow>(); }, true,
         {8.0f, 0.015f, 8.0f}, {3.0f, 0.1f, 3.0f}, {2.0f, 0.1f, 1.6f}},
        {"AP_SniperFollowv2", [](KillCamPresetsTest& t) -> AsActionPreset& { return t.Preset<AP_SniperFollowv2>(); },
         true, {4.25f, 0.001f, 4.25f}, {2.6f, 0.1f, 2.6f}, {2.0f, 0.1f, 1.6f}},
        {"GrenadeFollow", [](KillCamPresetsTest& t) -> AsActionPreset& { return t.Preset<GrenadeFollow>(); }, false,
         {5.0f, 0.1f, 5.0f}, {3.0f, 0.5f, 3.0f}, {2.0f, 0.1f, 1.6f}},
        {"Miscellaneous.Camera.ApBulletFollowFix",
         [](KillCamPresetsTest& t) -> AsActionPreset& { return t.Preset<Miscellaneous::Camera::ApBulletFollowFix>(); },
         false, {10.0f, 0.1f, 10.0f}, {10.0f, 0.5f, 10.0f}, {2.0f, 0.1f, 1.6f}},
    };
    AsBullet& bullet = StillBullet(10, {0.0f, 1.0f, 0.0f});
    const Vector3 point{0.0f, 1.0f, 59.8f};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        AsActionPreset& preset = c.make(*this);
        Hit_Body& person = Zone(true);
        Hit_Body& crate = Zone(false);

        preset.Shoot(bullet.gameObject());
        EXPECT_EQ(cam->CurrentBullet.get(), &bullet.gameObject());
        preset.FirstDetected(bullet, person, point);
        ExpectWindow(c.first);
        EXPECT_TRUE(cam->Detected);
        EXPECT_EQ(cam->TargetShouldHit.get(), &person.gameObject());
        preset.TargetHited(bullet, person, point);
        ExpectWindow(c.hitDetected);
        EXPECT_TRUE(cam->HitTarget);
        EndShot();

        // An impact without a detection first.
        preset.Shoot(bullet.gameObject());
        preset.TargetHited(bullet, person, point);
        ExpectWindow(c.hitUndetected);
        EXPECT_EQ(cam->PositionHit, point);
        EndShot();

        // A zone that is not a person: the people-only kinds keep normal speed and the view.
        preset.Shoot(bullet.gameObject());
        preset.FirstDetected(bullet, crate, point);
        if (c.humansOnly) {
            EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
            EXPECT_FALSE(own->enabled());
            EXPECT_FALSE(cam->Detected) << "not even the shot's record is kept";
        } else {
            ExpectWindow(c.first);
        }
        EndShot();
        tw.Frames(1);
    }
}

// A second detection in the frame of a takeover (InAction) leaves the view to the first.
TEST_F(KillCamPresetsTest, SecondDetectionInTheSameFrameKeepsTheFirstWindow) {
    auto& preset = Preset<ApBulletFollow>();
    AsBullet& bullet = StillBullet(10, {0.0f, 1.0f, 0.0f});
    Hit_Body& person = Zone(true);
    preset.Shoot(bullet.gameObject());
    preset.FirstDetected(bullet, person, {});
    ASSERT_TRUE(cam->InAction);
    Time::set_timeScale(0.5f);
    preset.FirstDetected(bullet, person, {});
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_FLOAT_EQ(cam->TimeDuration, 3.6f);
}

// The last-enemy cinematic: the camera starts on the bullet, watches it from one side 2 m up and
// 1.5 m back at the first detection, ignores running detections, and at the impact cuts to 13 m
// behind and 2 m above the bullet aiming at the impact point, with the victory delayed.
TEST_F(KillCamPresetsTest, SniperCinematicPlacesTheCameraAroundTheBullet) {
    auto& preset = Preset<AP_SniperFollow>();
    preset.runningRayLength = 150.0f;
    preset.firstRayLength = 12.0f;
    AsBullet& bullet = StillBullet(10, {0.0f, 1.0f, 0.0f});
    Hit_Body& person = Zone(true);
    preset.Shoot(bullet.gameObject());
    EXPECT_FLOAT_EQ(bullet.RunningRaylength, 150.0f);
    EXPECT_FLOAT_EQ(bullet.FirstRaylength, 12.0f);
    EXPECT_EQ(cam->transform().position(), Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_FLOAT_EQ(cam->FOVTarget, 10.0f);
    EXPECT_FALSE(cam->showVictory);

    preset.FirstDetected(bullet, person, {});
    const float side = preset.random == 0 ? -1.0f : 1.0f;
    EXPECT_EQ(cam->transform().position(), Vector3(side, 3.0f, -1.5f)) << "at once on the first detection";
    EXPECT_TRUE(cam->showVictory);
    EXPECT_FLOAT_EQ(cam->FOVTarget, 7.0f);

    const Vector3 detectedAt = cam->PositionFirstDetect;
    bullet.transform().set_position({0.0f, 1.0f, 30.0f});
    preset.TargetDetected(bullet, person, {});
    EXPECT_EQ(cam->PositionFirstDetect, detectedAt) << "a running detection changes nothing";
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.015f);

    const Vector3 point{0.0f, 1.0f, 59.8f};
    preset.TargetHited(bullet, person, point);
    EXPECT_EQ(cam->transform().position(), Vector3(0.0f, 3.0f, 17.0f));
    EXPECT_EQ(cam->lookAtPosition, point);
    EXPECT_FALSE(cam->ObjectLookAt) << "the view leaves the bullet";
    EXPECT_TRUE(cam->showVictory);
    EXPECT_FLOAT_EQ(cam->FOVTarget, 50.0f);
}

// A bullet that ends without striking a zone ends the shot: the view goes back and normal speed
// returns through the easing. One that struck keeps the impact view.
TEST_F(KillCamPresetsTest, BulletEndingWithoutAHitEndsTheShot) {
    auto& preset = Preset<GrenadeFollow>();
    AsBullet& bullet = StillBullet(10, {0.0f, 1.0f, 0.0f});
    Hit_Body& zone = Zone(false);
    for (const bool struck : {true, false}) {
        SCOPED_TRACE(struck ? "struck" : "missed");
        preset.Shoot(bullet.gameObject());
        preset.FirstDetected(bullet, zone, {});
        if (struck) preset.TargetHited(bullet, zone, {0.0f, 1.0f, 59.8f});
        preset.OnBulletDestroy();
        EXPECT_EQ(own->enabled(), struck);
        EXPECT_EQ(playerCam->enabled(), !struck);
        EXPECT_FLOAT_EQ(cam->timeScaleTarget, struck ? 0.5f : 1.0f);
        tw.Frames(10);
        if (!struck) {
            EXPECT_NEAR(Time::timeScale(), 1.0f, 0.001f);
        }
        EndShot();
    }
}

}  // namespace
