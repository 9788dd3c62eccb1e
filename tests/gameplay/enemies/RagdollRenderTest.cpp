// A soldier drawn in a real window (under Xvfb in CI), standing on desert ground and then, after
// a kill, as the dead body that drops in its place. Skipped without a display.
//
// With HF_LEVEL_SHOTS=<folder> set, the pictures are written there, to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/startup/GameTypes.h"
#include "engine/data/Content.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "common/GameSceneFixture.h"
#include "engine/window/Screenshot.h"
#include "engine/window/Window.h"
#include "engine/window/WindowFixture.h"
#include "gameplay/enemies/BattleFixture.h"
#include "gameplay/enemies/DeadReplace.h"

namespace {

// Judges a dead body by its picture: the soldier is captured standing and again after a fatal hit,
// and the olive cloth pixels of both shots are compared. The window is opened before the content
// is loaded, and frames run through the window so that the world is drawn as it moves. The camera
// and its target are placed relative to the ground point under the soldier, so both shots share
// one view.
class RagdollRenderTest : public hf::test::BattleTest {
protected:
    void SetUp() override {
        // Without a display the test is skipped here, before a window exists. TearDown still runs
        // then, which is why it asks whether the window is open.
        HF_REQUIRE_DISPLAY();
        ASSERT_TRUE(window.Open(hf::test::HiddenWindow(480, 360)));
        ASSERT_NO_FATAL_FAILURE(UseGameContent());
    }
    void TearDown() override {
        if (window.isOpen()) window.Close();
        RestoreContent();
    }
    static void Keep(const engine::Screenshot& shot, const std::string& name) { hf::test::KeepShot(shot, name); }
    // The rows holding the soldier's olive cloth: the highest one (0 when there is none) and how
    // many such pixels there are.
    static std::pair<int, int> Cloth(const engine::Screenshot& shot) {
        int top = 0;
        int count = 0;
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                const auto c = shot.pixels[static_cast<std::size_t>(y * shot.width + x)];
                // Olive means green clearly above blue, not too bright, and red close behind
                // green. For example (100, 110, 70) passes; the backdrop, about (142, 201, 232),
                // fails on blue, and a pure green such as (40, 120, 40) fails because 40 + 40 is
                // not above 120.
                const bool olive = c.g > c.b + 12 && c.r < 150 && c.g < 160 && c.r + 40 > c.g;
                if (!olive) continue;
                ++count;
                // Rows are scanned in rising order, so the last match leaves the greatest y. A
                // greater y is higher in the picture, as the final comparison expects.
                top = y;
            }
        }
        return {top, count};
    }

    engine::Window window;
};

TEST_F(RagdollRenderTest, KilledSoldierDropsAsADeadBody) {
    ASSERT_NE(engine::Instantiate(engine::TemplateRef("models/Environment/Day")), nullptr);
    ASSERT_NE(engine::Instantiate(engine::TemplateRef("models/Ground/Desert")), nullptr);
    tw.Frames(1);
    engine::RaycastHit ground;
    // The ray runs from y 50 down to -50 and gives the real ground height, so the soldier stands
    // on the surface and not at an assumed 0.
    ASSERT_TRUE(engine::Physics::Raycast({0.0f, 50.0f, 0.0f}, engine::Vector3::down, ground, 100.0f));
    const engine::Vector3 feet = ground.point;

    engine::GameObject& eye = tw.Make("Camera");
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.set_fieldOfView(35.0f);
    camera.set_clearFlags(engine::CameraClearFlags::SolidColor);
    camera.set_backgroundColor({0.557f, 0.788f, 0.91f, 1.0f});
    eye.transform().set_position(feet + engine::Vector3{3.5f, 2.2f, -4.5f});
    eye.transform().LookAt(feet + engine::Vector3{0.0f, 0.7f, 0.0f});

    engine::GameObject* soldier = engine::Instantiate(engine::TemplateRef("Prefabs/Enemies/RifleSoldier"), feet,
                                                      engine::Quaternion::Euler(0.0f, 200.0f, 0.0f));
    ASSERT_NE(soldier, nullptr);
    // No spawner made this soldier, so the test enters it in the live list itself.
    Manager().enemyList.emplace_back(soldier);
    for (int i = 0; i < 10; ++i) window.RenderFrame(world);
    const engine::Screenshot standing = window.Capture();
    Keep(standing, "Soldier_Standing");
    const auto [standingTop, standingCount] = Cloth(standing);
    // With too little cloth in the first shot the later comparison would mean nothing, so the test
    // stops here.
    ASSERT_GT(standingCount, 300) << "the soldier is in view";

    // The spine is taken only if it carries a Hit_Body; otherwise the pointer is null and the
    // assertion below ends the test before the shot.
    engine::GameObject* spine = soldier->transform().Find("Hips/Spine")->gameObject().GetComponent<Hit_Body>()
                                    ? &soldier->transform().Find("Hips/Spine")->gameObject()
                                    : nullptr;
    ASSERT_NE(spine, nullptr);
    // The force points along +z, away from the camera, which stands at -4.5 on that axis.
    soldier->GetComponent<DamageManager>()->ApplyDamage(200, engine::Vector3{0.0f, 0.0f, 40.0f}, spine, 20.0f, 0);
    // No frame has run since the hit, so the dead body must appear within the damage call.
    ASSERT_FALSE(world.FindObjectsOfType<Controls::DeadReplace>().empty());
    // Gives the body time to fall and come to rest before the second picture.
    for (int i = 0; i < 150; ++i) window.RenderFrame(world);
    const engine::Screenshot dead = window.Capture();
    Keep(dead, "Soldier_Ragdoll");
    const auto [deadTop, deadCount] = Cloth(dead);
    // Needed beside the next check: with no cloth in view deadTop is 0, which would pass as lower.
    EXPECT_GT(deadCount, 150) << "the body lies in view";
    // A twelfth of the height is 30 rows in a 360 row picture, so cloth that stood up to row 200
    // must now end below row 170.
    EXPECT_LT(deadTop, standingTop - standing.height / 12) << "the body lies lower than the soldier stood";
}

}  // namespace
