#pragma once
// The level map shown between two levels: one page of level pins at a time, built from the
// authored pin slots (trailPoints, keys 0 to N - 1) that every page reuses, plus a loop-back pin
// at the start of every page after the first that stands for the last level of the page before.
//
// For the next level's index L (0-based, shown as number L + 1) the page is L / N, its levels
// N x page to N x (page + 1) - 1. A level below L is passed. After Initialize the map lights the
// trail dots toward the next pin one by one over 1 s, highlights it, and then shows Continue (the
// next level), the shop and the one-off diamond reward; the leaderboard, daily reward, missions
// and target list open from its buttons.
//
// A plain scene component, not a framework screen: the screen manager shows it after each victory
// (activating it, then Initialize) and hides it. Enabling it (also when the shop closes) adds the
// button listeners, the level caption, the hints and the badges; disabling removes the listeners.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/ui/OnOffIndicator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "progression/map/LevelPinView.h"

namespace engine {
class Registry;
}

namespace Views {

class MapView : public engine::Component {
public:
    // One pin slot: where to scroll to show it, its highlight ring, the pin, and the trail dots
    // that lead to it.
    struct PinTrail {
        float scroll = 0.0f;
        engine::Ref<engine::GameObject> highlight;
        engine::Ref<LevelPinView> pinView;
        std::vector<engine::Ref<Elements::OnOffIndicator>> indicators;
    };

    static void Reflect(engine::Registry& registry);

    // The page index, the first level index of the page and the end (exclusive) for level index
    // LEVEL and SLOTS pin slots; all 0 when there are no slots.
    struct Page {
        int index = 0;
        int minLevel = 0;
        int maxLevel = 0;
    };
    static Page PageOf(int level, int slots);

    engine::Ref<engine::ui::Button> shopButton;
    engine::Ref<engine::ui::Button> continueButton;
    engine::Ref<engine::ui::Button> noAdsButton;
    engine::Ref<engine::ui::Button> dailyRewardButton;
    engine::Ref<engine::ui::Button> MissionButton;
    engine::Ref<engine::ui::Button> GetRewardButton;
    engine::Ref<engine::ui::Button> leaderBoardButton;
    engine::Ref<engine::ui::ScrollRect> mapScrollRect;
    std::map<int, PinTrail> trailPoints;
    PinTrail loopBackPinTrail;
    // Current-mission picture when no mission box is pending (sprite asset name).
    std::string defaultMissionImg;
    // The current-mission picture; its button opens the target list.
    engine::Ref<engine::ui::Image> currentMission;
    engine::Ref<engine::ui::Label> currentMissionText;
    engine::Ref<engine::ui::Label> currentLevelText;
    engine::Ref<engine::GameObject> leaderNotificationObje;
    engine::Ref<engine::GameObject> DailyNotificationObje;
    engine::Ref<engine::GameObject> MissionNotificationObje;
    // Set when the shop was opened from the map; the shop's close shows the map again and clears it.
    bool showShop = false;
    engine::Ref<engine::GameObject> missionTutorialPanel;
    engine::Ref<engine::GameObject> shopTutorialPanel;
    // What Continue runs: the game manager's next-level step.
    std::function<void()> continueCallback;
    int levelRangeFactor = 0;
    int playedLevel = 0;
    int minLevel = 0;
    int maxLevel = 0;

    // The scroll view's vertical normalized position.
    float Scroll() const;
    void set_Scroll(float value);

    // Builds the page for LASTPLAYEDLEVEL (the level to play next) and starts the next-level
    // animation. ONCONTINUECLICKED runs when the player presses Continue.
    void Initialize(int lastPlayedLevel, std::function<void()> onContinueClicked);
    // The missions badge: shown when any mission counter has reached its target.
    void IsMissionReward();
    // Switches PIN's highlight on or off, with or without animation.
    void SetHighlightState(const PinTrail& pin, bool highlighted, bool animated);
    // Diamonds of the map's rewarded video.
    static constexpr int GetRewardDiamonds = 10;
    // The map video's answers: success pays 10 diamonds once per map showing and hides the
    // button; failure shows the button again unless the reward was paid.
    void GetRewardSucceeded();
    void GetRewardFailed();
    // Hides Continue, the shop and the reward button, then lights the dots toward the next pin.
    void AnimateToNextLevel();

    void OnEnable() override;
    void OnDisable() override;

private:
    void AddListeners();
    void RemoveListeners();
    void ShowHints(int level);
    void StartNoAdsPulse();
    void BuildPin(int level, int lastPlayed, const PinTrail& slot, bool& missionPictureSet);
    void PrepareLoopBackPin(int lastPlayed);
    engine::Routine NextLevelRoutine(int targetSlot, bool loopBackOff);
    // Pulses the current-mission picture while PIN's mission box is shown and not collected.
    void PulseCurrentMission(const PinTrail& pin);
    void ShowButtonsAfterAnimation();
    // Continue and the shop shown at full size when the animation left either hidden or at 0.
    void FixButtons();
    void OnContinueClicked();
    void OnLeaderBoardClicked();
    void OnDailyRewardClicked();
    void OnGetRewardClicked();
    void OnMissionClicked();
    void OnShopClicked();
    void OnCurrentMissionClicked();
    void OnNoAdsClicked();

    engine::RoutineHandle animation_;
    bool listening_ = false;
    // The map video's diamonds were paid in this showing.
    bool rewardTaken_ = false;
};

}  // namespace Views
