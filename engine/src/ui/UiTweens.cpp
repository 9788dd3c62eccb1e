// Tween helpers for UI elements.

#include "engine/ui/UiTweens.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace tween {

// Both lambdas capture their own copy of g, so neither depends on the locals once this returns.
// They test it on each call: when it is empty, the getter yields 0 and the setter does nothing.
TweenHandle Fade(ui::Graphic& graphic, float alpha, float duration) {
    const Ref<ui::Graphic> g(graphic);
    return To([g] { return g ? g->color.a : 0.0f; },
              [g](float a) {
                  // Writes the alpha channel alone, so red, green and blue stay free for other
                  // code to change meanwhile.
                  if (g) g->color.a = a;
              },
              alpha, duration)
        .SetTarget(graphic);
}

TweenHandle Fade(ui::CanvasGroup& group, float alpha, float duration) {
    const Ref<ui::CanvasGroup> g(group);
    return To([g] { return g ? g->alpha() : 0.0f; },
              [g](float a) {
                  if (g) g->set_alpha(a);
              },
              alpha, duration)
        .SetTarget(group);
}

// Interpolates the whole colour, alpha included, so a Fade running on the same graphic writes the
// same channel and the later write of the two wins.
TweenHandle ColorTo(ui::Graphic& graphic, const Color& color, float duration) {
    const Ref<ui::Graphic> g(graphic);
    return To([g] { return g ? g->color : Color(); },
              [g](Color c) {
                  if (g) g->color = c;
              },
              color, duration)
        .SetTarget(graphic);
}

TweenHandle FillAmount(ui::Image& image, float amount, float duration) {
    const Ref<ui::Image> i(image);
    return To([i] { return i ? i->fillAmount() : 0.0f; },
              [i](float v) {
                  // Goes through the setter, as the value is not a plain field here.
                  if (i) i->set_fillAmount(v);
              },
              amount, duration)
        .SetTarget(image);
}

TweenHandle AnchorPos(ui::RectTransform& rect, Vector2 position, float duration) {
    const Ref<ui::RectTransform> r(rect);
    return To([r] { return r ? r->anchoredPosition() : Vector2(); },
              [r](Vector2 p) {
                  if (r) r->set_anchoredPosition(p);
              },
              position, duration)
        .SetTarget(rect);
}

// Works like AnchorPos, with an empty Ref read as a zero-argument Vector2.
TweenHandle SizeDelta(ui::RectTransform& rect, Vector2 size, float duration) {
    const Ref<ui::RectTransform> r(rect);
    return To([r] { return r ? r->sizeDelta() : Vector2(); },
              [r](Vector2 s) {
                  if (r) r->set_sizeDelta(s);
              },
              size, duration)
        .SetTarget(rect);
}

}  // namespace tween
}  // namespace engine
