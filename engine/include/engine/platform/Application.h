#pragma once
// Application facts: version, platform, data folder, network reachability, opening URLs, and the
// focus, pause and quit state. Process-wide state (the application is one per process); the
// World dispatches the pause, focus and quit notifications to components, this class only holds
// the state. Thread-safe.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Application {
public:
    enum class NetworkReachability {
        NotReachable,
        ReachableViaCarrierDataNetwork,
        ReachableViaLocalAreaNetwork,
    };

    // The build's version, e.g. "1.0.0".
    static std::string version();
    // "Linux".
    static std::string platformName();

    // The folder for player data: set by SetPersistentDataPath (the --data-dir option, tests), or
    // else $XDG_DATA_HOME/hoverfire, or ~/.local/share/hoverfire. Created on first use (a failure
    // is logged and the path still returned). No trailing separator.
    static std::string persistentDataPath();
    static void SetPersistentDataPath(std::string path);

    // A setting, not a probe: default ReachableViaLocalAreaNetwork.
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // Logs the URL at info level and records it; nothing is launched.
    static void OpenURL(std::string_view url);
    static std::vector<std::string> LastOpenedURLs();

    // State holders, defaults focused, not paused, not quitting.
    static bool isFocused();
    static bool isPaused();
    static bool isQuitting();
    static void SetFocused(bool focused);
    static void SetPaused(bool paused);
    static void SetQuitting(bool quitting);

    // Back to every default (tests).
    static void Reset();
};

const char* ToString(Application::NetworkReachability reachability);

}  // namespace engine
