// The settings store: one save and one open of a 30-key store like the game's "AppSettings",
// plus the two halves of a save (serialize and encrypt, then the atomic file write) so the
// figures show where the time goes. The key derivation (1000 PBKDF2 rounds) is paid once per
// save and once per open.

#include "core/store/Encryptor.h"
#include "core/store/Hordex.h"
#include "core/store/HordexUtils.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/TempDir.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using Zendrix::Hordex::Encryptor;
using Zendrix::Hordex::Hordex;
using Zendrix::Hordex::HordexUtils;

// Sixteen switches, eight notification texts and six other values: 30 keys.
void Fill(Hordex& store) {
    for (int i = 0; i < 16; ++i) store.Set("Switch_" + std::to_string(i), i % 3 != 0);
    for (int i = 0; i < 8; ++i) {
        store.Set("localNotification" + std::to_string(i),
                  "Hurry!, A big hunting is about to start! Tap to start! #" + std::to_string(i));
    }
    store.Set("latestVersion", "1.0.0");
    store.Set("MediationTestUsers", "{\"MedTester\": []}");
    store.Set("forceUpdate", false);
    store.Set("launchCount", 42);
    store.Set("lastSeenRank", 7);
    store.Set("nothing", nullptr);
}

struct Setup {
    Setup() {
        engine::Application::SetPersistentDataPath(dir.path());
        Encryptor::SetPassPhrase(std::string(Encryptor::PassPhraseLength, 'b'));
        store = Hordex::PersistentPath("AppSettings", nullptr);
        Fill(*store);
        store->Save();
    }
    engine::TempDir dir{"hf-bench-store"};
    std::unique_ptr<Hordex> store;
};

void BM_StoreSave(benchmark::State& state) {
    Setup s;
    for (auto _ : state) benchmark::DoNotOptimize(s.store->Save());
    state.SetLabel(std::to_string(s.store->hashtable().size()) + " keys, " +
                   std::to_string(engine::files::ReadAllBytes(HordexUtils::GetPersistentPath("AppSettings"))->size()) +
                   " bytes");
}
BENCHMARK(BM_StoreSave)->Unit(benchmark::kMicrosecond);

void BM_StoreOpen(benchmark::State& state) {
    Setup s;
    for (auto _ : state) {
        auto opened = Hordex::PersistentPath("AppSettings", nullptr);
        benchmark::DoNotOptimize(opened->hashtable().size());
    }
}
BENCHMARK(BM_StoreOpen)->Unit(benchmark::kMicrosecond);

void BM_StoreSerializeAndEncrypt(benchmark::State& state) {
    Setup s;
    for (auto _ : state) {
        auto plain = HordexUtils::Serialize(s.store->hashtable());
        benchmark::DoNotOptimize(Encryptor::Encrypt(*plain));
    }
}
BENCHMARK(BM_StoreSerializeAndEncrypt)->Unit(benchmark::kMicrosecond);

void BM_StoreAtomicWrite(benchmark::State& state) {
    Setup s;
    auto bytes = Encryptor::Encrypt(*HordexUtils::Serialize(s.store->hashtable()));
    const std::string path = HordexUtils::GetPersistentPath("AppSettings");
    for (auto _ : state) benchmark::DoNotOptimize(engine::files::WriteAllBytesAtomic(path, *bytes));
}
BENCHMARK(BM_StoreAtomicWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
