// Levels in the real game scene, headless on the step driver:
//   BM_LevelLoad/<index>   one level's load as the game does it (template, instance, set-up with
//                          its covers and navigation, the first frame that starts its objects); the
//                          previous level's removal is not counted. Indices 0..5 are the first six
//                          ordered levels; the label names the level.
//   BM_HeadlessPlay        game seconds played per wall-clock second by a game nobody touches
//                          (levels run to their end by time and load again).

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "common/pilot/GamePilot.h"
#include "core/data/PlayerData.h"
#include "engine/core/Log.h"
#include "gameplay/levels/LevelManager.h"

namespace {

constexpr int kSplashFrames = 20 * 60;

bool BootToGame(benchmark::State& state, hf::test::GamePilot& pilot) {
    engine::log::SetConsoleLevel(engine::LogLevel::Error);
    if (!pilot.Boot() || !pilot.PlayToGame(kSplashFrames)) {
        state.SkipWithError("the game scene did not open");
        return false;
    }
    pilot.Frames(2);
    return true;
}

void BM_LevelLoad(benchmark::State& state) {
    hf::test::GamePilot pilot;
    if (!BootToGame(state, pilot)) return;
    auto levels = Managers::LevelManager::Instance();
    const auto index = static_cast<std::size_t>(state.range(0));
    if (!levels || index >= levels->levelNameList.size()) {
        state.SkipWithError("no such level in the game scene's list");
        return;
    }
    state.SetLabel(levels->levelNameList[index]);
    for (auto _ : state) {
        state.PauseTiming();
        levels->DisposeLevel();
        pilot.Step();  // the old level's objects go at the end of this frame
        Datas::PlayerData::SetLastPlayedLevel(static_cast<int>(index));
        state.ResumeTiming();
        levels->LoadLevel();
        pilot.Step();
    }
}
BENCHMARK(BM_LevelLoad)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

void BM_HeadlessPlay(benchmark::State& state) {
    hf::test::GamePilot pilot;
    if (!BootToGame(state, pilot)) return;
    constexpr int kFrames = 60 * 60;  // one minute of game time at 60 frames a second
    double wallSeconds = 0.0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        pilot.Frames(kFrames);
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    const double gameSeconds = static_cast<double>(state.iterations()) * kFrames / 60.0;
    state.counters["game_s_per_wall_s"] = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
}
BENCHMARK(BM_HeadlessPlay)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
