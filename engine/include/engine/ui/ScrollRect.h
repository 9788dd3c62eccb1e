#pragma once
// A scroll view: a content rectangle moved inside a viewport by dragging, with inertia, or by
// code through the normalized position.
//
// Normalized position: horizontal 0 puts the content's left edge at the viewport's left edge, 1
// its right edge at the viewport's right edge; vertical 0 aligns the bottoms, 1 the tops. On an
// axis where the content is not larger than the viewport there is nothing to scroll: setting the
// position changes nothing, reading it gives 1 when the content's start edge lies before the
// viewport's, else 0 (the content counts as widened to the viewport around its pivot). Motion runs
// in real time (unscaled), so a scroll view works while the game is paused.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace ui {

class RectTransform;

enum class MovementType : int {
    // The content may move anywhere.
    Unrestricted = 0,
    // The content may be dragged past its bounds and springs back.
    Elastic = 1,
    // The content never leaves its bounds.
    Clamped = 2,
};

class ScrollRect : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    Ref<RectTransform> content;
    // The visible area; the scroll view's own rectangle when unset.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds the elastic spring takes to bring the content back (roughly).
    float elasticity = 0.1f;
    bool inertia = true;
    // Fraction of the velocity kept after one second of coasting.
    float decelerationRate = 0.135f;
    // Raised with the normalized position whenever the content moved.
    Event<Vector2> onValueChanged;

    Vector2 normalizedPosition() const;
    void set_normalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const;
    void set_horizontalNormalizedPosition(float v);
    float verticalNormalizedPosition() const;
    void set_verticalNormalizedPosition(float v);

    // Canvas units per second of the content, in the viewport's space.
    Vector2 velocity() const { return velocity_; }
    void set_velocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = Vector2::zero; }
    bool dragging() const { return dragging_; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    // Inertia, the elastic return and clamping, in real time.
    void LateUpdate() override;

private:
    RectTransform* ViewRect() const;
    // Content and viewport bounds in the viewport's local space.
    bool Bounds(Rect& view, Rect& contentBounds) const;
    // How far the content lies outside its allowed range after moving by DELTA (zero inside).
    Vector2 Offset(Vector2 delta) const;
    void MoveContent(Vector2 viewDelta);
    void SetNormalized(int axis, float value);
    float GetNormalized(int axis) const;

    Vector2 velocity_;
    Vector2 springVelocity_;
    bool dragging_ = false;
    Vector2 dragStartLocal_;
    Vector2 contentStart_;
    Vector2 lastContentPos_;
    bool haveLast_ = false;
};

}  // namespace ui
}  // namespace engine
