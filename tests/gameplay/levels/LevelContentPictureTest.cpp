// Every listed level drawn in a real window (under Xvfb in CI) from the helicopter's first cover:
// sky over ground, the scenery in view, a composed picture rather than a flat fill. Skipped
// without a display.
//
// With HF_LEVEL_SHOTS=<folder> set, the pictures are written there as <Level>.png, to look at.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/GameSceneFixture.h"
#include "core/data/PlayerData.h"
#include "engine/window/Screenshot.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/player/PlayerController.h"

namespace {

using LevelContentPictureTest = hf::test::GameSceneWindowTest;

TEST_F(LevelContentPictureTest, EveryLevelShowsSkyGroundAndSceneryFromItsFirstCover) {
    auto manager = Managers::LevelManager::Instance();
    const int count = static_cast<int>(manager->levelNameList.size() + manager->loopedLevelNameList.size());
    auto same = [](engine::Color32 a, engine::Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
    for (int index = 0; index < count; ++index) {
        const std::string name = manager->LevelNameFor(index);
        Datas::PlayerData::SetLastPlayedLevel(index);
        manager->LoadLevel();
        Controller::PlayerController* player = Controller::PlayerController::player.get();
        ASSERT_NE(player, nullptr);
        // The flight to the first cover is not drawn: only its end matters here.
        for (int frame = 0; frame < 60 * 20 && !player->isGunControl; ++frame) tw.Frames(1);
        ASSERT_TRUE(player->isGunControl) << name << ": at the first cover";
        tw.Frames(30);
        window.RenderFrame(tw.world);
        const engine::Screenshot shot = window.Capture();
        ASSERT_FALSE(shot.empty()) << name;
        Keep(shot, name);

        auto at = [&](float fx, float fy) {
            return shot.pixels[static_cast<std::size_t>(static_cast<int>(fy * (shot.height - 1)) * shot.width +
                                                        static_cast<int>(fx * (shot.width - 1)))];
        };
        EXPECT_FALSE(same(at(0.5f, 0.97f), at(0.1f, 0.03f))) << name << ": the ground is not the sky";
        std::set<unsigned> colours;
        for (const auto& c : shot.pixels) colours.insert((c.r / 8u) << 10 | (c.g / 8u) << 5 | (c.b / 8u));
        EXPECT_GT(colours.size(), 40u) << name << ": a composed scene, not a flat fill";

        player->PlayerReset();
        tw.Frames(1);
    }
}

}  // namespace
