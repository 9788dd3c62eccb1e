#include "core/ui/ModernToggleElement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace Elements {

namespace {

engine::Vector3 LocalOf(const engine::Ref<engine::Transform>& t) {
    return t ? t->localPosition() : engine::Vector3{};
}

}  // namespace

void ModernToggleElement::Set(bool isOn) {
    if (slideRoutine.running()) StopCoroutine(slideRoutine);
    slideRoutine = {};
    state = isOn;
    if (onKnob) onKnob->SetActive(isOn);
    if (offKnob) offKnob->SetActive(!isOn);
    StateChanged.Invoke(state);
    if (knob) knob->set_localPosition(LocalOf(isOn ? opened : closed));
    ColourBackground(isOn);
}

void ModernToggleElement::OnPointerClick(engine::ui::PointerEventData& /*eventData*/) { Tap(); }

void ModernToggleElement::Tap() {
    if (slideRoutine.running()) return;
    slideTarget_ = !state;
    slideHalfwayDone_ = false;
    slideRoutine = StartCoroutine(Slide());
}

void ModernToggleElement::OnDisable() {
    // Deactivation stops the routine right after this call; finish its work first (not when the
    // switch is being destroyed: nothing is left to keep consistent).
    if (slideRoutine.running() && !gameObject().destroying()) FinishSlide();
}

engine::Routine ModernToggleElement::Slide() {
    // From the current state's mark to the other one.
    const engine::Ref<engine::Transform> from = state ? opened : closed;
    const engine::Ref<engine::Transform> to = state ? closed : opened;
    const float span = engine::Vector3::Distance(LocalOf(from), LocalOf(to));
    // A knob already part-way continues from where it is.
    float t = span > 0.0f ? engine::Vector3::Distance(LocalOf(knob), LocalOf(from)) / span : 1.0f;
    while (t < 1.0f) {
        const engine::Vector3 a = LocalOf(from);
        const engine::Vector3 b = LocalOf(to);
        if (knob) knob->set_localPosition(a + (b - a) * std::clamp(t, 0.0f, 1.0f));
        if (!slideHalfwayDone_ && t > 0.5f) ShowState(slideTarget_);
        co_await engine::NextFrame{};
        t += engine::Time::unscaledDeltaTime() / animationDuration;
        if (std::isnan(t)) break;
    }
    FinishSlide();
}

void ModernToggleElement::FinishSlide() {
    if (!slideHalfwayDone_) ShowState(slideTarget_);
    // A listener that answered the announcement with Set has stopped the slide: its state stands.
    if (!slideRoutine.running()) return;
    if (knob && (slideTarget_ ? opened : closed)) knob->set_position((slideTarget_ ? opened : closed)->position());
    slideRoutine = {};
    state = slideTarget_;
}

void ModernToggleElement::ShowState(bool stateValue) {
    slideHalfwayDone_ = true;
    if (onKnob) onKnob->SetActive(stateValue);
    if (offKnob) offKnob->SetActive(!stateValue);
    StateChanged.Invoke(stateValue);
    if (!slideRoutine.running()) return;
    ColourBackground(stateValue);
}

void ModernToggleElement::ColourBackground(bool stateValue) {
    const std::size_t index = stateValue ? 0 : 1;
    if (index >= OnoffBgColors.size()) return;
    const OnoffBgColor& entry = OnoffBgColors[index];
    if (engine::ui::Image* image = entry.onoffImage.get()) image->color = entry.onoffColor;
}

}  // namespace Elements
