// Scroll views.

#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "ui/Internal.h"

namespace engine {
namespace ui {

namespace {

// How far past its bounds an elastic content shows when pulled OVER units past, in a view of
// VIEWSIZE: grows ever slower, never past the view size.
float Rubber(float over, float viewSize) {
    // Also keeps the division below from dividing by zero.
    if (viewSize <= 0.0f) return 0.0f;
    // In a view of 100, a pull of 100 past the edge shows as about 35. The sign puts the direction
    // back after fabs.
    return (1.0f - 1.0f / (std::fabs(over) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(over);
}

}  // namespace

// An assigned viewport wins over this object's own rect. The result can be null, and the methods
// here test for that.
RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return RectOf(gameObject());
}

// Measures the view and the content in the view's local space, so the two can be compared edge by
// edge. On false the outputs must not be used.
bool ScrollRect::Bounds(Rect& view, Rect& cb) const {
    const RectTransform* vr = ViewRect();
    const RectTransform* c = content.get();
    if (!vr || !c) return false;
    view = vr->rect();
    const std::array<Vector3, 4> corners = c->GetWorldCorners();
    vr->ResolveChain();
    // Starting from opposite infinities lets the first corner set both limits. Taking the extremes
    // of all four corners gives an upright box even for rotated content.
    Vector2 lo(Mathf::Infinity, Mathf::Infinity), hi(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
    for (const Vector3& w : corners) {
        const Vector2 p = XY(vr->InverseTransformPoint(w));
        lo = Vector2::Min(lo, p);
        hi = Vector2::Max(hi, p);
    }
    // Content smaller than the view counts as widened to the view around its pivot.
    const Vector2 pivot = c->pivot();
    for (int a = 0; a < 2; ++a) {
        // With a view of 100, content of 60 and a pivot of 0.25, the missing 40 is split into 10
        // below and 30 above. The content box is then never smaller than the view.
        const float diff = At(view.size(), a) - (At(hi, a) - At(lo, a));
        if (diff > 0.0f) {
            At(lo, a) -= diff * At(pivot, a);
            At(hi, a) += diff * (1.0f - At(pivot, a));
        }
    }
    cb = Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
    return true;
}

// The move that brings the content, shifted by DELTA, back inside its range (zero inside, and
// always zero for unrestricted movement).
Vector2 ScrollRect::Offset(Vector2 delta) const {
    Vector2 out;
    Rect view, cb;
    if (movementType == MovementType::Unrestricted || !Bounds(view, cb)) return out;
    for (int a = 0; a < 2; ++a) {
        // A locked axis gets no correction, even when its content lies out of range.
        if ((a == 0 && !horizontal) || (a == 1 && !vertical)) continue;
        const float lo = At(cb.min(), a) + At(delta, a);
        const float hi = At(cb.max(), a) + At(delta, a);
        // Only one side can show a gap, as Bounds makes the content at least as large as the view.
        // For a view of 0 to 100 and content of -20 to 180 shifted by 30, the low edge lands at 10
        // and the answer is -10. The tolerance absorbs rounding noise.
        if (lo > At(view.min(), a) + 0.001f) At(out, a) = At(view.min(), a) - lo;
        else if (hi < At(view.max(), a) - 0.001f) At(out, a) = At(view.max(), a) - hi;
    }
    return out;
}

// VIEWDELTA is in the view's local units. A zero move returns early, so listeners hear only about
// actual moves.
void ScrollRect::MoveContent(Vector2 viewDelta) {
    RectTransform* c = content.get();
    RectTransform* vr = ViewRect();
    if (!c || !vr || (viewDelta.x == 0.0f && viewDelta.y == 0.0f)) return;
    // The anchored position is in the parent's units, so the move goes from view space through
    // world space into parent space; differing scales or rotations would otherwise distort it.
    Vector3 d = vr->TransformVector(Vector3(viewDelta.x, viewDelta.y, 0.0f));
    if (Transform* p = c->parent()) d = p->InverseTransformVector(d);
    c->set_anchoredPosition(c->anchoredPosition() + XY(d));
    onValueChanged.Invoke(normalizedPosition());
}

// 0 means the low edges of content and view meet, 1 the high edges. A view of 0 to 100 over
// content of -50 to 150 hides 100 units and gives 0.5. The result is not clamped, so an elastic
// overshoot reads below 0 or above 1.
float ScrollRect::GetNormalized(int axis) const {
    Rect view, cb;
    if (!Bounds(view, cb)) return 0.0f;
    const float hidden = At(cb.size(), axis) - At(view.size(), axis);
    // With nothing hidden there is no range to divide by, so the answer is just one end or the
    // other.
    if (hidden <= 0.001f) return At(view.min(), axis) > At(cb.min(), axis) + 0.001f ? 1.0f : 0.0f;
    return (At(view.min(), axis) - At(cb.min(), axis)) / hidden;
}

void ScrollRect::SetNormalized(int axis, float value) {
    Rect view, cb;
    if (!Bounds(view, cb) || std::isnan(value)) return;
    const float hidden = At(cb.size(), axis) - At(view.size(), axis);
    if (hidden <= 0.001f) return;
    // Inverse of GetNormalized: with the view's low edge at 0 and 100 units hidden, 0.25 puts the
    // content's low edge at -25.
    const float want = At(view.min(), axis) - value * hidden;
    Vector2 delta;
    At(delta, axis) = want - At(cb.min(), axis);
    // Setting the position it already has moves nothing and raises no event.
    if (std::fabs(At(delta, axis)) > 1e-4f) MoveContent(delta);
}

Vector2 ScrollRect::normalizedPosition() const { return Vector2(GetNormalized(0), GetNormalized(1)); }

// Each axis measures and moves on its own, so changing both raises onValueChanged twice.
void ScrollRect::set_normalizedPosition(Vector2 p) {
    SetNormalized(0, p.x);
    SetNormalized(1, p.y);
}

float ScrollRect::horizontalNormalizedPosition() const { return GetNormalized(0); }
void ScrollRect::set_horizontalNormalizedPosition(float v) { SetNormalized(0, v); }
float ScrollRect::verticalNormalizedPosition() const { return GetNormalized(1); }
void ScrollRect::set_verticalNormalizedPosition(float v) { SetNormalized(1, v); }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* vr = ViewRect();
    Rect view, cb;
    // The drag is anchored at the press position, not the current one. If this fails, dragging_ is
    // not set here and no new drag starts.
    if (!vr || !Bounds(view, cb) || !vr->ScreenPointToLocal(eventData.pressPosition, dragStartLocal_)) return;
    dragging_ = true;
    // Grabbing the content stops any glide or spring still running.
    velocity_ = Vector2::zero;
    springVelocity_ = Vector2::zero;
    contentStart_ = cb.min();
    lastContentPos_ = cb.min();
    haveLast_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* vr = ViewRect();
    Rect view, cb;
    Vector2 local;
    if (!dragging_ || !vr || !Bounds(view, cb) || !vr->ScreenPointToLocal(eventData.position, local)) return;
    // The pull is taken from the start of the drag rather than the last event, so neither rounding
    // nor the rubber effect builds up from event to event.
    Vector2 pull = local - dragStartLocal_;
    if (!horizontal) pull.x = 0.0f;
    if (!vertical) pull.y = 0.0f;
    // Converts the wanted absolute position into a move from where the content is now.
    Vector2 delta = contentStart_ + pull - cb.min();
    const Vector2 back = Offset(delta);
    for (int a = 0; a < 2; ++a) {
        if (At(back, a) == 0.0f) continue;
        // Clamped movement cancels the whole overshoot. Elastic movement cancels it and adds back
        // a softened part: 30 past the edge of a view of 100 shows as about 14.
        if (movementType == MovementType::Clamped) At(delta, a) += At(back, a);
        else At(delta, a) += At(back, a) + Rubber(-At(back, a), At(view.size(), a));
    }
    MoveContent(delta);
}

// velocity_ is left as it is; LateUpdate turns it into the glide.
void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) { dragging_ = false; }

// During a drag this only measures speed, since OnDrag does the moving. After release each axis
// either springs back into range or glides on. Unscaled time keeps this independent of the game's
// time scale.
void ScrollRect::LateUpdate() {
    Rect view, cb;
    if (!Bounds(view, cb)) return;
    const float dt = world().time().unscaledDeltaTime;
    if (dragging_) {
        // The drag's speed, smoothed, for inertia after the release.
        if (inertia && haveLast_ && dt > 0.0f) {
            const Vector2 v = (cb.min() - lastContentPos_) / dt;
            // A step of 0.02 s moves the estimate a fifth of the way to the newest speed, which
            // evens out jerky pointer input.
            velocity_ = Vector2::Lerp(velocity_, v, dt * 10.0f);
        }
        lastContentPos_ = cb.min();
        haveLast_ = true;
        return;
    }
    haveLast_ = false;
    if (!horizontal) velocity_.x = 0.0f;
    if (!vertical) velocity_.y = 0.0f;
    const Vector2 back = Offset(Vector2::zero);
    if (dt <= 0.0f || (back == Vector2::zero && velocity_ == Vector2::zero)) return;
    Vector2 delta;
    for (int a = 0; a < 2; ++a) {
        float& v = At(velocity_, a);
        if (movementType == MovementType::Elastic && At(back, a) != 0.0f) {
            float& spring = At(springVelocity_, a);
            // The spring runs from 0 towards the remaining correction and is restarted each frame;
            // its speed carries over in springVelocity_. The lower limit keeps the smoothing time
            // above zero.
            const float moved = Mathf::SmoothDamp(0.0f, At(back, a), spring, std::max(elasticity, 0.0001f), dt);
            // Within half a unit of the target it takes the full step, so the approach comes to an
            // end.
            At(delta, a) = std::fabs(At(back, a) - moved) < 0.5f ? At(back, a) : moved;
            v = 0.0f;
        } else if (inertia) {
            // decelerationRate is the share of speed left after one second, whatever the frame
            // rate: at 0.25, half remains after 0.5 s. Speeds below 1 are cut to zero so that the
            // glide stops.
            v *= std::pow(Mathf::Clamp01(decelerationRate), dt);
            if (std::fabs(v) < 1.0f) v = 0.0f;
            At(delta, a) = v * dt;
        } else {
            v = 0.0f;
        }
    }
    // Shortens a glide that would leave the range so that it ends exactly at the edge, and drops
    // the speed on that axis.
    if (movementType == MovementType::Clamped) {
        const Vector2 clamp = Offset(delta);
        for (int a = 0; a < 2; ++a)
            if (At(clamp, a) != 0.0f) {
                At(delta, a) += At(clamp, a);
                At(velocity_, a) = 0.0f;
            }
    }
    MoveContent(delta);
}

}  // namespace ui
}  // namespace engine
