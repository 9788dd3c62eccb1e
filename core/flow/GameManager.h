#pragma once
// The game scene's flow owner. When the scene opens it builds the game (the pause subscription,
// the screens, the level handlers) and loads the current level at once; there is no title
// screen. Every end of a level reaches it through the level manager's level-completed event:
// a victory moves the stored level index on at once. A level result is taken once per level;
// a second report of the same level (a timer and a death in one frame) is ignored.
//
// Victory chain: the victory popup opens 5 s after the win (7 s after a kill-cam victory) with
// the level already paid; its continue leads to the rating prompt when it is due (level 3 and
// every 20th, while the player has not rated), then behind a one-second fade to the level map,
// whose continue fades into the next level. A step whose popup or offer does not exist goes on
// to the next one instead of stalling the chain. Defeat chain: the defeat popup opens 3.85 s
// after the loss; its retry, countdown or continue video ends in its close callback, RetryGame.
//
// Retry: the same level again behind a one-second fade. It kills the game's own tweens (screen
// transitions, the fade cover and number counts are spared, so no screen is left half-open) and
// calls off any result popup still waiting out its delay, so no stale popup opens over the new
// attempt. The settings popup's restart retries too, except during a kill-cam shot of its first
// preset that disables touch.
//
// Pause: Paused is the game's pause flag, set by the screen manager while popups are open. In
// the frame of a change sound is muted (or given back the player's setting); one frame later the
// time scale becomes 0 (or 1). A second change within that frame replaces the first, so only the
// last value takes effect. The subscription calls the handler once at once with false, so every
// game scene starts with a resume: sound as the player set it, then time scale 1. One physics
// step after the start the flag is set again from whether a popup is open, which clears a pause
// left over from a screen that was open while the scene started.
//
// The game scene lists the flow section last, so the objects of every other section exist (and
// have woken) when InitializeGame runs at the game manager's creation.
//
// Ad placements: every rewarded video the game manager asks for goes through ShowRewardedVideo
// (one request at a time); interstitials go through ShowInterstitial, which applies the pacing
// (InterstitialPacing): none while the game has never been opened before, and only when one is
// ready, more than 20 s after the last rewarded video reported back, more than 180 s after the
// first start and more than 30 s after the last interstitial.
//
// Main thread only.

#include <functional>
#include <string>
#include <string_view>

#include "core/flow/EndControl.h"
#include "core/util/SingletonBehaviour.h"
#include "core/ui/ViewModel.h"
#include "core/util/Subject.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"

namespace engine {
class Registry;
}

namespace Models {
struct LevelFinishedArgs;
}

namespace Managers {

class GameManager : public Utilities::SingletonBehaviour<GameManager> {
public:
    static constexpr std::string_view SimpleName = "GameManager";
    static void Reflect(engine::Registry& registry);

    static constexpr int kTargetFrameRate = 120;
    // Seconds of wall clock after the first game start before "NextShowIntersDate" falls due.
    static constexpr double kFirstInterstitialDateSeconds = 90.0;
    // The physics step while a level's result plays out (the kill cam may have changed it).
    static constexpr float kResultFixedStep = 0.02f;

    // Design-time.
    Managers::EndControl EndControl = Managers::EndControl::None;
    bool debugMode = false;
    engine::Ref<engine::ui::InputField> levelGoToInput;
    engine::Ref<engine::ui::Button> saveLevelButton;

    // Cleared when the shop is opened from the settings popup and by the victory popup's
    // continue; nothing reads it.
    bool OnLevel = true;

    // The game's pause flag; created false, the object never changes.
    Utilities::Subject<bool> Paused{false};
    // Scratch list of the dead bodies' physics switches, filled and emptied by the pause routine.
    engine::Event<bool> timeScaleAction;

    // Game start, in the order the game relies on (see the header comment); run at creation.
    void InitializeGame();
    // Undoes the subscriptions of InitializeGame.
    void DisposeGame();

    void OnLevelLoaded();
    void OnLevelCompleted(Models::LevelFinishedArgs args);
    void WinGame();
    void DefeatGame();
    // Fades to the level map; the map's continue fades into the next level.
    void TransitionToNextLevel();
    // The same level again, behind a one-second fade.
    void RetryGame();
    // The settings popup's restart.
    void SettingsRestart();
    // The debug level jump: the number typed, minus one (at least 0), becomes the level index;
    // jumping to the first level clears every stored preference. Then the settings restart.
    void DebugSetLevel();

    // Defeats since the game scene started or since the defeat offer was last shown.
    int defeatCount() const { return _defeatCount; }

    // One rewarded video at a time: with one ready and none outstanding the ad facade shows it,
    // and each callback runs when the facade reports back (a watched video reports its success,
    // then its failure). Otherwise ONFAILURE runs at once.
    void ShowRewardedVideo(std::function<void()> onSuccess, std::function<void()> onFailure, std::string tag);
    // An interstitial with TAG, when the pacing allows it.
    void ShowInterstitial(std::string tag);
    // Reads the pacing text into the ad facade's delays.
    void setCapDelay();
    bool rewardedRequestOutstanding() const { return _requestedRewardedVideo; }
    const engine::DateTime& lastInterstitialDate() const { return _lastIntersWatchedDate; }

    // (init, value); init is ignored.
    void OnPauseStateChanged(bool init, bool value);
    // Sets Paused, at the next physics step, to whether a popup is open.
    void RecoverFromFalsePauseAtLevelStart();

protected:
    void Awake() override;
    // Runs DisposeGame; does not mark the kind as shut down.
    void OnDestroy() override;

private:
    engine::Routine PauseRoutine(bool value);
    engine::Routine RecoverFromFalsePause();
    // The victory popup's continue: the due popups, then the loot box or the fade to the map.
    void AfterVictory();
    // Closes the popup in front (VM) and goes on to the next level.
    void CheckAndShowLootBoxPopup(engine::Ref<Kalmora::Core::ViewModel<>> vm);
    // An analytics event without parameters (nothing when analytics has not started).
    static void TrackEvent(const std::string& name);
    // The retry's part behind the opaque cover: the level goes, and comes back as the cover lifts.
    void RetryBehindTheCover();
    // The level of the stored index, with the player and the defeat's continue bonus reset.
    void LoadNextAttempt();

    bool _restart = false;
    int _defeatCount = 0;
    // Set when the level's result arrived; cleared when the next level has loaded.
    bool _levelResultTaken = false;
    engine::RoutineHandle _pauseRoutine;
    engine::RoutineHandle _recoverFromFalsePauseRoutine;
    bool _requestedRewardedVideo = false;
    // When the last rewarded request reported back, and when the last interstitial was shown;
    // the earliest date until then.
    engine::DateTime _lastRewardedWatchedDate = engine::DateTime::MinValue;
    engine::DateTime _lastIntersWatchedDate = engine::DateTime::MinValue;
    bool subscribed_ = false;
};

}  // namespace Managers
