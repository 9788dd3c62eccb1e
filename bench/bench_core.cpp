// Cost of the core frame loop: resuming routines, ticking components, creating and destroying
// objects. Worlds use the step driver, so a frame costs only what the engine does.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/World.h"

namespace {

using namespace engine;

Routine EveryFrame(std::int64_t& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame{};
    }
}

// Like a game behaviour that reads and writes its transform each frame.
struct Mover : Component {
    float speed = 1.0f;
    void Update() override {
        Transform& t = transform();
        t.set_localPosition(t.localPosition() + Vector3{speed * Time::deltaTime(), 0.0f, 0.0f});
    }
};

// Per-frame cost of N routines each waiting one frame.
void BM_RoutineResume(benchmark::State& state) {
    World world;
    world.MakeCurrent();
    world.time().fixedDeltaTime = 0.0f;
    std::int64_t ticks = 0;
    const auto n = state.range(0);
    for (std::int64_t i = 0; i < n; ++i) world.StartRoutine(EveryFrame(ticks));
    for (auto _ : state) world.Step();
    state.SetItemsProcessed(state.iterations() * n);
    benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_RoutineResume)->Arg(1000)->Arg(10000);

// One frame (Start queue, fixed steps, Update, LateUpdate, destruction phase) of N objects with
// one ticking component each; steps of 0.02 s at 60 fps, so most frames hold one physics step.
void BM_FrameWithObjects(benchmark::State& state) {
    World world;
    world.MakeCurrent();
    const auto n = state.range(0);
    for (std::int64_t i = 0; i < n; ++i) world.CreateGameObject("Mover").AddComponent<Mover>();
    world.Step();
    for (auto _ : state) world.Step();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameWithObjects)->Arg(1000)->Arg(10000);

// Creating and destroying objects with a child and a component each, one frame per batch, in a
// world that already holds 1000 objects.
void BM_CreateDestroyChurn(benchmark::State& state) {
    World world;
    world.MakeCurrent();
    for (int i = 0; i < 1000; ++i) world.CreateGameObject("Static").AddComponent<Mover>();
    const auto batch = state.range(0);
    for (auto _ : state) {
        for (std::int64_t i = 0; i < batch; ++i) {
            GameObject& go = world.CreateGameObject("Bullet");
            go.AddComponent<Mover>();
            GameObject& trail = world.CreateGameObject("Trail");
            trail.transform().SetParent(&go.transform(), false);
            Destroy(go);
        }
        world.Step();
    }
    state.SetItemsProcessed(state.iterations() * batch);
}
BENCHMARK(BM_CreateDestroyChurn)->Arg(100);

}  // namespace
