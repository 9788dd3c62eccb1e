#pragma once
// Scene names and ids of the application. The splash scene "Init" runs start-up; the scene
// "Game" holds everything else and is never left once opened.

#include <array>
#include <string>
#include <string_view>

namespace ProjectConstants {

enum class Scenes {
    Init = 0,
    Game = 1,
    END = 2,
};

struct SceneIDs {
    static constexpr int Init = 0;
    static constexpr int Game = 1;
};

class SceneNames {
public:
    static constexpr std::string_view INVALID_SCENE = "InvalidScene";

    // {"Init", "Game"}, indexed by scene id.
    static const std::array<std::string, 2>& ScenesNameArray();
    // The scene's name for 0 and 1; "InvalidScene" for any other number.
    static std::string GetSceneName(int scene);
};

class ExtentionHelpers {
public:
    // GetSceneName of the scene's number (END gives "InvalidScene").
    static std::string GetName(Scenes scene);
};

}  // namespace ProjectConstants
