// Sliders.

#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "ui/Internal.h"

namespace engine {
namespace ui {

namespace {
// The index passed to At: 0 for x, 1 for y.
int AxisOf(SliderDirection d) { return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft ? 0 : 1; }
// True when the value grows towards the low coordinate, that is, leftwards or downwards.
bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
}  // namespace

// NaN becomes the minimum, and a maximum below the minimum collapses the range to the minimum.
float Slider::Clamped(float v) const {
    const float lo = min_;
    const float hi = max_ < min_ ? min_ : max_;
    if (std::isnan(v)) v = lo;
    v = Mathf::Clamp(v, lo, hi);
    // Rounding can leave the range, hence the second clamp: in 0 to 2.7, 2.6 rounds to 3 and comes
    // back to 2.7.
    if (wholeNumbers_) v = Mathf::Clamp(Mathf::Round(v), lo, hi);
    return v;
}

// Every change of value passes through here. The visuals are refreshed even when the value stays
// the same, because a new range moves the handle too. The event comes last, so listeners read the
// new value.
void Slider::Set(float v, bool notify) {
    const float next = Clamped(v);
    const bool changed = next != value_;
    value_ = next;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::set_value(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::set_minValue(float v) {
    min_ = v;
    // Setting the old value again fits it to the new range: with a range of 0 to 10, raising the
    // minimum to 8 turns 5 into 8 and raises the event.
    Set(value_, true);
}

void Slider::set_maxValue(float v) {
    max_ = v;
    Set(value_, true);
}

void Slider::set_wholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
}

// An empty or inverted range reads as 0, as it has no meaningful fraction.
float Slider::normalizedValue() const {
    if (Mathf::Approximately(min_, max_) || max_ < min_) return 0.0f;
    return Mathf::InverseLerp(min_, max_, value_);
}

void Slider::set_normalizedValue(float t) { set_value(Mathf::Lerp(min_, max_, t)); }

// The position is stored as anchors, which are fractions of the parent, so fill and handle follow
// when the parent is resized.
void Slider::UpdateVisuals() {
    const int a = AxisOf(direction);
    const bool rev = Reversed(direction);
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        Vector2 lo(0.0f, 0.0f), hi(1.0f, 1.0f);
        // At 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed. The other axis stays fully
        // stretched.
        At(lo, a) = rev ? 1.0f - n : 0.0f;
        At(hi, a) = rev ? 1.0f : n;
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 lo(0.0f, 0.0f), hi(1.0f, 1.0f);
        At(lo, a) = At(hi, a) = rev ? 1.0f - n : n;
        handle->SetAnchors(lo, hi);
    }
}

// The track is the area the fill and the handle move in: the handle's parent, else the fill's
// parent, else the slider itself.
void Slider::SetFromPointer(Vector2 screenPoint) {
    const RectTransform* track = nullptr;
    if (RectTransform* h = handleRect.get()) track = h->parentRectTransform();
    if (!track)
        if (RectTransform* f = fillRect.get()) track = f->parentRectTransform();
    if (!track) track = RectOf(gameObject());
    Vector2 local;
    if (!track || !track->ScreenPointToLocal(screenPoint, local)) return;
    const int a = AxisOf(direction);
    const Rect r = track->rect();
    const float size = At(r.size(), a);
    // A track without extent cannot be divided by; the value stays unchanged.
    if (size <= 0.0f) return;
    // On a track from -50 to 50, a pointer at 25 gives 0.75, or 0.25 when reversed. Beyond the
    // ends it sticks to 0 or 1.
    float t = Mathf::Clamp01((At(local, a) - At(r.min(), a)) / size);
    if (Reversed(direction)) t = 1.0f - t;
    set_normalizedValue(t);
}

void Slider::Awake() {
    Selectable::Awake();
    // Fits the initial value to the range and places the visuals without raising an event.
    Set(value_, false);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) SetFromPointer(eventData.position);
}

// Nothing to record: OnDrag sets the value from the absolute pointer position, not from a distance
// moved.
void Slider::OnBeginDrag(PointerEventData& /*eventData*/) {}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) SetFromPointer(eventData.position);
}

}  // namespace ui
}  // namespace engine
