// The kill cam drawn in a real window (under Xvfb in CI): in the first level, a sniper shot's
// flight is seen through the kill cam, with the bullet in the middle of the picture and without
// the aiming view's gun. Skipped without a display.
//
// With HF_LEVEL_SHOTS=<folder> set, the pictures are written there, to look at.
#include <gtest/gtest.h>

#include <string>
#include <algorithm>

#include "common/GameSceneFixture.h"
#include "engine/render/Camera.h"
#include "engine/window/Screenshot.h"
#include "engine/window/Window.h"
#include "engine/window/WindowFixture.h"
#include "gameplay/killcam/AsActionCamera.h"
#include "gameplay/killcam/FirstLevelFixture.h"

namespace {

using hf::test::FirstLevel;

using hf::test::KeepShot;

// Counts of telling pixels: the bullet's bright tracer in the middle of the picture, and the
// rig's dark gun in the bottom quarter of the middle third (the aiming view's own foreground).
// Rows count from the bottom.
struct Telling {
    int tracer = 0;
    int gun = 0;
};
Telling Count(const engine::Screenshot& shot) {
    Telling t;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = shot.width / 3; x < 2 * shot.width / 3; ++x) {
            const auto c = shot.pixels[static_cast<std::size_t>(y * shot.width + x)];
            const bool middleRow = y > shot.height / 3 && y < 2 * shot.height / 3;
            if (middleRow && c.r > 180 && c.g > 150 && c.b < 170 && c.r - c.b > 50) ++t.tracer;
            if (y < shot.height / 4 && std::max({c.r, c.g, c.b}) < 60) ++t.gun;
        }
    }
    return t;
}

TEST(KillCamRenderTest, FlightIsSeenThroughTheKillCamWithTheBulletFramed) {
    HF_REQUIRE_DISPLAY();
    engine::Window window;
    ASSERT_TRUE(window.Open(hf::test::HiddenWindow(480, 360)));
    FirstLevel level;
    ASSERT_NE(level.killCam, nullptr);
    engine::Camera* own = level.killCam->GetComponent<engine::Camera>();
    auto step = [&] { window.RenderFrame(level.tw.world); };
    ASSERT_TRUE(level.ReachAim(step));
    for (int i = 0; i < 5; ++i) step();
    const engine::Screenshot aiming = window.Capture();
    KeepShot(aiming, "KillCam_Aiming");

    level.AimAndShoot();
    bool tookOver = false;
    for (int frame = 0; frame < 30 && !tookOver; ++frame) {
        step();
        tookOver = own->enabled();
    }
    ASSERT_TRUE(tookOver) << "the kill cam follows the shot";
    for (int i = 0; i < 8; ++i) step();
    ASSERT_TRUE(own->enabled()) << "still in flight";
    EXPECT_FALSE(FirstLevel::PlayerViewOn());
    const engine::Screenshot flight = window.Capture();
    KeepShot(flight, "KillCam_Flight");

    const Telling a = Count(aiming), f = Count(flight);
    ASSERT_GT(a.gun, 1000) << "the aiming view shows the rig's gun";
    EXPECT_LT(f.gun, a.gun / 20) << "the flight is not seen through the rig";
    EXPECT_GT(f.tracer, 150) << "the bullet is framed in the middle of the picture";
    EXPECT_GT(f.tracer, 2 * a.tracer);
}

}  // namespace
