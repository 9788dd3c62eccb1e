/*
 * Registers the view on top of its animated base and exposes both button references to the
 * registry under their field names.
 */
#include "core/startup/ForceOfferUpdateView.h"

#include "engine/data/Registry.h"

namespace Views {

void ForceOfferUpdateView::Reflect(engine::Registry& registry) {
    registry.Component<ForceOfferUpdateView>("Views.ForceOfferUpdateView")
        .Base<Kalmora::Views::AnimatedView>()
        .Field("updateButton", &ForceOfferUpdateView::updateButton)
        .Field("closeButton", &ForceOfferUpdateView::closeButton);
}

}  // namespace Views
