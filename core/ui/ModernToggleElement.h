#pragma once
// The animated on/off switch of the settings popup: a knob that slides between two marks, knob
// faces for on and off, and a background colour per state.
//
// A tap starts a slide to the other state (a tap while one runs is ignored). The slide is a
// routine stepped once per frame in real time (it goes on while the game is paused). StateChanged
// is raised with the new state when the knob passes the middle, while `state` changes only when
// the knob arrives: listeners hear the change half-way, readers see it at the end. Set jumps to a
// state at once (stopping a slide) and always raises StateChanged.
//
// Two cases where the slide could otherwise lose the change: a slide whose frames jump past the
// middle (a long frame, a short animationDuration) still takes its half-way step once before it
// ends; and a switch deactivated in mid-slide (its popup closed) finishes the slide at once
// instead of being left with the knob half-way and its routine gone. A listener that answers the
// half-way announcement with Set stops the slide, and what it set stands (knob, faces, background
// and state), whichever frame the announcement came in.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace Elements {

class ModernToggleElement : public engine::Component, public engine::ui::PointerClickHandler {
public:
    // A background picture and the colour it takes.
    struct OnoffBgColor {
        engine::Ref<engine::ui::Image> onoffImage;
        engine::Color onoffColor = engine::Color::white;
    };

    // Raised with the new state (see the header comment).
    engine::Event<bool> StateChanged;
    bool state = false;
    // Seconds of a full knob slide.
    float animationDuration = 0.2f;
    // The sliding knob and its positions for off (closed) and on (opened).
    engine::Ref<engine::Transform> knob;
    engine::Ref<engine::Transform> closed;
    engine::Ref<engine::Transform> opened;
    // Knob faces shown while off / on.
    engine::Ref<engine::GameObject> offKnob;
    engine::Ref<engine::GameObject> onKnob;
    // Entry 0: the background for on; entry 1: for off.
    std::vector<OnoffBgColor> OnoffBgColors;

    // Stops a running slide, sets STATE at once (knob faces, knob position, background) and
    // raises StateChanged, also when the state did not change.
    void Set(bool isOn);
    // True while a slide runs.
    bool sliding() const { return slideRoutine.running(); }

    // A tap: starts the slide to the other state, unless one runs.
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
    // Starts the slide as a tap does.
    void Tap();

    void OnDisable() override;

private:
    engine::Routine Slide();
    // Knob faces, StateChanged and background for STATEVALUE: the half-way step of a slide.
    void ShowState(bool stateValue);
    void ColourBackground(bool stateValue);
    void FinishSlide();

    // The slide in progress; its target state and whether its half-way step has run.
    engine::RoutineHandle slideRoutine;
    bool slideTarget_ = false;
    bool slideHalfwayDone_ = false;
};

}  // namespace Elements
