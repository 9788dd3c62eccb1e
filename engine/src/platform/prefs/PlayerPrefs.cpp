#include <atomic>
#include <memory>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"

namespace engine {
namespace {

// The active store is the one piece of state the facade keeps; the fallback exists so that a
// game started without a data folder (a tool, a test that forgot) still runs.
std::atomic<PreferencesStore*>& ActivePointer() {
    static std::atomic<PreferencesStore*> active{nullptr};
    return active;
}

PreferencesStore& Fallback() {
    static std::once_flag once;
    static std::unique_ptr<PreferencesStore> store;
    std::call_once(once, [] {
        log::Warning("Preferences: no store in use; keeping player preferences in memory only");
        store = PreferencesStore::OpenInMemory();
    });
    return *store;
}

}  // namespace

void PlayerPrefs::Use(PreferencesStore* store) { ActivePointer().store(store); }

PreferencesStore& PlayerPrefs::Active() {
    PreferencesStore* store = ActivePointer().load();
    return store ? *store : Fallback();
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Active().SetInt(key, value); }

void PlayerPrefs::SetFloat(const std::string& key, float value) { Active().SetFloat(key, value); }

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Active().SetString(key, value);
}

int PlayerPrefs::GetInt(const std::string& key, int def) { return Active().GetInt(key, def); }

float PlayerPrefs::GetFloat(const std::string& key, float def) {
    return Active().GetFloat(key, def);
}

std::string PlayerPrefs::GetString(const std::string& key, std::string def) {
    return Active().GetString(key, std::move(def));
}

bool PlayerPrefs::HasKey(const std::string& key) { return Active().HasKey(key); }

void PlayerPrefs::DeleteKey(const std::string& key) { Active().DeleteKey(key); }

void PlayerPrefs::DeleteAll() { Active().DeleteAll(); }

void PlayerPrefs::Save() { Active().Save(); }

}  // namespace engine
