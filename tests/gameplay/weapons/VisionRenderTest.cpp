// Night vision, thermal vision and the grenade launcher's trajectory preview drawn in a real
// window (under Xvfb in CI; skipped without a display), in a real level of the game scene.
//
// With HF_LEVEL_SHOTS=<folder> set, each picture is written there, to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "common/GameSceneFixture.h"
#include "engine/window/Screenshot.h"
#include "engine/window/Window.h"
#include "engine/window/WindowFixture.h"
#include "gameplay/weapons/ProjectilePredictorLine.h"
#include "gameplay/weapons/VisionFixture.h"

namespace {

using Items::Visions;

// The top bar's strip along the upper edge is left out of the picture's statistics: its labels are
// white whatever the vision.
constexpr float kTopBarShare = 0.2f;

int Luma(engine::Color32 c) { return (299 * c.r + 587 * c.g + 114 * c.b) / 1000; }

class VisionRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        HF_REQUIRE_DISPLAY();
        if (!window.Open(hf::test::HiddenWindow(640, 360))) GTEST_SKIP() << "no OpenGL window on this display";
        scene = std::make_unique<hf::test::vision::VisionWorld>();
    }
    void TearDown() override {
        scene.reset();
        window.Close();
    }

    // The level of VISION, played until the helicopter holds at its first cover.
    void AtFirstCover(Visions vision) {
        scene->Load(vision);
        for (int frame = 0; frame < 900 && !scene->player->isGunControl; frame += 10) scene->tw.Frames(10);
        ASSERT_TRUE(scene->player->isGunControl) << "at the first cover";
    }
    engine::Screenshot Draw(const std::string& name) {
        window.RenderFrame(scene->tw.world);
        engine::Screenshot shot = window.Capture();
        hf::test::KeepShot(shot, name);
        return shot;
    }
    // Every pixel below the top bar's strip.
    template <class F>
    void EachWorldPixel(const engine::Screenshot& shot, F&& f) const {
        const int top = static_cast<int>(static_cast<float>(shot.height) * (1.0f - kTopBarShare));
        for (int y = 0; y < top; ++y)
            for (int x = 0; x < shot.width; ++x) f(shot.At(x, y));
    }

    engine::Window window;
    std::unique_ptr<hf::test::vision::VisionWorld> scene;
};

TEST_F(VisionRenderTest, NightVisionPaintsTheLevelGreen) {
    AtFirstCover(Visions::VulcanMGNight);
    const engine::Screenshot shot = Draw("Vision_Night");
    ASSERT_FALSE(shot.empty());
    long r = 0, g = 0, b = 0, pixels = 0, green = 0;
    EachWorldPixel(shot, [&](engine::Color32 c) {
        r += c.r;
        g += c.g;
        b += c.b;
        ++pixels;
        if (c.g > c.r + 10 && c.g > c.b + 10) ++green;
    });
    EXPECT_GT(g, r * 2) << "green dominant";
    EXPECT_GT(g, b * 2) << "green dominant";
    EXPECT_GT(green, pixels * 9 / 10) << "almost every pixel of the world is green";
    EXPECT_GT(g / pixels, 40) << "amplified: a night level reads as a visible scene";
}

TEST_F(VisionRenderTest, ThermalVisionShowsASoldierWhiteHotOnADarkColdWorld) {
    AtFirstCover(Visions::TrijiconThermal);
    // A soldier of the game, placed in plain view of the helicopter's camera.
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const engine::Vector3 spot = camera->transform().position() + camera->transform().forward() * 18.0f;
    engine::GameObject* soldier =
        engine::Instantiate(*engine::Resources::LoadTemplate("Prefabs/Enemies/RifleSoldier"), spot - engine::Vector3(0, 1, 0),
                            engine::Quaternion::identity);
    ASSERT_NE(soldier, nullptr);
    soldier->transform().LookAt(engine::Vector3(camera->transform().position().x, soldier->transform().position().y,
                                                camera->transform().position().z));
    const engine::Screenshot shot = Draw("Vision_Thermal");
    ASSERT_FALSE(shot.empty());

    long luma = 0, pixels = 0, hot = 0;
    EachWorldPixel(shot, [&](engine::Color32 c) {
        ++pixels;
        if (std::min({c.r, c.g, c.b}) > 180) ++hot;
        else luma += Luma(c);
    });
    EXPECT_LT(luma / std::max(1L, pixels - hot), 100) << "a dark, cold world";
    EXPECT_GT(hot, 30) << "the soldier glows";
    EXPECT_LT(hot, pixels / 10) << "only the soldier glows";
    // The soldier's chest, where the camera sees it.
    const engine::Vector3 chest = camera->WorldToScreenPoint(soldier->transform().position() + engine::Vector3(0, 1.3f, 0));
    int brightest = 0;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            const engine::Color32 c = shot.At(static_cast<int>(chest.x) + dx, static_cast<int>(chest.y) + dy);
            brightest = std::max(brightest, static_cast<int>(std::min({c.r, c.g, c.b})));
        }
    EXPECT_GT(brightest, 180) << "white-hot where the soldier stands";
}

TEST_F(VisionRenderTest, TheGrenadeLaunchersAimingViewShowsTheTrajectoryPreview) {
    AtFirstCover(Visions::Default);
    Controller::PlayerController* player = scene->player;
    const auto index = static_cast<std::size_t>(Behaviours::WeaponType::GrenadeLauncher);
    ASSERT_LT(index, player->weapons.size());
    // The first cover is a sniper's: the launcher's rig takes the place the cover gave the
    // sniper's rig.
    const auto sniper = static_cast<std::size_t>(Behaviours::WeaponType::SniperRifle);
    ASSERT_TRUE(player->weapons[sniper] && player->weapons[index]);
    const engine::Transform& place = player->weapons[sniper]->transform();
    player->weapons[index]->transform().set_position(place.position());
    player->weapons[index]->transform().set_rotation(place.rotation());
    player->currentWeapon = Behaviours::WeaponType::GrenadeLauncher;
    player->fpsModGameObject = player->weapons[index];
    player->StartCoroutine(player->FPSOpen(0.0f));
    scene->tw.Frames(80);
    auto* preview = player->weapons[index]->GetComponentInChildren<Miscellaneous::Gun::ProjectilePredictorLine>();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(preview->showing()) << "the launcher's aiming view is on";
    ASSERT_GT(preview->points().size(), 12u);
    const engine::Screenshot shot = Draw("Vision_GrenadePreview");
    preview->GetComponent<engine::LineRenderer>()->gameObject().SetActive(false);
    const engine::Screenshot without = Draw("Vision_GrenadePreviewHidden");

    engine::Camera* camera = player->weapons[index]->GetComponentInChildren<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    // Along the near part of the arc, the line's red shows where the world showed before.
    int redder = 0;
    for (std::size_t i = 4; i <= 12; ++i) {
        const engine::Vector3 p = camera->WorldToScreenPoint(preview->points()[i]);
        if (p.z <= 0.0f) continue;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const int x = static_cast<int>(p.x) + dx, y = static_cast<int>(p.y) + dy;
                const engine::Color32 a = shot.At(x, y), b = without.At(x, y);
                if (a.r > b.r + 40 && a.r > a.g + 40) ++redder;
            }
    }
    EXPECT_GT(redder, 9) << "the arc is drawn";
}

}  // namespace
