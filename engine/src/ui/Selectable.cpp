// Selectables and buttons.

#include "engine/ui/Selectable.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace ui {

// Turning interaction off also ends a press in progress and gives up the event system's selection
// if this object holds it. The flag is stored first, so state queries made meanwhile already see
// the new value.
void Selectable::set_interactable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    if (!value) {
        pressed_ = false;
        if (EventSystem* es = EventSystem::Of(world()); es && es->currentSelectedGameObject() == &gameObject())
            es->SetSelectedGameObject(nullptr);
    }
    UpdateTransition();
}

// The object's own flag is not enough: it must also be active and enabled, and the canvas groups
// must allow interaction.
bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

// The order sets the priority. OnPointerDown both presses and selects, so pressed has to be tested
// before selected for its colour to show.
SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pressed_) return SelectionState::Pressed;
    if (selected_) return SelectionState::Selected;
    return SelectionState::Normal;
}

// Only asks the event system; selected_ itself changes in OnSelect and OnDeselect.
void Selectable::Select() {
    if (EventSystem* es = EventSystem::Of(world())) es->SetSelectedGameObject(&gameObject());
}

// Works the tint out afresh from the current state and keeps no history, so repeated calls do no
// harm. Transitions other than ColorTint leave the graphic alone.
void Selectable::UpdateTransition() {
    if (transition != Transition::ColorTint) return;
    // A graphic added after the selectable still becomes its target.
    if (!targetGraphic) targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
    Graphic* g = targetGraphic.get();
    if (!g) return;
    Color c = colors.normalColor;
    switch (currentSelectionState()) {
        case SelectionState::Normal: c = colors.normalColor; break;
        case SelectionState::Pressed: c = colors.pressedColor; break;
        case SelectionState::Selected: c = colors.selectedColor; break;
        case SelectionState::Disabled: c = colors.disabledColor; break;
    }
    g->set_tint(c * colors.colorMultiplier);
}

// Slider and Toggle hide this method with their own and call it first, before their own setup.
void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
    UpdateTransition();
}

void Selectable::OnEnable() { UpdateTransition(); }

void Selectable::OnDisable() {
    // A release may not reach a disabled control, so the press is dropped here.
    pressed_ = false;
    // Writes the normal tint directly, because UpdateTransition would choose a colour by
    // IsInteractable.
    if (Graphic* g = targetGraphic.get(); g && transition == Transition::ColorTint)
        g->set_tint(colors.normalColor * colors.colorMultiplier);
}

// Canvas groups above can change at any time; the tint follows them once a frame.
void Selectable::LateUpdate() { UpdateTransition(); }

void Selectable::OnPointerDown(PointerEventData& /*eventData*/) {
    if (!IsInteractable()) return;
    pressed_ = true;
    Select();
    UpdateTransition();
}

// Does not ask IsInteractable, so a press also ends on a control that was locked while held down.
void Selectable::OnPointerUp(PointerEventData& /*eventData*/) {
    pressed_ = false;
    UpdateTransition();
}

void Selectable::OnSelect() {
    selected_ = true;
    UpdateTransition();
}

void Selectable::OnDeselect() {
    selected_ = false;
    UpdateTransition();
}

void Button::OnPointerClick(PointerEventData& /*eventData*/) { Press(); }

// Shared by clicks and direct calls, so both obey IsInteractable. onClick listeners run before the
// bindings.
void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Invoke();
    InvokeBindings(onClickBindings, *this);
}

}  // namespace ui
}  // namespace engine
