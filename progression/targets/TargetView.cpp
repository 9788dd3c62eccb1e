/*
 * Registers the view's authored widgets and templates by name; targetList and lockElements are
 * left out because TargetViewModel fills them at run time.
 */
#include "progression/targets/TargetView.h"

#include "engine/data/Registry.h"

namespace Views {

void TargetView::Reflect(engine::Registry& registry) {
    registry.Component<TargetView>("Views.TargetView")
        .Base<Kalmora::Views::AnimatedView>()
        .Field("closeButton", &TargetView::closeButton)
        .Field("targetElement", &TargetView::targetElement)
        .Field("fakeElement", &TargetView::fakeElement)
        .Field("unlockElement", &TargetView::unlockElement)
        .Field("itemsRoot", &TargetView::itemsRoot);
}

}  // namespace Views
