// A headless play-through of every level, ordered ones then looped ones as the level manager
// lists them, each won by the test pilot through the real program (start-up, the splash, the game
// scene at the level's index), on the step driver at 60 frames a second:
//   BM_PlayEveryLevel  wall-clock time of the levels' play only (start-up and the splash are not
//                      counted; the pilot's own reading of the world is). Counters:
//                        realtime_x        frames / 60 per wall second (the goal's "times real time")
//                        mean_frame_us     wall microseconds per frame
//                        game_s_per_wall_s game seconds (time scale applied: slow motion counts
//                                          less) per wall second
//                        levels, won, frames
//                        peak_rss_mb       the process's peak resident memory after the run
//                                          (getrusage), the start-ups of every level included

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>

#include "common/pilot/GamePilot.h"
#include "common/pilot/LevelList.h"
#include "common/pilot/LevelPilot.h"
#include "core/data/PlayerData.h"
#include "engine/core/Log.h"
#include "gameplay/levels/LevelManager.h"

namespace {

constexpr int kSecond = 60;
constexpr int kSplashFrames = 20 * kSecond;

struct Totals {
    double wallSeconds = 0.0;
    double gameSeconds = 0.0;
    long long frames = 0;
    int levels = 0;
    int won = 0;
};

// Plays LEVEL from a fresh start-up; false when the game scene did not open.
bool PlayOne(const hf::test::LevelEntry& level, Totals& totals) {
    hf::test::GamePilot game;
    if (!game.Boot()) return false;
    Datas::PlayerData::SetLastPlayedLevel(level.index);
    if (!game.PlayToGame(kSplashFrames)) return false;
    auto levels = Managers::LevelManager::Instance();
    if (!levels || !levels->CurrentLevel) return false;
    // As the every-level scenario: room for slow motion to stretch the level's time.
    const int maxFrames = static_cast<int>(3.0f * (levels->Timer + 20.0f) * kSecond);
    hf::test::LevelPilot pilot(game);
    const double gameStart = game.gameTime();
    const long long frameStart = game.frames();
    const auto t0 = std::chrono::steady_clock::now();
    const hf::test::LevelReport report = pilot.PlayLevel(maxFrames);
    totals.wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    totals.gameSeconds += game.gameTime() - gameStart;
    totals.frames += game.frames() - frameStart;
    ++totals.levels;
    if (report.won) ++totals.won;
    return true;
}

void BM_PlayEveryLevel(benchmark::State& state) {
    engine::log::SetConsoleLevel(engine::LogLevel::Error);
    Totals totals;
    for (auto _ : state) {
        for (const hf::test::LevelEntry& level : hf::test::GameLevels()) {
            if (!PlayOne(level, totals)) {
                state.SkipWithError("the game scene did not open");
                return;
            }
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double wall = totals.wallSeconds > 0.0 ? totals.wallSeconds : 1.0;
    state.counters["realtime_x"] = static_cast<double>(totals.frames) / kSecond / wall;
    state.counters["mean_frame_us"] = totals.frames > 0 ? 1e6 * wall / static_cast<double>(totals.frames) : 0.0;
    state.counters["game_s_per_wall_s"] = totals.gameSeconds / wall;
    state.counters["levels"] = totals.levels;
    state.counters["won"] = totals.won;
    state.counters["frames"] = static_cast<double>(totals.frames);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_PlayEveryLevel)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
