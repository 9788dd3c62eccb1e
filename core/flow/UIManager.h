#pragma once
// The game scene's screen manager: builds the game scene's screen registry and the top bar,
// offers one opener per popup (each prepares the popup's model, stores a one-shot close callback
// in it and opens it), runs the full-screen fade cover, shows and hides the level map, and keeps
// the set of active popups from which the game manager's pause flag is set. It also holds scene
// objects that gameplay switches: the crosshair, the in-game panel, the skip button and a few
// overlays.
//
// Popups. The game's popup kinds are the shop, defeat, victory, loot box, settings, rank-up,
// rating, daily reward, offer and showroom screens, or a type derived from one (IsPopup lists
// those this game has built).
// Their activations are listed by exact type (each type once): the pause flag is true from the
// first popup's activation until the last one's deactivation, and every activation of another
// screen re-asserts it while popups remain. Opening a popup closes the one in front without its
// close callback (unless openOnTop is set). When the one in front is still opening, the
// framework would drop that close; the manager carries it out once the opening has ended, so no
// popup is left open behind the new one and the game is never left paused.
//
// Delayed openers wait in real time through DelayedInvoke; the ones registered as pending can
// all be cancelled with CancelPendingOpens (the retry does), so no stale popup opens over a new
// attempt.
//
// Fades tween the cover's alpha in real time (so they run while the game is paused). A fade
// asked for in the state the cover is already in does nothing and reports nothing.
//
// Main thread only.

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/ui/ViewModel.h"
#include "core/util/SingletonBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {
class Registry;
}

namespace Views {
class MapView;
}

namespace Managers {

class UIManager : public Utilities::SingletonBehaviour<UIManager> {
public:
    static constexpr std::string_view SimpleName = "UIManager";
    static void Reflect(engine::Registry& registry);

    using Callback = std::function<void()>;
    // Days of the daily-reward calendar.
    static constexpr int kDailyRewardDays = 7;

    // Design-time scene objects.
    engine::Ref<engine::ui::CanvasGroup> _fade;
    engine::Ref<Views::MapView> _mapView;
    engine::Ref<engine::ui::RectTransform> InGamePanel;
    engine::Ref<engine::GameObject> crossHair;
    engine::Ref<engine::GameObject> tapToPlay;
    engine::Ref<engine::ui::Image> crossHairTarget;
    engine::Ref<engine::GameObject> zoomCrossHairUI;
    engine::Ref<engine::ui::Button> skipButton;
    engine::Ref<engine::ui::Image> bloodDisplay;

    // The popup now in front, or none.
    engine::Ref<Kalmora::Core::ViewModel<>> currentViewModel;
    // The popup kinds now active, each exact type once.
    std::vector<std::type_index> activePopups;
    // While true, an opening popup does not replace currentViewModel.
    bool openOnTop = false;

    // Builds the game scene's screen registry.
    void InitializeUi();
    bool AnyPopupActive() const { return !activePopups.empty(); }
    // Whether VM is one of the popup kinds (or derives from one).
    static bool IsPopup(const Kalmora::Core::ViewModel<>& vm);

    // The cover to alpha 1 (FadeIn) or 0 (FadeOut) over DURATION seconds after DELAY, in real
    // time; ONSTART when the tween starts, ONCOMPLETE when it ends (FadeOut hides the cover
    // first). Nothing at all when the cover is already there.
    void FadeIn(Callback onStart, Callback onComplete, float duration, float delay = 0.0f);
    void FadeOut(Callback onStart, Callback onComplete, float duration, float delay = 0.0f);

    // Seconds of real time between a level's end and its result popup.
    static constexpr float kVictoryDelay = 5.0f;
    static constexpr float kDelayedVictoryDelay = 7.0f;
    static constexpr float kDefeatDelay = 3.85f;

    // Pays the level (the victory popup's model) and opens the victory popup 5 s later, 7 s when
    // IMMEDIATE is set (a victory shown by the kill cam first). ONPOPUPCLOSED runs when the player
    // continues, while the popup is still open.
    void ShowVictoryPopup(Callback onPopupClosed, bool immediate);
    // The league loses its defeat XP and the defeat popup opens 3.85 s later, whatever IMMEDIATE
    // says. ONPOPUPCLOSED runs when the popup's retry, countdown or continue asks for the restart.
    void ShowDefeatPopup(Callback onPopupClosed, bool immediate);
    // The level map for the stored level; ONCONTINUECLICKED is its continue.
    void ShowMap(Callback onContinueClicked);
    void HideMap();

    // Popup openers: each stores its one-shot close callback in the popup's model and opens it.
    // A popup this scene does not have runs the callback at once (with a warning), so a chain
    // that waits for it goes on.
    void ShowRateUsPopup(Callback onPopupClosed);
    // The offer popup with its current offer.
    void ShowOfferPopup(Callback onPopupClosed);
    // The piggy-bank offer for the target VALUE ("1500" sells "1500_money_box"). Without such an
    // offer in the catalogue the popup does not open and ONPOPUPCLOSED runs at once.
    void MoneyOfferShow(const std::string& value, Callback onPopupClosed);
    // The shop; ONCLOSED runs once it has closed. The cameras of the player are switched off
    // behind it and the banner hidden.
    void ShowShopPopup(Callback onClosed);
    // The shop over the popup in front, which stays open and current; when the shop closes over
    // the victory popup the money indicator shows again.
    void ShowShopOnTop();
    void ShowLeaderBoard(Callback onPopupClosed);
    void ShowTargetPopup(Callback onPopupClosed);
    // The missions; the callback is not used.
    void MissionPopupOpen(Callback onPopupClosed = {});
    // Opens the daily reward while days of the calendar are left, else closes it through its
    // model. The callback is not used.
    void DailyRewardPopupOpen(Callback onPopupClosed = {});

    // Waits DELAY seconds of real time, then runs CALLBACK if any.
    engine::RoutineHandle DelayedInvoke(float delay, Callback callback);
    // DelayedInvoke for a popup opener that a retry must be able to call off.
    void DelayedOpen(float delay, Callback open);
    // Stops every DelayedOpen still waiting out its delay.
    void CancelPendingOpens();
    bool HasPendingOpen() const;

    // Closes VM with CALLBACK as soon as it can take the request: at once when it is open, once
    // its transition has ended when it is opening; a screen that is not active just runs
    // CALLBACK. The callback runs once.
    void CloseWhenAble(Kalmora::Core::ViewModel<>& vm, Callback callback = {});
    // VM is opening, open or closing (between its activation and its deactivation).
    bool IsActive(const Kalmora::Core::ViewModel<>& vm) const;

    void OnViewModelActivated(Kalmora::Core::ViewModel<>& vm);
    void OnViewModelDeactivated(Kalmora::Core::ViewModel<>& vm);

protected:
    void Awake() override;
    // Removes the screen-activation hooks; does not mark the kind as shut down.
    void OnDestroy() override;

private:
    engine::Routine DelayedRoutine(float delay, Callback callback);
    engine::Routine CloseWhenAbleRoutine(engine::Ref<Kalmora::Core::ViewModel<>> vm, Callback callback);
    void Fade(float target, Callback onStart, Callback onComplete, float duration, float delay);

    // Every screen between its activation and its deactivation (popups or not).
    std::vector<engine::Ref<Kalmora::Core::ViewModel<>>> activeScreens_;
    std::vector<engine::RoutineHandle> pendingOpens_;
};

}  // namespace Managers
