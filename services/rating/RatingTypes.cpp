/*
 * Registers the rating popup's view, its view model and the review controller in one call;
 * RateUsModel is a plain class and takes no part.
 */
#include "services/rating/RatingTypes.h"

#include "engine/data/Registry.h"
#include "services/rating/RateUsReviewController.h"
#include "services/rating/RateUsView.h"
#include "services/rating/RateUsViewModel.h"

namespace Registration {

void RegisterRatingTypes(engine::Registry& registry) {
    Views::RateUsView::Reflect(registry);
    ViewModels::RateUsViewModel::Reflect(registry);
    Controller::RateUsReviewController::Reflect(registry);
}

}  // namespace Registration
