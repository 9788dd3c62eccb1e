// Template part of Internal.h.

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace ui {
namespace detail {

template <class Visit>
void WalkNode(const Transform& t, ElementState state, Visit& visit) {
    const GameObject& go = t.gameObject();
    if (!go.activeInHierarchy()) return;
    ApplyObject(go, state);
    for (const auto& c : go.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) visit(*g, static_cast<const ElementState&>(state));
    // By index: a visitor must not change the hierarchy, but if one does this does not crash.
    for (std::size_t i = 0; i < t.children().size(); ++i) WalkNode(*t.children()[i], state, visit);
}

}  // namespace detail

template <class Visit>
void WalkGraphics(Canvas& canvas, Visit&& visit) {
    detail::WalkNode(canvas.gameObject().transform(), ElementState{}, visit);
}

}  // namespace ui
}  // namespace engine
