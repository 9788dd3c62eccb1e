#pragma once
// The splash scene's start-up: fills the loading bar, prepares the splash screens and the
// application state, runs the three start-up steps strictly one after another, and opens the
// game scene once they are done and the splash has shown long enough.
//
// Two routines run side by side from the first frame, interleaving only at their waits:
//   steps       (0) game configuration: the ad-and-analytics object (zelPrefab), kept across
//               scenes, and the ad manager; (1) user data: analytics, attribution and the consent
//               check (awaited: the popup's answer when the player must give one), the local
//               notifications, at most 7 s for the ad facade's start-up loads, then the
//               notifications' schedule; (2) store data: the in-app store starts, not
//               awaited. Each step is polled every 0.01 s of game time until its flag is set, so
//               a step that ends in a callback holds the next one back until it has run.
//   enter game  counts the splash time (the sum of frame times, one frame per 0.01 s pass).
//               Once all three flags are set: when a newer version is published the update
//               popup opens (its close, when not forced, opens the game at once); otherwise,
//               once the splash time reaches loadingTime and the app-open phase has ended
//               (its launch window passed, with an ad or without), the game scene opens. It opens
//               exactly once per process. A published or own version that does not parse
//               counts as not newer (one warning line), so a bad setting never holds the game.
// On the first run the first-start date is recorded at the moment the game scene is asked for.
//
// Main thread only.

#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/Template.h"
#include "engine/ui/Slider.h"

namespace engine {
class Registry;
}

namespace Utilities {

class AppInitializer : public engine::Component {
public:
    enum class InitializeState {
        GameConfigs = 0,
        UserData = 1,
        GameStoreData = 2,
    };

    static void Reflect(engine::Registry& registry);

    static constexpr int NUM_INITIALIZE_STEP = 3;

    // The object carrying the ad, analytics and attribution components; instantiated in step 0
    // and kept across scene changes.
    engine::TemplateRef zelPrefab;
    // The splash loading bar; filled to 100 over 11 s of game time.
    engine::Ref<engine::ui::Slider> loading;
    // Minimum splash time, seconds, before the game scene may open.
    float loadingTime = 7.0f;
    // Splash time counted by the enter-game routine, seconds.
    float timer = 0.0f;
    // One done flag per step, indexed by InitializeState.
    std::array<bool, NUM_INITIALIZE_STEP> gamestepInitialized{};

    bool StepDone(InitializeState step) const { return gamestepInitialized[static_cast<std::size_t>(step)]; }
    // True once the game scene has been asked for.
    bool gameOpened() const { return !shouldWait_; }

    // Step 1's completion: true sets the UserData flag, false sets nothing.
    void OnUserDataInitialized(bool success);

protected:
    void Start() override;

private:
    void InitializeGame();
    engine::Routine C_InitializeGameSteps();
    engine::Routine C_InitializeGameConfig();
    engine::Routine C_InitializeUserData();
    engine::Routine C_InitializeStoreData();
    engine::Routine C_EnterGameWhenReady();
    // The open-game action: ends the enter-game routine, asks for the game scene, and on the
    // first run records the first-start date.
    void OpenGame();
    void SetStep(InitializeState step) { gamestepInitialized[static_cast<std::size_t>(step)] = true; }
    bool AllStepsDone() const;

    bool shouldWait_ = true;
};

}  // namespace Utilities
