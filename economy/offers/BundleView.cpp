/*
 * Registers the popup view's scene references on top of the animated view's; the buttons list is
 * left out because the view model fills it at run time.
 */
#include "economy/offers/BundleView.h"

#include "engine/data/Registry.h"
#include "engine/ui/Selectable.h"

namespace Views {

void BundleView::Reflect(engine::Registry& registry) {
    registry.Component<BundleView>("Views.BundleView")
        .Base<Kalmora::Views::AnimatedView>()
        .Field("popupContentRoot", &BundleView::popupContentRoot)
        .Field("closeButton", &BundleView::closeButton)
        .Field("elementsRoot", &BundleView::elementsRoot)
        .Field("otherElementsRoot", &BundleView::otherElementsRoot);
}

}  // namespace Views
