/*
 * Holds the application's network, sub and consumable states, and loads the configurable switches
 * from a settings store. Initialize opens the store and fills the switches; from Start on, a
 * routine updates the network state about once a second. The setters raise their event only on a
 * real change. The store is written back when the application pauses or quits.
 */
#include "core/startup/AppManager.h"

#include <exception>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "core/startup/AppSettings.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace Managers {

namespace {

using Utilities::AppSettings;
using Zendrix::Hordex::Hordex;

constexpr const char* kStoreId = "AppSettings";

template <class T>
constexpr const char* TypeText() {
    return std::is_same_v<T, bool> ? "bool" : "text";
}

// Fills one switch from STORE: the stored value when the key holds one of the switch's type,
// else the built-in default (logged when the key holds something else).
void ReadSwitch(const Hordex& store, const AppSettings::Switch& entry) {
    // The visit picks T from the type the entry's field points to, so a bool* field reads a bool
    // from the store. The default must hold that same type; otherwise the field is left untouched.
    std::visit(
        [&](auto* field) {
            using T = std::remove_pointer_t<decltype(field)>;
            const T* builtIn = std::get_if<T>(&entry.builtIn);
            if (!builtIn) {
                engine::log::Error("AppManager: the switch '" + std::string(entry.key) +
                                   "' has a default of another type than its field; left unchanged.");
                return;
            }
            const std::string key(entry.key);
            std::optional<T> stored;
            // A throwing read is caught per switch, so one bad value does not keep the remaining
            // switches from being read.
            try {
                stored = store.TryGet<T>(key, *builtIn);
            } catch (const std::exception& e) {
                engine::log::Error("AppManager: reading the switch '" + key + "' failed (" + e.what() +
                                   "); it keeps its built-in default.");
                *field = *builtIn;
                return;
            }
            if (!stored)
                engine::log::Warning("AppManager: the settings store holds '" + key +
                                     "' as another type than " + TypeText<T>() +
                                     "; the switch keeps its built-in default.");
            *field = stored ? std::move(*stored) : *builtIn;
        },
        entry.field);
}

}  // namespace

// The store must be open before the switches are read from it. The error handler is passed along
// with the store's id, so errors the store reports through it end up in the log.
void AppManager::Initialize() {
    s_config = Hordex::PersistentPath(kStoreId, &AppManager::OnHordexError);
    for (const AppSettings::Switch& entry : AppSettings::Switches()) ReadSwitch(*s_config, entry);
}

// The new value is stored before the event fires, so a listener that reads the state sees the new
// one, and setting the same value again from a listener returns at once.
void AppManager::SetState(Utilities::AppState value) {
    if (value == m_state) return;
    m_state = value;
    StateChanged.Invoke();
}

void AppManager::SetSubsState(Utilities::AppSubsState value) {
    if (value == m_subsState) return;
    m_subsState = value;
    SubsStateChanged.Invoke();
}

void AppManager::SetConsumableState(Utilities::AppConsumableState value) {
    if (value == m_consState) return;
    m_consState = value;
    ConsumableStateChanged.Invoke();
}

// Any kind of connection counts as ONLINE. Repeated checks with the same result raise no event,
// because SetState ignores an equal value.
void AppManager::CheckNetworkState() {
    const bool reachable =
        engine::Application::internetReachability() != engine::Application::NetworkReachability::NotReachable;
    SetState(reachable ? Utilities::AppState::ONLINE : Utilities::AppState::OFFLINE);
}

void AppManager::Start() { StartCoroutine(C_CheckNetworkState()); }

// Mobile systems may end a paused application without a quit notice, so the pause is also a point
// to save.
void AppManager::OnApplicationPause(bool paused) {
    if (paused) SaveConfig();
}

void AppManager::OnApplicationQuit() { SaveConfig(); }

void AppManager::OnHordexError(Zendrix::Hordex::HordexError error) {
    engine::log::Warning(std::string("AppManager: settings store error ") + Zendrix::Hordex::ToString(error));
}

engine::Routine AppManager::C_CheckNetworkState() {
    // The routine belongs to this component, so it ends with it: `this` cannot dangle here.
    for (;;) {
        // The wait comes first, so the first check runs about a second after Start. It counts real
        // time, not game time.
        co_await engine::WaitForSecondsRealtime{1.0f};
        CheckNetworkState();
    }
}

void AppManager::SaveConfig() {
    // Until Initialize has opened the store there is nothing to save, and a pause or quit that
    // early does nothing here.
    if (s_config) s_config->Save();
}

}  // namespace Managers
