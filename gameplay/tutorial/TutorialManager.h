#pragma once
// Keeps one tutorial overlay template per level index and shows it on a tutorial level: the
// player controller asks for it at every cover arrival (OnLevelLoadedTutorial), and the overlay
// goes when its cover's group is cleared or the level is retried.
//
// A level index without an entry shows nothing, even on a level marked as a tutorial level. Only
// one overlay is shown at a time: a new one replaces the one still on screen, so hints never stack.

#include <map>
#include <string_view>

#include "core/util/SingletonBehaviour.h"
#include "engine/data/Template.h"

namespace engine {
class Registry;
}

namespace Managers {

class TutorialManager : public Utilities::SingletonBehaviour<TutorialManager> {
public:
    static constexpr std::string_view SimpleName = "TutorialManager";
    static void Reflect(engine::Registry& registry);

    // Level index (the value of LastPlayedLevel) to its overlay template.
    std::map<int, engine::TemplateRef> tutorials;

    // Creates the overlay of the level played now under the in-game panel and initializes it.
    void OnLevelLoadedTutorial();
    // Shows the overlay whenever a level is loaded, too.
    void Initialize();
    // Stops that again; the overlay's Dispose calls it.
    void NotInitialize();
};

}  // namespace Managers
