// hoverfire: the game in a window, or headless on the step driver.
//
//   hoverfire                        a 1280x720 resizable window; the mouse is the finger and
//                                    Escape opens the settings popup
//   hoverfire --headless --frames N  the same game without a window, as fast as the machine goes
//
// Exit codes: 0 success, 2 bad arguments, 1 an error was logged during a headless run (or the
// game could not start).

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/PlayerData.h"
#include "core/startup/CommandLine.h"
#include "core/startup/GameBootstrap.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Preferences.h"
#include "engine/window/VirtualDisplay.h"
#include "engine/window/Window.h"
#include "gameplay/levels/LevelManager.h"
#include "sdk/SimulationSettings.h"

namespace {

// Set by SIGINT or SIGTERM: the run ends after the current frame, with its summary and the
// stores saved. A signal handler can only reach a flag of this kind.
std::atomic<bool> g_stopRequested{false};

void OnStopSignal(int) { g_stopRequested.store(true); }

// Ends the run the way a closing application does: quit hooks save the stores.
void Shutdown(engine::World& world) {
    world.NotifyApplicationQuit();
    engine::PlayerPrefs::Save();
}

// Draws WORLD as it stands into FILE through a hidden window on a private display.
bool WriteHeadlessScreenshot(engine::World& world, const std::string& file) {
    engine::VirtualDisplay display(1280, 720);
    if (!display.available()) {
        engine::log::Error("[hoverfire]: no display for the screenshot: " + display.message());
        return false;
    }
    engine::Window window;
    engine::WindowOptions options;
    options.hidden = true;
    options.vsync = false;
    if (!window.Open(options)) return false;
    return window.RenderToPng(world, file, 0);
}

int RunHeadless(Startup::GameBootstrap& boot, engine::World& world) {
    const auto wallStart = std::chrono::steady_clock::now();
    auto wallSeconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    };
    const auto& options = boot.options();
    int played = 0, won = 0;
    // The level index is read before the game manager's own handler moves it on after a win.
    auto onResult = [&](Models::LevelFinishedArgs args) {
        ++played;
        if (args.success) ++won;
        std::printf("level %d: %s, game time %.2f s, wall time %.3f s\n", Datas::PlayerData::LastPlayedLevel() + 1,
                    args.success ? "won" : "lost", static_cast<double>(world.time().time), wallSeconds());
        std::fflush(stdout);  // a script reading a pipe sees each level as it ends
    };
    const int key = 0;
    engine::Delegate<Models::LevelFinishedArgs> progress(&key, onResult);
    Managers::LevelManager::LevelCompleted.Add(progress);

    long long frames = 0;
    while (!g_stopRequested.load() && (!options.frames || frames < *options.frames)) {
        world.Step();
        ++frames;
    }
    if (!options.screenshot.empty()) WriteHeadlessScreenshot(world, options.screenshot);
    Shutdown(world);
    Managers::LevelManager::LevelCompleted.Remove(progress);
    std::printf("hoverfire: %lld frames, game time %.2f s, wall time %.3f s, %d levels played, %d won, "
                "next level %d, scene %s, %llu errors\n",
                frames, static_cast<double>(world.time().time), wallSeconds(), played, won,
                Datas::PlayerData::LastPlayedLevel() + 1, world.activeSceneName().c_str(),
                static_cast<unsigned long long>(engine::log::ErrorCount()));
    return engine::log::ErrorCount() > 0 ? 1 : 0;
}

int RunWindow(Startup::GameBootstrap& boot, engine::World& world, engine::Window& window) {
    const auto& options = boot.options();
    int code = 0;
    if (options.frames) {
        for (long long i = 0; i < *options.frames && window.PumpEvents() && !g_stopRequested.load(); ++i)
            window.RenderFrame(world);
    } else {
        code = window.Run(world);
    }
    if (!options.screenshot.empty() && !window.Capture().SavePng(options.screenshot)) code = 1;
    Shutdown(world);
    return code;
}

// The window run keeps its log in the data folder, so a player's problem can be read afterwards.
int AddLogFile(const std::string& dataDir) {
    auto file = std::make_shared<std::ofstream>(dataDir + "/hoverfire.log", std::ios::app);
    auto lock = std::make_shared<std::mutex>();
    return engine::log::AddSink([file, lock](engine::LogLevel level, std::string_view line) {
        std::lock_guard<std::mutex> guard(*lock);
        *file << engine::ToString(level) << ": " << line << '\n';
        file->flush();
    });
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = Startup::CommandLine::Parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "hoverfire: %s\n%s\n", error.c_str(), Startup::CommandLine::Usage().c_str());
        return 2;
    }
    // --seed seeds the SDK simulations too, unless a --sim-seed says otherwise.
    std::vector<std::string> simArgs = options->simArgs;
    const bool simSeedGiven = std::any_of(simArgs.begin(), simArgs.end(),
                                          [](const std::string& a) { return a.rfind("--sim-seed=", 0) == 0; });
    if (options->seed && !simSeedGiven) simArgs.insert(simArgs.begin(), "--sim-seed=" + std::to_string(*options->seed));
    const std::vector<std::string_view> simFlags(simArgs.begin(), simArgs.end());
    std::string simUsage;
    if (!sdk::ApplySimulationFlags(simFlags, &simUsage)) {
        std::fprintf(stderr, "hoverfire: %s\n%s\n", simUsage.c_str(), Startup::CommandLine::Usage().c_str());
        return 2;
    }
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    // The window opens before the boot, so the splash lays out for the window's screen.
    engine::Window window;
    bool windowed = false;
    if (!options->headless) {
        engine::WindowOptions windowOptions;
        windowed = window.Open(windowOptions);
        if (!windowed) std::puts("hoverfire: no window could be opened; running headless.");
    }

    engine::World world;
    if (!windowed) world.SetDriver(std::make_unique<engine::StepDriver>(1.0f / 60.0f));
    Startup::GameBootstrap boot(*options);
    if (!boot.Boot(world)) return 1;
    if (!windowed) return RunHeadless(boot, world);
    const int sink = AddLogFile(boot.dataDir());
    const int code = RunWindow(boot, world, window);
    engine::log::RemoveSink(sink);
    return code;
}
