// A level drawn in a real window (under Xvfb in CI): the helicopter at its first cover, seen by
// its third-person camera over the level's ground and scenery. Skipped without a display.
//
// With HF_LEVEL_SHOTS=<folder> set, the picture is written there as <Level>.png, to look at.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/GameSceneFixture.h"
#include "core/data/PlayerData.h"
#include "engine/window/Screenshot.h"
#include "gameplay/hud/TopBarViewModel.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/player/PlayerController.h"

namespace {

using LevelRenderTest = hf::test::GameSceneWindowTest;

TEST_F(LevelRenderTest, TheFirstLevelInThirdPersonShowsSkyGroundAndTheHelicopter) {
    auto manager = Managers::LevelManager::Instance();
    Datas::PlayerData::SetLastPlayedLevel(0);
    manager->LoadLevel();
    Controller::PlayerController* player = Controller::PlayerController::player.get();
    // The top bar as the screen manager opens it.
    auto* bar = tw.world.FindObjectOfType<ViewModels::TopBarViewModel>();
    ASSERT_NE(bar, nullptr);
    bar->Initialize();
    bar->Open();
    player->topbar = bar;
    for (int frame = 0; frame < 600 && !player->isGunControl; ++frame) window.RenderFrame(tw.world);
    ASSERT_TRUE(player->isGunControl) << "at the first cover";
    window.RenderFrame(tw.world);
    const engine::Screenshot shot = window.Capture();
    Keep(shot, "Outpost");
    ASSERT_FALSE(shot.empty());

    // Rows from the bottom left: the top rows are sky, the bottom rows ground, the middle holds
    // the helicopter, and the picture is made of many colours, not a flat fill.
    auto at = [&](float fx, float fy) {
        return shot.pixels[static_cast<std::size_t>(static_cast<int>(fy * (shot.height - 1)) * shot.width +
                                                    static_cast<int>(fx * (shot.width - 1)))];
    };
    auto same = [](engine::Color32 a, engine::Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
    const auto sky = at(0.5f, 0.97f);
    const auto ground = at(0.1f, 0.03f);
    const auto helicopter = at(0.5f, 0.38f);
    EXPECT_FALSE(same(sky, ground)) << "the ground is not the sky";
    EXPECT_FALSE(same(helicopter, ground)) << "the helicopter sits in the middle of the view";
    EXPECT_GT(ground.g, ground.b) << "grassland under the helicopter";
    std::set<unsigned> colours;
    for (const auto& c : shot.pixels) colours.insert((c.r / 8u) << 10 | (c.g / 8u) << 5 | (c.b / 8u));
    EXPECT_GT(colours.size(), 40u) << "a composed scene, not a flat fill";

    // The aiming view: the sniper rig's camera replaces the third-person one.
    player->StartCoroutine(player->FPSOpen(0.0f));
    for (int frame = 0; frame < 70; ++frame) window.RenderFrame(tw.world);
    const engine::Screenshot aiming = window.Capture();
    Keep(aiming, "Outpost_Aiming");
    int changed = 0;
    for (std::size_t i = 0; i < aiming.pixels.size(); i += 7) changed += same(aiming.pixels[i], shot.pixels[i]) ? 0 : 1;
    EXPECT_GT(changed, static_cast<int>(aiming.pixels.size() / 7 / 5)) << "the view is the rig's, not the helicopter's";
}

}  // namespace
