// The sniper's scope in the first level, in the real program drawn in a hidden window: the player
// taps into the aiming view at the first cover and holds on an enemy. The picture is the scope
// (dark beyond its circle, the thick posts of the reticle), the view inside it zoomed in, the
// rifle's zoom step lit and the lock dot on; releasing fires and the view eases back.
//
// HF_SCREENSHOT_DIR=<folder> keeps the pictures there.

#include <gtest/gtest.h>

#include <string>

#include "common/GameSceneFixture.h"
#include "common/pilot/GamePilot.h"
#include "core/flow/UIManager.h"
#include "engine/input/WorldInput.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/window/Window.h"
#include "engine/window/WindowFixture.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/weapons/FPSController.h"
#include "gameplay/weapons/FPSInputController.h"
#include "gameplay/weapons/Gun.h"
#include "gameplay/weapons/ZoomControl.h"
#include "screens/ScreenCheck.h"

namespace hf::test::screens {
namespace {

using Behaviours::WeaponType;
using Controller::PlayerController;

bool Dark(engine::Color32 c) { return c.r < 40 && c.g < 40 && c.b < 40; }

class SniperScopeTest : public ::testing::Test {
protected:
    void SetUp() override {
        HF_REQUIRE_DISPLAY();
        ASSERT_TRUE(window.Open(hf::test::HiddenWindow(1280, 720))) << "the window did not open";
        ASSERT_TRUE(pilot.Boot());
        pilot.ConsentGivenEarlier();
        ASSERT_TRUE(pilot.PlayToGame(20 * 60));
    }
    void TearDown() override {
        if (window.isOpen()) window.Close();
    }
    engine::Screenshot Draw() {
        window.RenderFrame(*pilot.world);
        return window.Capture();
    }

    engine::Window window;
    GamePilot pilot;
};

TEST_F(SniperScopeTest, HoldingOnAnEnemyShowsTheScopeOverAZoomedView) {
    PlayerController* player = PlayerController::player.get();
    ASSERT_NE(player, nullptr);
    auto live = Managers::EnemyManager::Instance();
    ASSERT_TRUE(live);
    ASSERT_TRUE(pilot.RunUntil([&] { return player->isGunControl && !live->enemyList.empty(); }, 60 * 30))
        << "the helicopter reaches the first cover";
    ASSERT_EQ(player->currentWeapon, WeaponType::SniperRifle) << "the first level starts at a sniper cover";
    auto ui = Managers::UIManager::Instance();
    ASSERT_TRUE(ui && ui->crossHair && ui->zoomCrossHairUI && ui->crossHairTarget);
    EXPECT_FALSE(ui->crossHair->activeSelf()) << "no crosshair in third person";

    // A tap on the view opens the aiming view of the cover's rifle.
    engine::InputSystem& input = engine::AttachInput(*pilot.world);
    const engine::Vector2 finger{640, 300};
    input.PointerDown(finger);
    pilot.Step();
    input.PointerUp(finger);
    ASSERT_TRUE(pilot.RunUntil([&] { engine::GameObject* rig = player->fpsModGameObject.get();
            return rig && rig->activeInHierarchy() && ui->crossHair->activeInHierarchy(); }, 120))
        << "the tap opens the aiming view";
    pilot.Frames(30);
    EXPECT_TRUE(ui->zoomCrossHairUI->activeInHierarchy()) << "the sniper's zoom crosshair";
    auto* scope = ui->crossHair->GetComponentInChildren<engine::ui::RawImage>(true);
    ASSERT_NE(scope, nullptr);
    EXPECT_EQ(scope->texture, "Scopes/Sniper_Duplex") << "the selected rifle's scope";
    EXPECT_FLOAT_EQ(scope->transform().localScale().x, 1.5f);
    ::Gun* gun = ::Gun::ActiveGun();
    ASSERT_NE(gun, nullptr);
    const float rest = gun->sceneFieldOfView;
    const engine::Screenshot unzoomed = Draw();
    Keep(unzoomed, "SniperScope_Aiming");

    // Hold on the first enemy's chest: the view narrows by the rifle's zoom step for 3 s.
    auto* look = player->fpsModGameObject->GetComponent<FPSController>();
    ASSERT_NE(look, nullptr);
    auto aim = [&] {
        engine::GameObject* target = live->enemyList.empty() ? nullptr : live->enemyList.front().get();
        engine::Transform* chest = target ? target->transform().Find("Hips/Spine") : nullptr;
        if (chest) look->FPSmain->transform().LookAt(chest->position());
    };
    input.PointerDown(finger);
    for (int frame = 0; frame < 200; ++frame) {
        aim();
        pilot.Step();
    }
    aim();
    const engine::Screenshot zoomed = Draw();
    CheckPicture(*pilot.world, zoomed, "SniperScope_Zoomed", 40);
    EXPECT_LT(gun->sceneFieldOfView, rest - 20.0f) << "zoomed in";

    // The scope picture: dark beyond the circle and in the corners of its square, the thick posts
    // of the reticle left and right of the middle, the world in between.
    for (const auto& [x, y] : {std::pair{20, 360}, std::pair{1260, 360}, std::pair{300, 100}, std::pair{980, 100}, std::pair{300, 620}})
        EXPECT_TRUE(Dark(zoomed.At(x, y))) << "outside the scope at (" << x << ", " << y << ") is "
                                           << window::Describe(zoomed.At(x, y));
    for (const int x : {400, 880})
        EXPECT_TRUE(Dark(zoomed.At(x, 360))) << "the reticle's post at x " << x << " is "
                                             << window::Describe(zoomed.At(x, 360));
    int bright = 0;
    for (int y = 420; y < 600; y += 4)
        for (int x = 470; x < 810; x += 4)
            if (!Dark(zoomed.At(x, y))) ++bright;
    EXPECT_GT(bright, 2000) << "the world shows inside the scope";

    // The zoomed view is not the unzoomed one: inside the circle the picture changed.
    int changed = 0, inside = 0;
    for (int y = 200; y < 520; y += 4)
        for (int x = 480; x < 800; x += 4) {
            ++inside;
            if (window::Distance(zoomed.At(x, y), unzoomed.At(x, y)) > 24) ++changed;
        }
    EXPECT_GT(changed, inside / 4) << "the view inside the scope is magnified";

    // The rifle's zoom step (2) is lit green and the lock dot is on.
    auto zoom = Controls::ZoomControl::Instance();
    ASSERT_TRUE(zoom);
    ASSERT_FALSE(zoom->zooms.empty());
    auto* lit = zoom->zooms.front()->GetComponentInChildren<engine::ui::Label>(true);
    ASSERT_NE(lit, nullptr);
    EXPECT_EQ(lit->color.g, 1.0f);
    EXPECT_EQ(lit->color.r, 0.0f);
    ASSERT_TRUE(zoom->crosshairDot);
    EXPECT_TRUE(zoom->crosshairDot->activeInHierarchy());
    int green = 0;
    const engine::Rect label = RectOnScreen(*lit);
    for (int y = static_cast<int>(label.y); y < static_cast<int>(label.y + label.height); ++y)
        for (int x = static_cast<int>(label.x); x < static_cast<int>(label.x + label.width); ++x) {
            const engine::Color32 c = zoomed.At(x, y);
            if (c.g > 180 && c.r < 80 && c.b < 80) ++green;
        }
    EXPECT_GT(green, 8) << "the lit zoom step is drawn green";

    // The release fires and the view eases back out of the zoom; the dot goes.
    input.PointerUp(finger);
    pilot.Frames(150);
    EXPECT_NEAR(gun->sceneFieldOfView, FPSInputController::kSniperRestFieldOfView, 0.5f);
    EXPECT_FALSE(zoom->crosshairDot->activeInHierarchy());
    Keep(Draw(), "SniperScope_AfterTheShot");
}

}  // namespace
}  // namespace hf::test::screens
