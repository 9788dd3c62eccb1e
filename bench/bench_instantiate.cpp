// Cost of making objects from content: instantiating a 200-object template, cloning a live tree of
// the same shape, and parsing and checking the template file itself.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Data.h"
#include "engine/platform/TempDir.h"

namespace {

// A component with a typical mix of serialized fields, one of them a reference into its tree.
class Soldier : public engine::Component {
public:
    std::string label;
    int health = 0;
    float speed = 0;
    engine::Vector3 offset{};
    std::vector<float> weights;
    engine::Ref<engine::GameObject> cover;
};

void Register() {
    auto& r = engine::Registry::Instance();
    if (r.Find("Bench.Soldier")) return;
    r.Component<Soldier>("Bench.Soldier")
        .Field("label", &Soldier::label)
        .Field("health", &Soldier::health)
        .Field("speed", &Soldier::speed)
        .Field("offset", &Soldier::offset)
        .Field("weights", &Soldier::weights)
        .Field("cover", &Soldier::cover);
}

// One root, 19 groups and 180 soldiers (nine groups of 10, ten of 9): 200 objects.
std::string SquadJson() {
    std::string groups;
    int made = 1;
    for (int g = 0; g < 19; ++g) {
        std::string soldiers;
        const int n = g < 9 ? 10 : 9;
        for (int s = 0; s < n; ++s) {
            if (s) soldiers += ",";
            soldiers += R"({"name": "S)" + std::to_string(s) + R"(", "position": [)" + std::to_string(s) +
                        R"(, 0, 1], "components": [{"type": "Bench.Soldier", "label": "soldier", "health": 100,
                   "speed": 3.5, "offset": [0, 1, 0], "weights": [0.5, 0.25], "cover": {"ref": "G)" +
                        std::to_string(g) + R"("}}]})";
        }
        made += 1 + n;
        if (g) groups += ",";
        groups += R"({"name": "G)" + std::to_string(g) + R"(", "children": [)" + soldiers + "]}";
    }
    if (made != 200) std::abort();
    return R"({"name": "Squad", "children": [)" + groups + "]}";
}

class Fixture {
public:
    Fixture() : dir_("hf-bench-instantiate") {
        Register();
        std::ofstream(dir_.Sub("Squad.json")) << SquadJson();
        engine::Content::SetRoot(dir_.path());
        world.MakeCurrent();
        engine::log::SetConsoleLevel(engine::LogLevel::Error);
    }
    engine::World world;

private:
    engine::TempDir dir_;
};

void BM_InstantiateTemplate200(benchmark::State& state) {
    Fixture f;
    const engine::Template* t = engine::Resources::LoadTemplate("Squad");
    if (!t) {
        state.SkipWithError("template did not load");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        engine::GameObject* root = engine::Instantiate(*t);
        benchmark::DoNotOptimize(root);
        state.PauseTiming();
        engine::DestroyImmediate(*root);
        if (++n % 50 == 0) f.world.Step();  // frees destroyed objects' memory
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_InstantiateTemplate200)->Unit(benchmark::kMicrosecond);

void BM_CloneLiveTree200(benchmark::State& state) {
    Fixture f;
    engine::GameObject* original = engine::Instantiate(*engine::Resources::LoadTemplate("Squad"));
    int n = 0;
    for (auto _ : state) {
        engine::GameObject* copy = engine::Instantiate(*original);
        benchmark::DoNotOptimize(copy);
        state.PauseTiming();
        engine::DestroyImmediate(*copy);
        if (++n % 50 == 0) f.world.Step();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_CloneLiveTree200)->Unit(benchmark::kMicrosecond);

// Parsing and checking the file, as on its first load. Each round points content at the folder
// again so the cache is set aside; set-aside caches stay allocated, hence the fixed round count.
void BM_LoadTemplate200(benchmark::State& state) {
    Fixture f;
    const std::string root = engine::Content::Root();
    for (auto _ : state) {
        state.PauseTiming();
        engine::Content::SetRoot(root);
        state.ResumeTiming();
        benchmark::DoNotOptimize(engine::Resources::LoadTemplate("Squad"));
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_LoadTemplate200)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace
