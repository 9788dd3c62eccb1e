#pragma once
// What the program does before the splash scene's first frame, in the order the start-up relies
// on: the data folder (the --data-dir option or the platform default), the player-preferences
// database in it, the settings store's pass phrase (before the splash's AppManager opens the
// store), every game type in the registry, the random seed, the scene loader, and then the scene
// "Init", which runs the rest of the start-up and opens "Game".
//
// The program and the scenario tests boot the same way; the caller owns the world and chooses
// its driver (the window's real-time driver, or the step driver when headless or testing).
// A damaged preferences database is set aside by the store with one error line and a fresh one
// started (player data is never overwritten in place); the settings store does the same through
// AppManager.
//
// Main thread only; one bootstrap at a time (it owns the active preferences store).

#include <memory>
#include <string>

#include "core/startup/CommandLine.h"

namespace engine {
class PreferencesStore;
class World;
}  // namespace engine

namespace Startup {

class GameBootstrap {
public:
    // The preferences database's file name in the data folder.
    static constexpr const char* kPreferencesFile = "preferences.db";

    explicit GameBootstrap(CommandLine options);
    // Puts the in-memory preferences back (the store is closed); the world is the caller's.
    ~GameBootstrap();
    GameBootstrap(const GameBootstrap&) = delete;
    GameBootstrap& operator=(const GameBootstrap&) = delete;

    // Prepares the process and loads "Init" into WORLD at once (WORLD becomes current). False
    // when the scene could not be loaded (the loader has logged why).
    bool Boot(engine::World& world);

    const CommandLine& options() const { return options_; }
    // The data folder in use (after Boot).
    const std::string& dataDir() const { return dataDir_; }

private:
    CommandLine options_;
    std::string dataDir_;
    std::unique_ptr<engine::PreferencesStore> prefs_;
};

}  // namespace Startup
