// The frame cost of the kill cam's sequences in the first level, from the game scene's own
// content, headless on the step driver: each sniper shot at an enemy is followed by the kill cam
// in slow motion until it gives the view back, while the killed soldiers' dead bodies fall as
// ragdolls (their physics stepped at the slow-motion rate). The level is shot clear once.
//   BM_KillCamSequence  counters: median_us and mean_us over the frames with the view taken over,
//                       normal_median_us over the frames at normal speed after each sequence (the
//                       same level and bodies without the kill cam), sequences, frames, and the
//                       dead bodies lying at the end.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "gameplay/enemies/DeadReplace.h"
#include "gameplay/killcam/AsActionCamera.h"
#include "gameplay/killcam/FirstLevelFixture.h"

namespace {

constexpr int kMaxShots = 40;
constexpr int kNormalFramesAfter = 9 * 60;
constexpr int kLongestSequenceFrames = 12 * 60;

double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

void BM_KillCamSequence(benchmark::State& state) {
    engine::log::SetConsoleLevel(engine::LogLevel::Error);
    for (auto _ : state) {
        hf::test::FirstLevel level;
        if (!level.killCam || !level.player) {
            state.SkipWithError("the game scene has no kill cam or no player");
            return;
        }
        engine::Camera* own = level.killCam->GetComponent<engine::Camera>();
        std::vector<double> followed, normal;
        auto timed = [&](std::vector<double>& into) {
            const auto t0 = std::chrono::steady_clock::now();
            level.tw.world.Step();
            into.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        };
        int sequences = 0;
        auto step = [&] { level.tw.world.Step(); };
        for (int shot = 0; shot < kMaxShots && level.ReachAim(step); ++shot) {
            level.AimAndShoot();
            for (int frame = 0; frame < 30 && !own->enabled(); ++frame) step();
            if (own->enabled()) ++sequences;
            for (int frame = 0; frame < kLongestSequenceFrames && own->enabled(); ++frame) timed(followed);
            for (int frame = 0; frame < kNormalFramesAfter; ++frame) timed(normal);
        }
        state.counters["median_us"] = Median(followed);
        state.counters["mean_us"] =
            followed.empty() ? 0.0 : std::accumulate(followed.begin(), followed.end(), 0.0) / static_cast<double>(followed.size());
        state.counters["normal_median_us"] = Median(normal);
        state.counters["sequences"] = sequences;
        state.counters["frames"] = static_cast<double>(followed.size());
        state.counters["dead_bodies"] =
            static_cast<double>(level.tw.world.FindObjectsOfType<Controls::DeadReplace>().size());
    }
}
BENCHMARK(BM_KillCamSequence)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
