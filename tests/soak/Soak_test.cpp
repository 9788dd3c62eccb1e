// The soak: one run of the program, headless on the step driver, in which the test pilot plays
// level after level (a lost level is retried from the defeat popup, as a player would) for a
// thousand levels, and the memory the process holds stays flat: its peak resident size after
// the last level is within a few percent of what it was after the hundredth.
//
// Its own program and CTest label ("soak"), outside the default run: `ctest -C soak -L soak`.
// HF_SOAK_LEVELS sets another number of levels, at least 100 (the checkpoint is a tenth of them,
// and at least the fiftieth).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "common/pilot/GamePilot.h"
#include "common/pilot/LevelPilot.h"
#include "core/data/PlayerData.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/player/PlayerController.h"

namespace hf::test {
namespace {

constexpr int kSecond = 60;

// Kilobytes from a line of /proc/self/status ("VmHWM:   123456 kB").
long StatusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0) return std::strtol(line.c_str() + std::string(field).size(), nullptr, 10);
    return -1;
}

int SoakLevels() {
    const char* value = std::getenv("HF_SOAK_LEVELS");
    const int n = value ? std::atoi(value) : 1000;
    // The first levels load each level's content once; the checkpoint must come after that.
    return std::max(n, 100);
}

TEST(Soak, AThousandLevelsPlayedInOneRunKeepTheMemoryFlat) {
    const int levels = SoakLevels();
    // After the first levels each level's content is loaded; a short run checks from its middle.
    const int checkpoint = std::max(levels / 10, std::min(50, levels / 2));
    GamePilot game;
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.PlayToGame(20 * kSecond));
    LevelPilot pilot(game);

    long peakAtCheckpoint = 0, residentAtCheckpoint = 0;
    int won = 0, lost = 0;
    for (int played = 1; played <= levels; ++played) {
        const int index = Datas::PlayerData::LastPlayedLevel();
        const LevelReport report = pilot.PlayLevel(600 * kSecond);
        if (std::getenv("HF_SOAK_TRACE"))
            std::printf("soak: level %d (index %d %s) %s in %lld frames\n", played, index,
                        Managers::LevelManager::Instance()->LevelNameFor(index).c_str(), report.won ? "won" : "lost",
                        report.frames);
        if (std::getenv("HF_SOAK_TRACE") && report.lost)
            std::printf("soak:   timer %.1f, health %.0f, groups left %d; aim: weapon %d at %.1f m off %.2f/%.2f ray %d muzzle %.2f\n",
                        Managers::LevelManager::Instance()->Timer, Controller::PlayerController::player->health,
                        Managers::EnemyManager::Instance()->currentLevel_enemyCounter, pilot.aim().weapon,
                        pilot.aim().distance, pilot.aim().yawError, pilot.aim().pitchError, pilot.aim().rayHits,
                        pilot.aim().muzzleOffset);
        ASSERT_TRUE(report.won || report.lost) << "level " << played << " came to no end";
        if (report.won) {
            ++won;
            ASSERT_TRUE(pilot.OnToTheNextLevel(60 * kSecond)) << "level " << played;
        } else {
            ++lost;
            ASSERT_TRUE(game.Press(LevelPilot::kDefeatRetry)) << "level " << played;
            ASSERT_TRUE(game.RunUntil([&] { return !game.FindButton(LevelPilot::kDefeatRetry); }, 30 * kSecond));
        }
        if (played == checkpoint) {
            peakAtCheckpoint = StatusKilobytes("VmHWM:");
            residentAtCheckpoint = StatusKilobytes("VmRSS:");
        }
        if (played % 50 == 0)
            std::printf("soak: %d levels (%d won, %d lost), stored level %d, peak %ld kB, resident %ld kB\n", played, won,
                        lost, Datas::PlayerData::LastPlayedLevel(), StatusKilobytes("VmHWM:"),
                        StatusKilobytes("VmRSS:"));
    }
    const long peak = StatusKilobytes("VmHWM:");
    const long resident = StatusKilobytes("VmRSS:");
    std::printf("soak: after level %d peak %ld kB resident %ld kB; after level %d peak %ld kB resident %ld kB\n",
                checkpoint, peakAtCheckpoint, residentAtCheckpoint, levels, peak, resident);
    ASSERT_GT(peakAtCheckpoint, 0);
    EXPECT_LE(peak, peakAtCheckpoint * 105 / 100) << "the peak resident size grew by more than 5 %";
}

}  // namespace
}  // namespace hf::test
