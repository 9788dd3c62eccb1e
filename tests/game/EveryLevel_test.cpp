// Every level of the game won by the test pilot through the real program: start-up, the splash,
// the game scene at the level's index, the level played cover by cover with the finger alone,
// the kill cam filming the sniper and grenade shots, the victory popup, the level map, and the
// next level loaded from the map's continue. One case per level, ordered ones then looped ones,
// as the level manager lists them in the content.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/pilot/GamePilot.h"
#include "common/pilot/LevelList.h"
#include "common/pilot/LevelPilot.h"
#include "core/data/PlayerData.h"
#include "engine/core/Log.h"
#include "gameplay/levels/LevelBehaviour.h"
#include "gameplay/levels/LevelManager.h"

namespace hf::test {
namespace {

constexpr int kSecond = 60;
constexpr int kSplashFrames = 20 * kSecond;

class EveryLevel : public ::testing::TestWithParam<LevelEntry> {};

TEST_P(EveryLevel, ThePilotWinsItAndTheMapLeadsToTheNextLevel) {
    const LevelEntry& level = GetParam();
    GamePilot game;
    ASSERT_TRUE(game.Boot());
    Datas::PlayerData::SetLastPlayedLevel(level.index);
    ASSERT_TRUE(game.PlayToGame(kSplashFrames));
    auto levels = Managers::LevelManager::Instance();
    ASSERT_TRUE(levels && levels->CurrentLevel);
    ASSERT_EQ(levels->LevelNameFor(level.index), level.name);
    const float timeGiven = levels->Timer;

    LevelPilot pilot(game);
    // Slow motion stretches the level's time over more frames: room for three times as many.
    const LevelReport report = pilot.PlayLevel(static_cast<int>(3.0f * (timeGiven + 20.0f) * kSecond));
    ASSERT_TRUE(report.won) << level.name << ": " << (report.lost ? "lost" : "no result") << " after "
                            << report.frames << " frames; last aim: weapon " << pilot.aim().weapon << " at "
                            << pilot.aim().distance << " m, off by " << pilot.aim().yawError << "/"
                            << pilot.aim().pitchError << " degrees";
    EXPECT_GE(report.covers, 1);
    if (report.killCamWeaponShots > 0) {
        EXPECT_GT(report.killCamShots, 0) << "the kill cam films the sniper and grenade shots";
    }
    std::printf("%s: %d covers, %d shots released, %d sniper/grenade, %d filmed, %d slow-motion frames\n",
                level.name.c_str(), report.covers, report.shots, report.killCamWeaponShots, report.killCamShots,
                report.slowMotionFrames);
    EXPECT_EQ(Datas::PlayerData::LastPlayedLevel(), level.index + 1) << "the win is saved";

    ASSERT_TRUE(pilot.OnToTheNextLevel(30 * kSecond)) << level.name;
    EXPECT_EQ(levels->CurrentLevel->gameObject().name().rfind(levels->LevelNameFor(level.index + 1), 0), 0u)
        << "the map's continue loads the next level";
    EXPECT_EQ(engine::log::ErrorCount(), 0u) << "no error was logged on the way";
}

std::string LevelName(const ::testing::TestParamInfo<LevelEntry>& info) {
    return std::to_string(info.param.index) + "_" + info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Game, EveryLevel, ::testing::ValuesIn(GameLevels()), LevelName);

}  // namespace
}  // namespace hf::test
