// Rect transforms: anchored geometry on top of the Transform's local position.

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "ui/Internal.h"

namespace engine {
namespace ui {

namespace {

// Twice the signed area of the quad A B C D (counter-clockwise positive).
float QuadArea2(const std::array<Vector3, 4>& q) {
    float sum = 0.0f;
    for (int i = 0; i < 4; ++i) {
        const Vector3& a = q[static_cast<std::size_t>(i)];
        const Vector3& b = q[static_cast<std::size_t>((i + 1) % 4)];
        // Shoelace sum. The corners from GetLocalCorners run clockwise, so an unrotated 2 by 3
        // rectangle gives -12; callers interested in size alone need the absolute value.
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

// The box is axis-aligned, so for a rotated quad it is larger than the quad itself.
Rect Bounds(const std::array<Vector3, 4>& q) {
    float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
    for (const Vector3& p : q) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

}  // namespace

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin());
    const float y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax());
    const float y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that merely touch count as disjoint: spans 0 to 10 and 10 to 20 give a result
    // with both width and height zero.
    if (x1 <= x0 || y1 <= y0) return Rect(x0, y0, 0.0f, 0.0f);
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

RectTransform* RectTransform::parentRectTransform() const { return Of(parent()); }

Rect RectTransform::RawParentRect() const {
    const RectTransform* p = parentRectTransform();
    return p ? p->RawRect() : Rect();
}

// Recurses through the parents without syncing the root canvas; the public getters sync first and
// then come here.
Rect RectTransform::RawRect() const { return RectIn(RawParentRect()); }

Rect RectTransform::RectIn(const Rect& parentRect) const {
    // The anchors' share of the parent plus the element's own delta. For a parent width of 800,
    // anchors 0 to 1 and delta -20, the width is 780; with a centred pivot the rectangle starts at
    // -390, since the pivot is the local origin.
    const Vector2 size = (anchorMax_ - anchorMin_) * parentRect.size() + sizeDelta_;
    return Rect(-(pivot_ * size), size);
}

Vector2 RectTransform::AnchorReferenceIn(const Rect& parentRect) const {
    const Vector2 a = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parentRect.min() + parentRect.size() * a;
}

void RectTransform::SyncRootCanvas() const {
    if (Canvas* c = rootCanvas()) c->Sync();
}

// The anchored position is the element's own value; the local position follows it unless
// someone wrote the local position since it was last placed (then that write wins).
void RectTransform::Resolve() const { ResolveIn(RawParentRect()); }

void RectTransform::ResolveIn(const Rect& parentRect) const {
    const Vector3 local = localPosition();
    const Vector2 lp = XY(local);
    const Vector2 ref = AnchorReferenceIn(parentRect);
    // First placement, or the local position was written elsewhere: the anchored value is derived
    // from it. With the reference at 5 and a local position of 25, it becomes 20.
    if (!placedValid_ || !Same(lp, placed_)) {
        anchored_ = lp - ref;
        placed_ = lp;
        placedValid_ = true;
        return;
    }
    const Vector2 want = ref + anchored_;
    if (Same(want, placed_)) return;
    // Reached when the reference or the anchored value moved: reference 8 and anchored 20 place
    // the element at 28. Only x and y are governed here, so z is carried over.
    const_cast<RectTransform*>(this)->set_localPosition(Vector3(want.x, want.y, local.z));
    placed_ = want;
}

void RectTransform::ResolveTree(RectTransform& rt) { ResolveTreeIn(rt, rt.RawParentRect()); }

// A rectangle depends only on its parent's rectangle and its own anchors, pivot and size, never on
// positions, so each level's rectangle is computed once and handed down: the walk costs the number
// of elements, not elements times depth.
void RectTransform::ResolveTreeIn(RectTransform& rt, const Rect& parentRect) {
    rt.ResolveIn(parentRect);
    // Cleared after the placement, so a mark raised on this element by its own move does not
    // remain.
    rt.layoutSelf_ = false;
    rt.layoutBelow_ = false;
    const Rect own = rt.RectIn(parentRect);
    for (std::size_t i = 0; i < rt.children().size(); ++i)
        if (RectTransform* child = Of(rt.children()[i])) ResolveTreeIn(*child, own);
}

// An element whose pose and parent did not change, under a parent whose rectangle did not change
// (a change of rectangle re-places the subtree at once), is where it was placed: only marked
// branches need a visit. A marked element may have re-parented and changed size, so its whole
// subtree is re-placed.
void RectTransform::ResolveChangedIn(RectTransform& rt, const Rect& parentRect) {
    if (rt.layoutSelf_) {
        ResolveTreeIn(rt, parentRect);
        return;
    }
    // The walk ends here for unmarked branches, so a marked element is found only if its ancestors
    // up to the starting point carry layoutBelow_.
    if (!rt.layoutBelow_) return;
    rt.layoutBelow_ = false;
    const Rect own = rt.RectIn(parentRect);
    for (std::size_t i = 0; i < rt.children().size(); ++i)
        if (RectTransform* child = Of(rt.children()[i])) ResolveChangedIn(*child, own);
}

// The ancestors are placed first, as the walk below assumes they are right. That step leaves the
// marks alone, so they still guide the walk.
void RectTransform::ResolveChanged() {
    SyncRootCanvas();
    ResolveChain();
    ResolveChangedIn(*this, RawParentRect());
}

// Unlike ResolveChanged, this visits the whole subtree regardless of marks.
void RectTransform::ResolveSubtree() {
    SyncRootCanvas();
    ResolveChain();
    ResolveTree(*this);
}

void RectTransform::ResolveChain() const {
    // Parents go first, and the chain ends at the first parent that is not a rect transform.
    if (const RectTransform* p = parentRectTransform()) p->ResolveChain();
    Resolve();
}

// The first pass turns local positions written by hand into anchored values under the old
// geometry; after the change they would be measured against the wrong reference. The second pass
// re-places the subtree. A child anchored 10 inside the right edge of a centred parent moves from
// 90 to 140 when the parent grows from 200 to 300.
template <class F>
void RectTransform::ChangeGeometry(F&& change) {
    SyncRootCanvas();
    ResolveChain();
    ResolveTree(*this);
    change();
    ResolveTree(*this);
}

void RectTransform::set_anchorMin(Vector2 v) {
    ChangeGeometry([&] { anchorMin_ = v; });
}

void RectTransform::set_anchorMax(Vector2 v) {
    ChangeGeometry([&] { anchorMax_ = v; });
}

// Setting both in one change re-places the subtree once and avoids a state with only one anchor
// updated.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    ChangeGeometry([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::set_pivot(Vector2 v) {
    ChangeGeometry([&] { pivot_ = v; });
}

void RectTransform::set_sizeDelta(Vector2 v) {
    ChangeGeometry([&] { sizeDelta_ = v; });
}

Vector2 RectTransform::anchoredPosition() const {
    SyncRootCanvas();
    ResolveChain();
    return anchored_;
}

void RectTransform::set_anchoredPosition(Vector2 v) {
    SyncRootCanvas();
    // Needed before the assignment: otherwise a pending local write would win in Resolve and
    // overwrite the new value. Children keep their local positions, since the rectangle does not
    // change.
    ResolveChain();
    anchored_ = v;
    Resolve();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }

Vector2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vector2::one - pivot_); }

void RectTransform::set_offsetMin(Vector2 v) {
    const Vector2 offset = v - offsetMin();
    ChangeGeometry([&] {
        // The opposite edge stays put. With position 10, delta 100 and a centred pivot the offsets
        // are -40 and 60; setting the minimum to -20 gives delta 80 and position 20, so the
        // maximum remains 60.
        sizeDelta_ -= offset;
        anchored_ += offset * (Vector2::one - pivot_);
    });
}

void RectTransform::set_offsetMax(Vector2 v) {
    const Vector2 offset = v - offsetMax();
    ChangeGeometry([&] {
        sizeDelta_ += offset;
        anchored_ += offset * pivot_;
    });
}

Vector2 RectTransform::size() const { return rect().size(); }

Rect RectTransform::rect() const {
    SyncRootCanvas();
    return RawRect();
}

Rect RectTransform::parentRect() const {
    SyncRootCanvas();
    return RawParentRect();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int a = static_cast<int>(axis);
    const Rect p = parentRect();
    Vector2 delta = sizeDelta_;
    // Solves RectIn for the delta: for size 300 in a parent of 400 with anchors 0.25 and 0.75, the
    // anchors supply 200 and the delta is 100.
    At(delta, a) = size - At(p.size(), a) * (At(anchorMax_, a) - At(anchorMin_, a));
    set_sizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMax(), 0.0f),
            Vector3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    // TransformPoint goes through the ancestors' local positions, so these must be placed first.
    ResolveChain();
    for (Vector3& c : corners) c = TransformPoint(c);
    return corners;
}

Rect RectTransform::canvasRect() const {
    std::array<Vector3, 4> corners = GetWorldCorners();
    Canvas* c = rootCanvas();
    const RectTransform* root = c ? RectOf(c->gameObject()) : nullptr;
    if (!root) return Bounds(corners);
    // Results count from the root canvas's minimum corner: with that corner at (-400, -300), the
    // point (-390, -290) becomes (10, 10). Without a canvas the world bounds are returned.
    const Vector2 origin = root->RawRect().min();
    for (Vector3& p : corners) {
        p = root->InverseTransformPoint(p);
        p.x -= origin.x;
        p.y -= origin.y;
    }
    return Bounds(corners);
}

Rect RectTransform::screenRect() const { return Bounds(GetWorldCorners()); }

Vector2 RectTransform::screenCenter() const {
    const Rect r = rect();
    ResolveChain();
    return XY(TransformPoint(Vector3(r.center().x, r.center().y, 0.0f)));
}

bool RectTransform::ScreenPointToLocal(Vector2 screenPoint, Vector2& local) const {
    const std::array<Vector3, 4> corners = GetWorldCorners();
    const Rect r = RawRect();
    // A flattened element (zero scale or size) covers nothing, and its inverse is meaningless.
    if (r.width > 0.0f && r.height > 0.0f && std::fabs(QuadArea2(corners)) < 1e-6f) return false;
    const Vector3 scale = lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    // Screen points are used directly as world points, just as screenRect takes world corners for
    // screen ones. On failure the output is left untouched.
    local = XY(InverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, 0.0f)));
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    Vector2 local;
    if (!ScreenPointToLocal(screenPoint, local)) return false;
    // Testing in local space keeps the hit exact for rotated elements, where screenRect would be
    // too large.
    return RawRect().Contains(local);
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    for (const Transform* t = this; t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
    return found;
}

GameObject& CreateUiObject(World& world, std::string name, Transform* parent) {
    GameObject& go = world.CreateGameObject(std::move(name));
    go.set_layer(kUiLayer);
    go.AddComponent<RectTransform>();
    if (parent) go.transform().SetParent(parent, false);
    return go;
}

GameObject& CreateUiObject(std::string name, Transform* parent) {
    // The parent's world takes precedence, so a child is created in the world it will live in.
    World& world = parent ? parent->world() : World::Current();
    return CreateUiObject(world, std::move(name), parent);
}

RectTransform* RectOf(const GameObject& object) { return RectTransform::Of(&object.transform()); }

}  // namespace ui
}  // namespace engine
