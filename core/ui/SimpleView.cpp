/*
 * Switches the content object on or off and reports completion before returning, even when
 * contentRoot is unset or destroyed and nothing was switched.
 */
#include "core/ui/SimpleView.h"

#include <utility>

namespace Kalmora::Views {

void SimpleView::Open(std::function<void()> onComplete) {
    ToggleImmediate(true);
    if (onComplete) onComplete();
}

void SimpleView::Close(std::function<void()> onComplete) {
    ToggleImmediate(false);
    if (onComplete) onComplete();
}

void SimpleView::ToggleImmediate(bool state) {
    if (engine::GameObject* content = contentRoot.get()) content->SetActive(state);
}

}  // namespace Kalmora::Views
