#pragma once
// Tween helpers for UI elements, beside the generic ones of TweenHelpers.h (same defaults). Each ties the tween to the
// component as its target and holds it by Ref, so a destroyed element ends its tweens silently.

#include "engine/core/Math.h"
#include "engine/core/Tween.h"

namespace engine {
namespace ui {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
}  // namespace ui

namespace tween {

// The alpha of a graphic's colour / of a canvas group.
TweenHandle Fade(ui::Graphic& graphic, float alpha, float duration);
TweenHandle Fade(ui::CanvasGroup& group, float alpha, float duration);
// The whole colour of a graphic.
TweenHandle ColorTo(ui::Graphic& graphic, const Color& color, float duration);
TweenHandle FillAmount(ui::Image& image, float amount, float duration);
TweenHandle AnchorPos(ui::RectTransform& rect, Vector2 position, float duration);
TweenHandle SizeDelta(ui::RectTransform& rect, Vector2 size, float duration);

}  // namespace tween
}  // namespace engine
