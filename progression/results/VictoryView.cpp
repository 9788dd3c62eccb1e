/*
 * Tells the engine registry about the victory view: its type name, its base class and its widget
 * fields, each paired with a string name.
 */
#include "progression/results/VictoryView.h"

#include "engine/data/Registry.h"

namespace Views {

void VictoryView::Reflect(engine::Registry& registry) {
    // The strings are separate from the member names, so renaming a member leaves its registered
    // name as it was. The spelling "targetmMneyBoxIndicator" is the same in both places, and
    // correcting only the string would change the name the registry knows the field by.
    registry.Component<VictoryView>("Views.VictoryView")
        .Base<Kalmora::Views::AnimatedView>()
        .Field("earnedMoneyIndicator", &VictoryView::earnedMoneyIndicator)
        .Field("moneyBoxIndicator", &VictoryView::moneyBoxIndicator)
        .Field("targetmMneyBoxIndicator", &VictoryView::targetmMneyBoxIndicator)
        .Field("currentMoneyBoxIndicator", &VictoryView::currentMoneyBoxIndicator)
        .Field("headMoneyIndicator", &VictoryView::headMoneyIndicator)
        .Field("exMoneyIndicator", &VictoryView::exMoneyIndicator)
        .Field("completeIndicator", &VictoryView::completeIndicator)
        .Field("bestDistance", &VictoryView::bestDistance)
        .Field("totalDeadCount", &VictoryView::totalDeadCount)
        .Field("piggyLoading", &VictoryView::piggyLoading)
        .Field("multiplyRewardAdButtonContainer", &VictoryView::multiplyRewardAdButtonContainer)
        .Field("multiplyRewardAdButton", &VictoryView::multiplyRewardAdButton)
        .Field("continueButton", &VictoryView::continueButton)
        .Field("tutorialGotItButton", &VictoryView::tutorialGotItButton)
        .Field("piggyTutorial", &VictoryView::piggyTutorial);
}

}  // namespace Views
