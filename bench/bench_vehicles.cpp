// The level with the most vehicles and props, headless on the step driver:
//   BM_VehicleLevelFrame   one game frame of that level with nobody touching the screen: the
//                          vehicles drive their paths, traffic moves, props and mines wait. The
//                          level is picked by counting enemy cars, traffic vehicles, path vehicles,
//                          explosive props, mines and falling obstacles in every listed level; the
//                          label names it with its count. The level is loaded again (untimed) every
//                          600 frames, so a level that ends by time does not leave an empty scene.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "common/pilot/GamePilot.h"
#include "core/data/PlayerData.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "gameplay/hits/Hit_Car.h"
#include "gameplay/hits/Hit_DifferentCar.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/levels/VehicleBehaviour.h"
#include "gameplay/props/ExplosionMine.h"
#include "gameplay/props/ExplosionObjects.h"
#include "gameplay/props/FallingObstacles.h"

namespace {

constexpr int kSplashFrames = 20 * 60;
constexpr int kReloadEvery = 600;

std::size_t CountVehiclesAndProps(const engine::World& world) {
    return world.FindObjectsOfType<Hit_Car>().size() + world.FindObjectsOfType<Hit_DifferentCar>().size() +
           world.FindObjectsOfType<Behaviours::VehicleBehaviour>().size() +
           world.FindObjectsOfType<Miscellaneous::ExplosionObjects>().size() +
           world.FindObjectsOfType<Miscellaneous::ExplosionMine>().size() +
           world.FindObjectsOfType<Miscellaneous::FallingObstacles>().size();
}

void LoadLevel(hf::test::GamePilot& pilot, Managers::LevelManager& levels, int index) {
    levels.DisposeLevel();
    pilot.Step();  // the old level's objects go at the end of this frame
    Datas::PlayerData::SetLastPlayedLevel(index);
    levels.LoadLevel();
    pilot.Frames(2);
}

void BM_VehicleLevelFrame(benchmark::State& state) {
    engine::log::SetConsoleLevel(engine::LogLevel::Error);
    hf::test::GamePilot pilot;
    if (!pilot.Boot() || !pilot.PlayToGame(kSplashFrames)) {
        state.SkipWithError("the game scene did not open");
        return;
    }
    pilot.Frames(2);
    auto levels = Managers::LevelManager::Instance();
    if (!levels) {
        state.SkipWithError("no level manager in the game scene");
        return;
    }
    // Ordered levels first, then the looped ones, as the level index counts them.
    const int total = static_cast<int>(levels->levelNameList.size() + levels->loopedLevelNameList.size());
    int busiest = -1;
    std::size_t most = 0;
    for (int i = 0; i < total; ++i) {
        LoadLevel(pilot, *levels, i);
        const std::size_t n = CountVehiclesAndProps(*pilot.world);
        if (busiest < 0 || n > most) {
            busiest = i;
            most = n;
        }
    }
    if (busiest < 0) {
        state.SkipWithError("the game scene lists no level");
        return;
    }
    LoadLevel(pilot, *levels, busiest);
    const auto ordered = static_cast<int>(levels->levelNameList.size());
    const std::string& name = busiest < ordered ? levels->levelNameList[static_cast<std::size_t>(busiest)]
                                                : levels->loopedLevelNameList[static_cast<std::size_t>(busiest - ordered)];
    state.SetLabel(engine::text::Concat({name, " (", std::to_string(most), " vehicles and props)"}));
    int frames = 0;
    for (auto _ : state) {
        if (++frames % kReloadEvery == 0) {
            state.PauseTiming();
            LoadLevel(pilot, *levels, busiest);
            state.ResumeTiming();
        }
        pilot.Step();
    }
}
BENCHMARK(BM_VehicleLevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
