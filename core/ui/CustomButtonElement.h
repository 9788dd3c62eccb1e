#pragma once
// A tappable button with a greyed-out look: while it is not interactable its overlays
// ("blackens") are shown and taps do nothing. The shop's buy and unlock buttons.
//
// It takes taps through the event system's pointer-click notification: it needs a graphic that
// the pointer can hit on its object or below it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/Binding.h"
#include "engine/ui/EventSystem.h"

namespace Elements {

class CustomButtonElement : public engine::Component, public engine::ui::PointerClickHandler {
public:
    // What a tap does: the listeners added in code (removed by identity), then the bindings
    // authored in content (the "onClick" field).
    engine::Event<> onClick;
    std::vector<engine::Binding> onClickBindings;
    // Overlays shown while the button is not interactable.
    std::vector<engine::Ref<engine::GameObject>> blackens;
    bool interactable = true;

    // When STATE differs from interactable: stores it and shows every overlay exactly when the
    // button is not interactable. The same state again changes nothing.
    void SetInteractable(bool state);

    // A tap: onClick, only while interactable.
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
    // The same as a tap, for code that presses the button directly.
    void Press();
};

}  // namespace Elements
