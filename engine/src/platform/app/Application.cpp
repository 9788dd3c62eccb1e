/*
 * Holds process-wide application facts: the data folder, network reachability, the focus, pause
 * and quit flags, and the URLs passed to OpenURL. They share one AppState behind one mutex;
 * setters store a value and getters return a copy of it. Reachability and the flags are not read
 * from the system but are whatever was last set. The data folder is settled and created on the
 * first persistentDataPath call, and Reset restores the starting values.
 */
#include "engine/platform/Application.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

#ifndef HF_VERSION
#define HF_VERSION "0.0.0"
#endif

namespace engine {
namespace {

// The application is one per process, so its facts are process-wide.
struct AppState {
    // Guards all fields below. It is not recursive, so code holding it must not call another
    // Application method that locks.
    std::mutex mutex;
    std::string dataPath;  // empty: not chosen yet
    bool dataPathReady = false;
    Application::NetworkReachability reachability =
        Application::NetworkReachability::ReachableViaLocalAreaNetwork;
    std::vector<std::string> openedURLs;
    bool focused = true;
    bool paused = false;
    bool quitting = false;
};

AppState& State() {
    // Built on first use, and C++ makes that initialization thread-safe.
    static AppState s;
    return s;
}

std::string DefaultDataPath() {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return files::Combine(xdg, "hoverfire");
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset. The password entry is tried next, then /tmp.
    if (!home || home[0] == '\0') {
        const passwd* pw = ::getpwuid(::getuid());
        home = pw ? pw->pw_dir : nullptr;
    }
    if (!home || home[0] == '\0') home = "/tmp";
    return files::Combine(home, ".local/share/hoverfire");
}

// "/a/b//" becomes "/a/b", while "/" stays as it is because the last character is never removed.
std::string WithoutTrailingSeparator(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

std::string Application::version() { return HF_VERSION; }

std::string Application::platformName() { return "Linux"; }

std::string Application::persistentDataPath() {
    AppState& s = State();
    std::lock_guard lock(s.mutex);
    // An empty path stands for the default, so setting "" goes back to it.
    if (s.dataPath.empty()) s.dataPath = DefaultDataPath();
    if (!s.dataPathReady) {
        // Tried once per chosen path; a failure shows up again at the first file written there.
        s.dataPathReady = true;
        // Runs under the lock, so a second caller gets the path only after the attempt to create
        // the folder is over.
        if (!files::CreateDirectories(s.dataPath))
            log::Error("Application: cannot create the data folder '" + s.dataPath + "'");
    }
    return s.dataPath;
}

void Application::SetPersistentDataPath(std::string path) {
    AppState& s = State();
    std::lock_guard lock(s.mutex);
    s.dataPath = WithoutTrailingSeparator(std::move(path));
    // Creates nothing yet; the next persistentDataPath call makes the new folder.
    s.dataPathReady = false;
}

Application::NetworkReachability Application::internetReachability() {
    std::lock_guard lock(State().mutex);
    return State().reachability;
}

void Application::SetInternetReachability(NetworkReachability reachability) {
    std::lock_guard lock(State().mutex);
    State().reachability = reachability;
}

void Application::OpenURL(std::string_view url) {
    log::Info("Application: open URL " + std::string(url));
    std::lock_guard lock(State().mutex);
    // The URL is only recorded, not launched. The list grows until Reset, since LastOpenedURLs
    // copies it without clearing.
    State().openedURLs.emplace_back(url);
}

std::vector<std::string> Application::LastOpenedURLs() {
    std::lock_guard lock(State().mutex);
    return State().openedURLs;
}

bool Application::isFocused() {
    std::lock_guard lock(State().mutex);
    return State().focused;
}

bool Application::isPaused() {
    std::lock_guard lock(State().mutex);
    return State().paused;
}

bool Application::isQuitting() {
    std::lock_guard lock(State().mutex);
    return State().quitting;
}

void Application::SetFocused(bool focused) {
    std::lock_guard lock(State().mutex);
    State().focused = focused;
}

void Application::SetPaused(bool paused) {
    std::lock_guard lock(State().mutex);
    State().paused = paused;
}

void Application::SetQuitting(bool quitting) {
    std::lock_guard lock(State().mutex);
    State().quitting = quitting;
}

// The mutex cannot be reassigned, so the fields are restored one by one. These values must match
// the initializers in AppState, and a new field needs a line here.
void Application::Reset() {
    AppState& s = State();
    std::lock_guard lock(s.mutex);
    s.dataPath.clear();
    s.dataPathReady = false;
    s.reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    s.openedURLs.clear();
    s.focused = true;
    s.paused = false;
    s.quitting = false;
}

const char* ToString(Application::NetworkReachability reachability) {
    switch (reachability) {
        case Application::NetworkReachability::NotReachable: return "NotReachable";
        case Application::NetworkReachability::ReachableViaCarrierDataNetwork:
            return "ReachableViaCarrierDataNetwork";
        case Application::NetworkReachability::ReachableViaLocalAreaNetwork:
            return "ReachableViaLocalAreaNetwork";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

}  // namespace engine
