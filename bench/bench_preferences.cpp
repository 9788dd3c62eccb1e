// Cost of the player-preferences store on disk: one committed write, one read.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/TempDir.h"

namespace {

// Each benchmark here opens its own store in a temporary folder, does its filling before the timed
// loop, and then times a single kind of call, so opening and filling stay out of the figures. The
// folder is declared before the store, so the store is destroyed first.
void BM_PreferencesSetInt(benchmark::State& state) {
    engine::TempDir dir("hoverfire-bench");
    auto store = engine::PreferencesStore::Open(dir.Sub("player.db"));
    int value = 0;
    // The value rises on each pass, so no write repeats the one before it.
    for (auto _ : state) store->SetInt("Coin", ++value);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PreferencesSetInt);

void BM_PreferencesSetStringInventory(benchmark::State& state) {
    engine::TempDir dir("hoverfire-bench");
    auto store = engine::PreferencesStore::Open(dir.Sub("player.db"));
    std::string inventory = "{\"list\":[";
    // Ids run from 100 to 139 and only the first entry goes without a comma; the finished text is
    // 1050 bytes.
    for (int i = 0; i < 40; ++i)
        inventory += engine::text::Concat({i ? "," : "", "{\"id\":\"", std::to_string(100 + i), "\",\"quantity\":1}"});
    inventory += "]}";
    for (auto _ : state) store->SetString("Inventory", inventory);
    // Counts the value's bytes only, not the key's.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(inventory.size()));
}
BENCHMARK(BM_PreferencesSetStringInventory);

void BM_PreferencesGetInt(benchmark::State& state) {
    engine::TempDir dir("hoverfire-bench");
    auto store = engine::PreferencesStore::Open(dir.Sub("player.db"));
    // A realistic table: about ninety keys of player data.
    for (int i = 0; i < 90; ++i) store->SetInt("key" + std::to_string(i), i);
    store->SetInt("Coin", 1000);
    // Built once outside the loop, so the timing leaves out making the string.
    const std::string key = "Coin";
    for (auto _ : state) benchmark::DoNotOptimize(store->GetInt(key, 0));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PreferencesGetInt);

void BM_PreferencesGetMissingWithDefault(benchmark::State& state) {
    engine::TempDir dir("hoverfire-bench");
    auto store = engine::PreferencesStore::Open(dir.Sub("player.db"));
    const std::string key = "HelicopterSpeed";
    // Nothing writes this key, so each pass takes the fallback path.
    for (auto _ : state) benchmark::DoNotOptimize(store->GetFloat(key, 20.0f));
}
BENCHMARK(BM_PreferencesGetMissingWithDefault);

}  // namespace
