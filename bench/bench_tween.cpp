// Tween costs: one frame with N running tweens (compare with the empty frame for the tween
// phase alone), tweens that drive transforms, and making short tweens every frame the way the
// crosshair does.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/TweenHelpers.h"
#include "engine/core/World.h"

namespace {

using namespace engine;

void BM_EmptyFrame(benchmark::State& state) {
    World world;
    world.MakeCurrent();
    for (auto _ : state) world.Step(1.0f / 60.0f);
}
BENCHMARK(BM_EmptyFrame);

// Endless yoyo float tweens, so every frame updates all of them.
void BM_FrameWithFloatTweens(benchmark::State& state) {
    World world;
    world.MakeCurrent();
    std::vector<float> values(static_cast<std::size_t>(state.range(0)));
    for (float& v : values)
        tween::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
    world.Step(1.0f / 60.0f);
    for (auto _ : state) world.Step(1.0f / 60.0f);
    benchmark::DoNotOptimize(values.data());
    state.counters["tweens/s"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameWithFloatTweens)->Arg(100)->Arg(1000)->Arg(10000);

// Local moves of separate objects: the setter goes through a Ref and the transform.
void BM_FrameWithTransformTweens(benchmark::State& state) {
    World world;
    world.MakeCurrent();
    for (int i = 0; i < state.range(0); ++i) {
        Transform& t = world.CreateGameObject().transform();
        tween::LocalMove(t, {1, 2, 3}, 1.0f).SetLoops(-1, LoopType::Yoyo);
    }
    world.Step(1.0f / 60.0f);
    for (auto _ : state) world.Step(1.0f / 60.0f);
    state.counters["tweens/s"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameWithTransformTweens)->Arg(1000);

// The empty world of the transform benchmark, for its baseline (the objects cost too).
void BM_FrameWithObjectsOnly(benchmark::State& state) {
    World world;
    world.MakeCurrent();
    for (int i = 0; i < state.range(0); ++i) world.CreateGameObject();
    for (auto _ : state) world.Step(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWithObjectsOnly)->Arg(1000);

// Four short tweens made every frame on one transform, as a crosshair restarting its scale and
// colour tweens does; about ninety of them are alive at a time.
void BM_FrameMakingTweens(benchmark::State& state) {
    World world;
    world.MakeCurrent();
    Transform& t = world.CreateGameObject().transform();
    Color colour = Color::white;
    for (auto _ : state) {
        for (int i = 0; i < 2; ++i) {
            tween::Scale(t, 1.0f, 0.25f).SetEase(Ease::Linear).SetUpdate(true);
            tween::To([&] { return colour; }, [&](Color c) { colour = c; }, Color::green, 0.5f)
                .SetEase(Ease::Linear)
                .SetUpdate(true)
                .SetTarget(t);
        }
        world.Step(1.0f / 60.0f);
    }
    state.counters["alive"] = tween::ActiveCount();
}
BENCHMARK(BM_FrameMakingTweens);

}  // namespace
