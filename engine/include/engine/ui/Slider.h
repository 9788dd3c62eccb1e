#pragma once
// A value between a minimum and a maximum, set by code or by pressing and dragging along the
// slider, shown by a fill rectangle and an optional handle.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace ui {

class RectTransform;

enum class SliderDirection : int { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Slider : public Selectable, public DragHandler, public BeginDragHandler {
public:
    // Raised with the new value whenever it changes (not by SetValueWithoutNotify).
    Event<float> onValueChanged;
    // Stretched from the start edge to the value: its anchors along the axis become
    // [0, normalized] (mirrored for the reversed directions).
    Ref<RectTransform> fillRect;
    // Anchored at the value along the axis.
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // Changing a bound clamps the value again (raising the event when it changes).
    void set_minValue(float v);
    void set_maxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    // On: the value rounds to whole numbers (half to even).
    void set_wholeNumbers(bool v);

    // Always within the bounds (with min > max, it is min); rounded with wholeNumbers.
    float value() const { return value_; }
    void set_value(float v);
    void SetValueWithoutNotify(float v);
    // Where the value lies between min and max, 0 to 1 (0 when they are equal).
    float normalizedValue() const;
    void set_normalizedValue(float t);

    void Awake() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    void Set(float v, bool notify);
    float Clamped(float v) const;
    void UpdateVisuals();
    void SetFromPointer(Vector2 screenPoint);

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
};

}  // namespace ui
}  // namespace engine
