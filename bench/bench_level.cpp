// Levels in the real game scene, headless on the step driver:
//   BM_LevelLoad/<index>   one level's load as the game does it (template, instance, set-up with
//                          its covers and navigation, the first frame that starts its objects); the
//                          previous level's removal is not counted. Indices 0..5 are the first six
//                          ordered levels; the label names the level.
//   BM_EveryLevelLoad      the same load for every level the level manager lists (ordered, then
//                          looped, each at the index that first plays it): the median of 15 loads
//                          per level as a counter named after the level, and the worst and mean of
//                          those medians (the label names the worst level); worst_first_ms is the
//                          worst first load of a level, right after another level was played (what
//                          a player meets when the next level opens).
//   BM_HeadlessPlay        game seconds played per wall-clock second by a game nobody touches
//                          (levels run to their end by time and load again).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "common/pilot/GamePilot.h"
#include "common/pilot/LevelList.h"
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

void BM_EveryLevelLoad(benchmark::State& state) {
    constexpr int kLoads = 15;
    const std::vector<hf::test::LevelEntry>& list = hf::test::GameLevels();
    hf::test::GamePilot pilot;
    if (!BootToGame(state, pilot)) return;
    auto levels = Managers::LevelManager::Instance();
    if (!levels) {
        state.SkipWithError("no level manager");
        return;
    }
    for (auto _ : state) {
        double worst = 0.0, sum = 0.0, worstFirst = 0.0;
        std::string worstName;
        for (const hf::test::LevelEntry& level : list) {
            std::vector<double> ms;
            for (int i = 0; i < kLoads; ++i) {
                levels->DisposeLevel();
                pilot.Step();
                Datas::PlayerData::SetLastPlayedLevel(level.index);
                const auto t0 = std::chrono::steady_clock::now();
                levels->LoadLevel();
                pilot.Step();
                ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            }
            worstFirst = std::max(worstFirst, ms.front());
            std::nth_element(ms.begin(), ms.begin() + kLoads / 2, ms.end());
            const double median = ms[kLoads / 2];
            state.counters[level.name + "_ms"] = median;
            sum += median;
            if (median > worst) {
                worst = median;
                worstName = level.name;
            }
        }
        state.counters["worst_ms"] = worst;
        state.counters["worst_first_ms"] = worstFirst;
        state.counters["mean_ms"] = list.empty() ? 0.0 : sum / static_cast<double>(list.size());
        state.SetLabel("worst: " + worstName);
    }
}
BENCHMARK(BM_EveryLevelLoad)->Iterations(1)->Unit(benchmark::kMillisecond);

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
