// The start-up and the idle game scene, headless on the step driver:
//   BM_StartToFirstLevelFrame  from an empty process state to the first frame of the game scene
//                              (bootstrap, the splash's seven simulated seconds as frames, the
//                              scene change), on a fresh data folder each time;
//   BM_IdleGameFrame           one frame of the game scene with nobody touching the screen.

#include <benchmark/benchmark.h>

#include "common/pilot/GamePilot.h"
#include "engine/core/Log.h"

namespace {

constexpr int kSplashFrames = 20 * 60;

void BM_StartToFirstLevelFrame(benchmark::State& state) {
    engine::log::SetConsoleLevel(engine::LogLevel::Error);
    for (auto _ : state) {
        hf::test::GamePilot pilot;
        if (!pilot.Boot() || !pilot.PlayToGame(kSplashFrames)) {
            state.SkipWithError("the game scene did not open");
            break;
        }
        pilot.Step();
        benchmark::DoNotOptimize(pilot.frames());
    }
}
BENCHMARK(BM_StartToFirstLevelFrame)->Unit(benchmark::kMillisecond);

void BM_IdleGameFrame(benchmark::State& state) {
    engine::log::SetConsoleLevel(engine::LogLevel::Error);
    hf::test::GamePilot pilot;
    if (!pilot.Boot() || !pilot.PlayToGame(kSplashFrames)) {
        state.SkipWithError("the game scene did not open");
        return;
    }
    pilot.Frames(60);
    for (auto _ : state) pilot.Step();
}
BENCHMARK(BM_IdleGameFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
