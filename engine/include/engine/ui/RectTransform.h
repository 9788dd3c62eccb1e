#pragma once
// The transform of a UI element: a rectangle placed inside its parent's rectangle by anchors, a
// pivot, an anchored position and a size delta.
//
// RectTransform is a Transform subclass: adding it to a game object replaces the plain Transform
// (GameObject::AddComponent keeps the pose, parent and children), so every Transform operation,
// tween and reference keeps working on UI objects. UI objects live on layer 5 (kUiLayer); use
// ui::CreateUiObject for objects made in code, "layer": "UI" in content.
//
// Geometry, all in the parent's local space (canvas units inside a canvas):
//   parent rect P       the parent RectTransform's rect(); a zero rect at the origin when the
//                       parent is not a RectTransform (or there is none)
//   anchor corners      P.min + P.size * anchorMin and P.min + P.size * anchorMax
//   size                (anchorMax - anchorMin) * P.size + sizeDelta
//   anchor reference    P.min + P.size * (anchorMin + (anchorMax - anchorMin) * pivot)
//   localPosition.xy    anchor reference + anchoredPosition
//   rect()              (-pivot * size, size), in the element's own local space
// Sizes are derived on every query, so a stretched child follows its parent at once. Positions
// live in the Transform's localPosition: anchoredPosition is kept as the element's own value and
// the local position follows it whenever the parent's rectangle or the element's anchors or pivot
// change (and when the element is re-parented with worldPositionStays = false). A direct write
// of the local or world position (a tween, Transform::set_position) wins: the anchored position is
// then read back from it. Setters on RectTransform and canvas resizes re-place the element's
// RectTransform subtree at once; other changes (re-parenting, a parent resized through its
// Transform) are picked up by the next query of this element, by the UI layout pass the event
// system runs at the start of each frame and after LateUpdate, or by ui::UpdateLayout.
//
// Under a root canvas (Canvas.h) world coordinates are screen pixels, origin bottom-left: the
// canvas's own transform maps canvas units to pixels. Main thread only.

#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class World;
class GameObject;

namespace ui {

class Canvas;

// The layer of UI objects.
inline constexpr int kUiLayer = 5;

enum class Axis : int { Horizontal = 0, Vertical = 1 };

class RectTransform : public Transform {
public:
    RectTransform() { isRect_ = true; }

    // T as a RectTransform: nullptr when it is a plain transform or null. No type lookup.
    static RectTransform* Of(Transform* t) { return t && t->isRect_ ? static_cast<RectTransform*>(t) : nullptr; }
    static const RectTransform* Of(const Transform* t) {
        return t && t->isRect_ ? static_cast<const RectTransform*>(t) : nullptr;
    }

    // Defaults: anchors (0.5, 0.5), pivot (0.5, 0.5), size delta (100, 100), anchored (0, 0).
    Vector2 anchorMin() const { return anchorMin_; }
    void set_anchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void set_anchorMax(Vector2 v);
    // Both anchors at once (one re-placement).
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return pivot_; }
    void set_pivot(Vector2 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void set_sizeDelta(Vector2 v);
    // The pivot's offset from the anchor reference (see the header comment).
    Vector2 anchoredPosition() const;
    void set_anchoredPosition(Vector2 v);
    // Offsets of the lower-left / upper-right corner from the lower-left / upper-right anchor
    // corner. Setting one keeps the opposite corner in place.
    Vector2 offsetMin() const;
    void set_offsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void set_offsetMax(Vector2 v);

    // Width and height.
    Vector2 size() const;
    // In the element's own local space: (-pivot * size, size).
    Rect rect() const;
    // The parent RectTransform's rect(); a zero rect when the parent is not a RectTransform.
    Rect parentRect() const;
    // The parent as a RectTransform (nullptr when it is none or a plain Transform).
    RectTransform* parentRectTransform() const;
    // Makes the size along AXIS equal to SIZE with the anchors as they are (sizeDelta changes).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Corners bottom-left, top-left, top-right, bottom-right: in own local space, and in world
    // space (screen pixels under a root canvas).
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    // The rectangle in the root canvas's space: canvas units, origin at the canvas's
    // bottom-left corner (axis-aligned bounds when rotated). Without a canvas: world bounds.
    Rect canvasRect() const;
    // Axis-aligned bounds in screen pixels (origin bottom-left).
    Rect screenRect() const;
    // The centre of the rectangle in screen pixels: where a tap lands on this element.
    Vector2 screenCenter() const;
    // True when SCREENPOINT lies inside the rectangle as drawn (rotation and scale included; a
    // zero scale contains nothing). Min edges inclusive, max edges exclusive.
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // SCREENPOINT in own local space; false (LOCAL untouched) when the element is flattened to
    // nothing by a zero scale.
    bool ScreenPointToLocal(Vector2 screenPoint, Vector2& local) const;

    // The root canvas this element lies under (its own when it is one), nullptr when none.
    Canvas* rootCanvas() const;

    // Re-places this element and every RectTransform below it after changes the element could
    // not see (see the header comment). Cost: the subtree.
    void ResolveSubtree();
    // Re-places this element's ancestors (root first) and the element itself. Cost: the depth.
    void ResolveChain() const;
    // What the UI layout pass runs on a root canvas: re-places the element itself and the
    // branches below it where a local position was written or an element re-parented since they
    // were last placed (the setters above re-place their subtree at once). Cost: the changed
    // branches.
    void ResolveChanged();

private:
    friend class Canvas;

    // Picks up a direct write of the local position, or follows the anchor reference.
    void Resolve() const;
    // The same with the parent's rectangle already known.
    void ResolveIn(const Rect& parentRect) const;
    Vector2 AnchorReferenceIn(const Rect& parentRect) const;
    // This element's rect() inside a parent of rectangle PARENTRECT.
    Rect RectIn(const Rect& parentRect) const;
    // Geometry without bringing the root canvas up to date first.
    Rect RawRect() const;
    Rect RawParentRect() const;
    // Lets the root canvas follow a screen resize before a query.
    void SyncRootCanvas() const;
    // Runs CHANGE between two re-placements of the subtree, so children keep their anchored
    // positions relative to the new geometry.
    template <class F>
    void ChangeGeometry(F&& change);
    static void ResolveTree(RectTransform& rt);
    static void ResolveTreeIn(RectTransform& rt, const Rect& parentRect);
    static void ResolveChangedIn(RectTransform& rt, const Rect& parentRect);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    // The element's own anchored position and the local position last placed from it.
    mutable Vector2 anchored_{0.0f, 0.0f};
    mutable Vector2 placed_{0.0f, 0.0f};
    mutable bool placedValid_ = false;
};

// A new active game object on the UI layer with a RectTransform, under PARENT when given (local
// values kept). In WORLD, or in World::Current().
GameObject& CreateUiObject(std::string name, Transform* parent = nullptr);
GameObject& CreateUiObject(World& world, std::string name, Transform* parent = nullptr);

// The RectTransform of OBJECT (nullptr when its transform is a plain one).
RectTransform* RectOf(const GameObject& object);

}  // namespace ui
}  // namespace engine
