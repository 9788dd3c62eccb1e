/*
 * Holds references to the popup's widgets and hands them out as raw pointers, with no behaviour of
 * its own beyond registering its fields. The view-model drives the widgets through these getters.
 */
#pragma once
// The victory popup's widgets: the earnings texts, the piggy bank's fill and numbers, the
// multiply (rewarded video) and continue buttons and the piggy-bank hint.

#include <string>

#include "core/ui/AnimatedView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"

namespace engine {
class Registry;
}

namespace Views {

// A widget may be left unassigned, so callers test a getter's result before using it; the
// view-model then skips the part of the popup that widget would show.
class VictoryView : public Kalmora::Views::AnimatedView {
public:
    static void Reflect(engine::Registry& registry);

    engine::Ref<engine::ui::Label> earnedMoneyIndicator;
    engine::Ref<engine::ui::Label> moneyBoxIndicator;
    // The getter is spelled TargetMoneyBoxIndicator, while this member keeps the spelling under
    // which Reflect registers it.
    engine::Ref<engine::ui::Label> targetmMneyBoxIndicator;
    engine::Ref<engine::ui::Label> currentMoneyBoxIndicator;
    engine::Ref<engine::ui::Label> headMoneyIndicator;
    engine::Ref<engine::ui::Label> exMoneyIndicator;
    engine::Ref<engine::ui::Label> completeIndicator;
    engine::Ref<engine::ui::Label> bestDistance;
    engine::Ref<engine::ui::Label> totalDeadCount;
    // The piggy bank's fill (a filled image).
    engine::Ref<engine::ui::Image> piggyLoading;
    // Scaled by the offer's pulse in place of the button itself; a tween running on it is also how
    // the view-model tells that the pulse is on.
    engine::Ref<engine::Transform> multiplyRewardAdButtonContainer;
    engine::Ref<engine::ui::Button> multiplyRewardAdButton;
    engine::Ref<engine::ui::Button> continueButton;
    engine::Ref<engine::ui::Button> tutorialGotItButton;
    // Shown at binding when the last played level is 5 and hidden otherwise; the got-it button
    // hides it.
    engine::Ref<engine::GameObject> piggyTutorial;

    // The getters pass on the reference's pointer without any check or ownership.
    engine::ui::Label* EarnedMoneyIndicator() const { return earnedMoneyIndicator.get(); }
    engine::ui::Label* MoneyBoxIndicator() const { return moneyBoxIndicator.get(); }
    engine::ui::Label* TargetMoneyBoxIndicator() const { return targetmMneyBoxIndicator.get(); }
    engine::ui::Label* CurrentMoneyBoxIndicator() const { return currentMoneyBoxIndicator.get(); }
    engine::ui::Label* HeadMoneyIndicator() const { return headMoneyIndicator.get(); }
    engine::ui::Label* ExMoneyIndicator() const { return exMoneyIndicator.get(); }
    engine::ui::Label* CompleteIndicator() const { return completeIndicator.get(); }
    engine::ui::Label* BestDistance() const { return bestDistance.get(); }
    engine::ui::Label* TotalDeadCount() const { return totalDeadCount.get(); }
    engine::ui::Image* PiggyLoading() const { return piggyLoading.get(); }
    engine::Transform* MultiplyRewardAdButtonContainer() const { return multiplyRewardAdButtonContainer.get(); }
    engine::ui::Button* MultiplyRewardAdButton() const { return multiplyRewardAdButton.get(); }
    engine::ui::Button* ContinueButton() const { return continueButton.get(); }
    engine::ui::Button* TutorialGotItButton() const { return tutorialGotItButton.get(); }
    engine::GameObject* PiggyTutorial() const { return piggyTutorial.get(); }
};

}  // namespace Views
