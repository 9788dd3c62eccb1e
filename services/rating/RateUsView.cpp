/*
 * Registers the popup's button, labels and star list under string names, on top of the
 * AnimatedView base, so the registry can reach these fields.
 */
#include "services/rating/RateUsView.h"

#include "engine/data/Registry.h"

namespace Views {

void RateUsView::Reflect(engine::Registry& registry) {
    registry.Component<RateUsView>("Views.RateUsView")
        .Base<Kalmora::Views::AnimatedView>()
        .Field("_closeButton", &RateUsView::_closeButton)
        .Field("_beforeEvaluationText", &RateUsView::_beforeEvaluationText)
        .Field("_afterEvaluationText", &RateUsView::_afterEvaluationText)
        .Field("_stars", &RateUsView::_stars);
}

}  // namespace Views
