#pragma once
// Selectables (elements the player presses) and the button.
//
// A selectable is interactable when its own flag is set, it is active and enabled, and every
// canvas group above it allows interaction (CanvasGroup::AllowsInteraction). Pressing an
// interactable selectable selects it in the event system. Its colour transition tints the target
// graphic at once (no fade): normal, pressed while held, selected, disabled when not
// interactable; colours are multiplied by colorMultiplier.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/Binding.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace ui {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::white;
    Color pressedColor{0.78431374f, 0.78431374f, 0.78431374f, 1.0f};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color disabledColor{0.78431374f, 0.78431374f, 0.78431374f, 0.5019608f};
    float colorMultiplier = 1.0f;
};

enum class Transition : int { None = 0, ColorTint = 1 };

enum class SelectionState : int { Normal = 0, Pressed = 1, Selected = 2, Disabled = 3 };

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler,
                   public DeselectHandler {
public:
    bool interactable() const { return interactable_; }
    // Applies the transition at once.
    void set_interactable(bool value);
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // The graphic the transition tints; the object's own Graphic while unset.
    Ref<Graphic> targetGraphic;

    // Own flag, active and enabled, and every canvas group above allows it.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    // Makes this the event system's selected object.
    void Select();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Follows changes of the canvas groups above (the tint is re-applied once a frame).
    void LateUpdate() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    // Re-applies the colour of the current state to the target graphic.
    void UpdateTransition();
    bool pressed_ = false;
    bool selected_ = false;

private:
    bool interactable_ = true;
};

// Raises onClick on a click (press and release on it) while interactable, then runs the
// bindings authored in content ("onClick" in a template), which RemoveAllListeners-style
// clearing of the event leaves alone.
class Button : public Selectable, public PointerClickHandler {
public:
    // Listeners are added and removed by identity (Event.h): member delegates by receiver and
    // member function, lambdas by an explicit key.
    Event<> onClick;
    std::vector<Binding> onClickBindings;

    void OnPointerClick(PointerEventData& eventData) override;
    // The click as the pointer would do it: only while interactable and active.
    void Press();
};

}  // namespace ui
}  // namespace engine
