/*
 * Translates scene ids to names through one table in which the position is the id: 0 gives "Init",
 * 1 gives "Game".
 */
#include "core/startup/ProjectConstants.h"

namespace ProjectConstants {

const std::array<std::string, 2>& SceneNames::ScenesNameArray() {
    static const std::array<std::string, 2> names{"Init", "Game"};
    return names;
}

std::string SceneNames::GetSceneName(int scene) {
    const auto& names = ScenesNameArray();
    // Negative ids are caught before the cast to size_t, which would turn them into huge indexes.
    if (scene < 0 || scene >= static_cast<int>(names.size())) return std::string(INVALID_SCENE);
    return names[static_cast<std::size_t>(scene)];
}

std::string ExtentionHelpers::GetName(Scenes scene) { return SceneNames::GetSceneName(static_cast<int>(scene)); }

}  // namespace ProjectConstants
