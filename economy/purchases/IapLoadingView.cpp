/*
 * Registers the purchase overlay's view as a component based on AnimatedView, adding no behaviour.
 */
#include "economy/purchases/IapLoadingView.h"

#include "engine/data/Registry.h"

namespace Views {

void IapLoadingView::Reflect(engine::Registry& registry) {
    registry.Component<IapLoadingView>("Views.IapLoadingView").Base<Kalmora::Views::AnimatedView>();
}

}  // namespace Views
