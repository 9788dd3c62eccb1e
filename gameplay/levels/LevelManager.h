#pragma once
// The level being played: picks the level template for the stored level index, creates and sets
// it up, runs the level timer, and turns the level's own completion event into the game-wide
// static LevelCompleted that the game manager answers with the victory or the defeat flow.
//
// Level choice: the ordered names are played once, in order; after them the looped names are
// played in order, over and over (Extensions::ListExtensions::GetLooped). A level is the template
// "LevelPrefabs/<name>", whose root carries a Behaviours::LevelBehaviour.
//
// One result per level: the handler of the level's Completed detaches itself at the first call,
// so the first cause that ends a level decides win or loss and every later completion call (the
// timer repeats its time-out every frame) finds no listener.
//
// Main thread only. The static events are multicast and call their subscribers in the order
// they were added.

#include <string>
#include <string_view>
#include <vector>

#include "core/util/SingletonBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "gameplay/levels/LevelFinishedArgs.h"

namespace engine {
class Light;
class Material;
class Registry;
}  // namespace engine

namespace Behaviours {
class LevelBehaviour;
}

namespace Managers {

class LevelManager : public Utilities::SingletonBehaviour<LevelManager> {
public:
    static constexpr std::string_view SimpleName = "LevelManager";
    static void Reflect(engine::Registry& registry);

    // Raised by LoadLevel after a level has been created and set up.
    inline static engine::Event<> LevelLoaded;
    // Raised once per level when it ends, with its success flag.
    inline static engine::Event<Models::LevelFinishedArgs> LevelCompleted;

    // The scene's main light and sky-dome material; the level root sets them by its vision mode.
    engine::Ref<engine::Light> environmentLight;
    engine::Material* skyDome = nullptr;
    // Names of the ordered levels (played once) and of the looped ones (design-time data).
    std::vector<std::string> levelNameList;
    std::vector<std::string> loopedLevelNameList;
    // Root component of the level now loaded; empty once that level was destroyed.
    engine::Ref<Behaviours::LevelBehaviour> CurrentLevel;
    // Seconds left in the current level, shown on the top bar.
    float Timer = 0.0f;

    // Disposes the live level, creates the level of PlayerData::LastPlayedLevel, sets it up,
    // raises LevelLoaded and starts the timer.
    void LoadLevel();
    // Sends the player's waypoint mover back to the start of its path and destroys the current
    // level's object when it is still alive.
    void DisposeLevel();
    // Handler of the current level's Completed: detaches itself, hides the in-game panel and the
    // top bar's shop button, raises LevelCompleted.
    void CurrentLevelOnCompleted(bool success);
    // Attaches CurrentLevelOnCompleted to the current level again.
    void ResumeLevel();
    // The localized word for "Level", a blank and LEVEL ("Level 12").
    static std::string GetlevelText(int level);

    // The level name for a 0-based level index by the ordered-then-looped rule; empty when the
    // ordered list is empty.
    std::string LevelNameFor(int levelIndex) const;

    void Update() override;

private:
    void ShowPlayPanels(bool shown);
};

}  // namespace Managers
