// Fuzz target for the values the game reads back from its player preferences and settings texts:
// each input is stored as
//  - a recorded date (the first-start date): a date that reads back must survive a write and a
//    second read unchanged, and the game's date arithmetic on it must stay defined;
//  - the owned-items list (inventory JSON): a list that reads back must write out and read back
//    to the same text;
//  - the interrupted purchase grant the game finishes at start-up: whatever its text, the game
//    finishes or sets it aside, and it is gone afterwards;
//  - the settings store kept inside the preferences (a Base64 text): it opens as a table or as
//    an empty table with one damage report;
// and read as the comma lists and version texts of the settings (interstitial pacing,
// notification texts, the latest version). A broken invariant traps, so libFuzzer records it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>

#include "core/data/PlayerData.h"
#include "core/flow/InterstitialPacing.h"
#include "core/startup/VersionNumber.h"
#include "core/store/Encryptor.h"
#include "core/store/HordexPlayerPrefs.h"
#include "economy/inventory/InventoryManager.h"
#include "economy/purchases/PurchaseGrantJournal.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/data/JsonUtility.h"
#include "engine/data/Registry.h"
#include "engine/platform/Preferences.h"
#include "services/notifications/NotificationManager.h"

namespace {

using engine::PlayerPrefs;

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

std::unique_ptr<engine::PreferencesStore> g_prefs;

void Date(const std::string& text) {
    PlayerPrefs::SetString("FirstInitDate", text);
    const auto date = Datas::PlayerData::FirstInitDate();
    if (!date) return;
    Datas::PlayerData::SetFirstInitDate(*date);
    const auto again = Datas::PlayerData::FirstInitDate();
    Check(again && *again == *date);
    // What the daily rewards and the pacing do with a stored date.
    const engine::TimeSpan since = engine::DateTime::Now() - *date;
    (void)since.TotalSeconds();
    (void)date->Date();
}

void Inventory(const std::string& text) {
    Managers::InventoryManager::Inventory owned;
    std::string error;
    if (!engine::JsonUtility::FromJson(text, owned, &error)) {
        Check(!error.empty());
        Check(owned.list.empty());
        return;
    }
    const std::string written = Managers::InventoryManager::TextOf(owned);
    Managers::InventoryManager::Inventory again;
    Check(engine::JsonUtility::FromJson(written, again, nullptr));
    Check(Managers::InventoryManager::TextOf(again) == written);
}

void Intent(const std::string& text) {
    PlayerPrefs::SetString(Controller::PurchaseGrantJournal::kIntentKey, text);
    Check(Controller::PurchaseGrantJournal::Recover());
    Check(!PlayerPrefs::HasKey(Controller::PurchaseGrantJournal::kIntentKey));
    Check(!Controller::PurchaseGrantJournal::Recover());
}

void StoreInPreferences(const std::string& text) {
    PlayerPrefs::SetString("fuzz", text);
    int errors = 0;
    auto store = Zendrix::Hordex::HordexPlayerPrefs::Open("fuzz", [&](Zendrix::Hordex::HordexError) { ++errors; });
    Check(store != nullptr);
    Check(errors <= 1);
    Check(errors == 0 || store->hashtable().empty());
}

void SettingsTexts(std::string_view text) {
    if (const auto delays = Managers::InterstitialPacing::ParseCapDelay(text)) {
        Managers::InterstitialPacing::Elapsed elapsed;
        elapsed.interstitialReady = true;
        (void)Managers::InterstitialPacing::Refusal(elapsed, {0.0, delays->capDelay, delays->firstInstallDelay});
    }
    if (const auto parts = Managers::NotificationManager::ParseNotification(text)) Check(!parts->empty());
    (void)Utilities::VersionNumber::IsNewer(text, "1.0.0");
    (void)Utilities::VersionNumber::IsNewer("1.0.0", text);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::SetConsoleEnabled(false);
    // Dates are local times: one fixed zone keeps every run the same.
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    Zendrix::Hordex::Encryptor::SetPassPhrase(std::string(Zendrix::Hordex::Encryptor::PassPhraseLength, 'f'));
    Managers::InventoryManager::Reflect(engine::Registry::Instance());
    g_prefs = engine::PreferencesStore::OpenInMemory();
    PlayerPrefs::Use(g_prefs.get());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    PlayerPrefs::DeleteAll();
    Date(text);
    Inventory(text);
    Intent(text);
    StoreInPreferences(text);
    SettingsTexts(text);
    return 0;
}
