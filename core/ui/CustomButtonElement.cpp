/*
 * Gates taps on the interactable flag and keeps the overlays opposite to it.
 */
#include "core/ui/CustomButtonElement.h"

namespace Elements {

void CustomButtonElement::SetInteractable(bool state) {
    // The overlays change only when the flag does, so their authored state must match the initial
    // interactable value.
    if (state == interactable) return;
    interactable = state;
    for (const engine::Ref<engine::GameObject>& overlay : blackens)
        if (engine::GameObject* go = overlay.get()) go->SetActive(!interactable);
}

void CustomButtonElement::OnPointerClick(engine::ui::PointerEventData& /*eventData*/) { Press(); }

void CustomButtonElement::Press() {
    if (!interactable) return;
    onClick.Invoke();
    engine::InvokeBindings(onClickBindings, *this);
}

}  // namespace Elements
