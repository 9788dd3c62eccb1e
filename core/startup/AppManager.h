#pragma once
// The application-state singleton. It lives from start-up to the end of the process (its object
// survives scene loads), loads the switches of Utilities::AppSettings from the encrypted settings
// store "AppSettings", saves that store when the application goes to the background or quits,
// and tracks three small states that the ad and purchase code consult: the network state, the
// subscription state and the consumable (no-ads) state.
//
// Created by the first AppManager::Instance() read (MonoSingleton.h), which start-up makes
// before it calls Initialize. From its first frame a routine it owns checks the network every
// second of real time, so the check goes on while a popup holds the time scale at 0.
//
// Main thread only.

#include <memory>
#include <string_view>

#include "core/startup/AppConsumableState.h"
#include "core/startup/AppState.h"
#include "core/startup/AppSubsState.h"
#include "core/store/Hordex.h"
#include "core/store/HordexError.h"
#include "core/util/MonoSingleton.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace Managers {

class AppManager : public Utilities::MonoSingleton<AppManager> {
public:
    static constexpr std::string_view SimpleName = "AppManager";

    // Keys of the cross-promotion texts a remote source would supply: the campaign list, the
    // current campaign's name, and the map-scroll flag. Nothing in the game fetches them.
    static constexpr std::string_view Xpromo = "ZVX301_xpromo";
    static constexpr std::string_view CurrentXpromo = "ZVX301_current_campaign";
    static constexpr std::string_view ScrollKey = "ZVX301_scroll";
    // When true the level map scrolls vertically. Nothing sets it, so it stays false.
    inline static bool Canscroll = false;

    // Raised after the matching state changed (never when a setter is given the stored value);
    // a handler reading the state sees the new value.
    engine::Event<> StateChanged;
    engine::Event<> SubsStateChanged;
    engine::Event<> ConsumableStateChanged;

    // Opens the file store "AppSettings" ("AppSettings.hordex" in the persistent data folder)
    // into Config() and fills every switch of Utilities::AppSettings, in the order of
    // AppSettings::Switches(), from the key of the same name. A missing file gives an empty
    // store; an unreadable one is reported to OnHordexError and gives an empty store. An absent
    // key leaves the switch at its built-in default, and so does a key holding a value of
    // another type (logged as a warning naming the key), so a bad store never stops start-up.
    // Called once, by start-up, after Zendrix::Hordex::Encryptor::LoadPassPhrase (without the
    // phrase a saved file reads as corrupted and saves write nothing); a second call opens the
    // file again and replaces Config().
    void Initialize();

    // ONLINE at construction; the poll and tests set it.
    Utilities::AppState State() const { return m_state; }
    void SetState(Utilities::AppState value);
    // EXPIRED at construction; nothing in the game sets it.
    Utilities::AppSubsState SubsState() const { return m_subsState; }
    void SetSubsState(Utilities::AppSubsState value);
    // NONE at construction; the no-ads grant sets REMOVEADS.
    Utilities::AppConsumableState ConsumableState() const { return m_consState; }
    void SetConsumableState(Utilities::AppConsumableState value);

    // ONLINE when the platform reports any kind of internet reachability, else OFFLINE, stored
    // through SetState (so StateChanged is raised only on a change).
    void CheckNetworkState();

    // The settings store opened by Initialize; null before it.
    static Zendrix::Hordex::Hordex* Config() { return s_config.get(); }

protected:
    // Starts the network poll.
    void Start() override;
    // Saves Config() when the application goes to the background (not when it comes back).
    void OnApplicationPause(bool paused) override;
    // Saves Config().
    void OnApplicationQuit() override;

private:
    // The store's error listener: logs the error's name, nothing else.
    static void OnHordexError(Zendrix::Hordex::HordexError error);
    // Waits 1 s of real time, checks the network, and again, for the life of the manager.
    engine::Routine C_CheckNetworkState();
    // Saves Config() when Initialize has opened it; failures reach OnHordexError.
    static void SaveConfig();

    Utilities::AppState m_state = Utilities::AppState::ONLINE;
    Utilities::AppSubsState m_subsState = Utilities::AppSubsState::EXPIRED;
    Utilities::AppConsumableState m_consState = Utilities::AppConsumableState::NONE;

    // Static like the switches it fills: the store outlives any one instance of the manager.
    inline static std::unique_ptr<Zendrix::Hordex::Hordex> s_config;
};

}  // namespace Managers
