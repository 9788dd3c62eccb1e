// A vehicle explosion drawn in a real window (under Xvfb in CI): the car shot until it blows up
// shows fire where the intact car's picture showed the sky. Skipped without a display.
//
// With HF_LEVEL_SHOTS=<folder> set, the pictures are written there to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/startup/GameTypes.h"
#include "engine/data/Content.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "common/GameSceneFixture.h"
#include "engine/window/Screenshot.h"
#include "engine/window/Window.h"
#include "engine/window/WindowFixture.h"
#include "gameplay/enemies/BattleFixture.h"
#include "gameplay/hits/Hit_Car.h"

namespace {

class VehicleExplosionRenderTest : public hf::test::BattleTest {
protected:
    // The window comes first, so a machine that cannot open one skips before the game content is
    // loaded. TearDown still runs after a skip, so it has to cope with a window that never opened.
    void SetUp() override {
        HF_REQUIRE_DISPLAY();
        if (!window.Open(hf::test::HiddenWindow(480, 270))) GTEST_SKIP() << "no OpenGL window on this display";
        ASSERT_NO_FATAL_FAILURE(UseGameContent());
    }
    void TearDown() override {
        window.Close();
        RestoreContent();
    }
    static void Keep(const engine::Screenshot& shot, const std::string& name) { hf::test::KeepShot(shot, name); }
    // Pixels that showed the grey-blue background before and show something warm (fire) after.
    static int CaughtFire(const engine::Screenshot& before, const engine::Screenshot& after) {
        // Both halves must hold for the same pixel. One that went from r 89, b 115 to r 200, b 60
        // counts, since 200 is above 60 + 30; one that became r 80, b 60 does not, which keeps
        // slightly warm greys out. The loop ends with the shorter picture.
        int n = 0;
        for (std::size_t i = 0; i < before.pixels.size() && i < after.pixels.size(); ++i) {
            const auto& was = before.pixels[i];
            const auto& is = after.pixels[i];
            n += (was.b > was.r && is.r > is.b + 30) ? 1 : 0;
        }
        return n;
    }

    engine::Window window;
};

TEST_F(VehicleExplosionRenderTest, ShotUpCarBurstsIntoFire) {
    engine::GameObject& eye = tw.Make("Camera");
    eye.set_tag("MainCamera");
    // The camera stands 10 m short of the car and keeps its default rotation, looking along +z.
    eye.transform().set_position({0.0f, 2.5f, 20.0f});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.set_clearFlags(engine::CameraClearFlags::SolidColor);
    // Blue (0.45) is above red (0.35), so a background pixel meets the "before" half of
    // CaughtFire.
    camera.set_backgroundColor({0.35f, 0.4f, 0.45f, 1.0f});
    engine::GameObject& sun = tw.Make("Sun");
    sun.transform().set_rotation(engine::Quaternion::Euler(50.0f, -30.0f, 0.0f));
    sun.AddComponent<engine::Light>().set_type(engine::LightType::Directional);

    engine::GameObject* carGo = engine::Instantiate(engine::TemplateRef("Prefabs/Vehicles/EnemyCar"),
                                                    {0.0f, 0.0f, 30.0f}, engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    ASSERT_NE(carGo, nullptr);
    auto* car = carGo->GetComponent<Hit_Car>();
    ASSERT_NE(car, nullptr);
    for (int frame = 0; frame < 3; ++frame) window.RenderFrame(tw.world);
    const engine::Screenshot before = window.Capture();
    Keep(before, "Vehicle_Intact");
    ASSERT_FALSE(before.empty());

    // The bullet's damage of 1 does not matter: a car loses ten per hit, so eleven hits take it
    // from 100 to -10, and it explodes below zero.
    for (int i = 0; i < 11; ++i) car->OnHit(HitOn(*car, carGo->transform().position()), StillBullet(1));
    ASSERT_TRUE(car->exploded());
    // A few frames are drawn so that the fire has grown into view before the picture is taken.
    for (int frame = 0; frame < 6; ++frame) window.RenderFrame(tw.world);
    const engine::Screenshot after = window.Capture();
    Keep(after, "Vehicle_Explosion");

    // CaughtFire pairs pixels by index, so pictures of different sizes would compare unrelated
    // places.
    ASSERT_EQ(after.pixels.size(), before.pixels.size());
    const int fire = CaughtFire(before, after);
    // The bar is a five-hundredth of the picture: 480 x 270 is 129600 pixels, so more than 259
    // must have turned warm.
    EXPECT_GT(fire, static_cast<int>(after.pixels.size() / 500)) << fire << " pixels caught fire";
    // No pixel can have blue above red and red above blue + 30 at once, so a picture compared with
    // itself must give zero.
    EXPECT_EQ(CaughtFire(before, before), 0);
}

}  // namespace
