/*
 * Registers the popup's widget references under string names, on top of those of AnimatedView. The
 * names are separate from the members, so renaming a member leaves them unchanged.
 */
#include "progression/results/DefeatView.h"

#include "engine/data/Registry.h"

namespace Views {

void DefeatView::Reflect(engine::Registry& registry) {
    registry.Component<DefeatView>("Views.DefeatView")
        .Base<Kalmora::Views::AnimatedView>()
        .Field("heartIndicator", &DefeatView::heartIndicator)
        .Field("continueAdButton", &DefeatView::continueAdButton)
        .Field("retryButton", &DefeatView::retryButton)
        .Field("healthText", &DefeatView::healthText)
        .Field("bulletText", &DefeatView::bulletText);
}

}  // namespace Views
