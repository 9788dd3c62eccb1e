/*
 * Switches the dot's highlight object, skipping an unset reference.
 */
#include "core/ui/PageIndicatorElement.h"

namespace Elements {

void PageIndicatorElement::SetState(bool state) {
    if (engine::GameObject* go = indicator.get()) go->SetActive(state);
}

}  // namespace Elements
