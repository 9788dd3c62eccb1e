#pragma once
// Shared pieces of the UI module: small vector helpers, the per-world canvas list, and the walk
// over a canvas's tree that drawing and pointer hits both use (so they agree on order, canvas
// groups and masks).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

namespace ui {

class Canvas;
class Graphic;

// FNV-1a over raw bytes: cheap change-detection keys (a label's text settings, a group's inputs).
inline void Mix(std::uint64_t& h, const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
}
template <class T>
void Mix(std::uint64_t& h, const T& v) {
    Mix(h, &v, sizeof(T));
}

inline Vector2 XY(const Vector3& v) { return {v.x, v.y}; }
// Exact equality (Vector2's operator== is approximate on purpose).
inline bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
inline float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
inline float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Intersection of two rectangles of non-negative size; a zero-size rectangle when they do not
// overlap.
Rect Intersect(const Rect& a, const Rect& b);

// The canvases of one world that are enabled, in the order they were enabled, and how many
// layout groups and size fitters are enabled on active objects (the layout pass skips its fitting
// and placing walks while there are none).
struct CanvasList {
    std::vector<Ref<Canvas>> canvases;
    int enabledLayoutParts = 0;
    static CanvasList& Of(World& world);
};

// What the canvas groups and masks above an element make of it.
struct ElementState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;
};

// Calls VISIT(graphic, state) for every enabled graphic active in the hierarchy under CANVAS's
// object, depth-first in sibling order (draw order, back to front).
template <class Visit>
void WalkGraphics(Canvas& canvas, Visit&& visit);

// Applies the groups and the masks on OBJECT to STATE (the state of its parent).
void ApplyObject(const GameObject& object, ElementState& state);

// Logs an exception escaping a handler of COMPONENT as "[Type]: message".
void LogHandlerException(const Component& component, const char* what);

}  // namespace ui
}  // namespace engine

#include "ui/Walk.inl"
