/*
 * Keeps a screen marker on a world target. Every late frame the target is projected to screen
 * pixels, clamped to the screen limits, clamped again inside the parent rectangle, and the result
 * decides the arrow's rotation; the player's distance then sets the marker's scale. OnEnable
 * computes both sets of limits and Place only reads them, so a size change while the marker is
 * enabled takes effect at the next enable. Missing references skip the step that needs them.
 */
#include "gameplay/hud/TargetIndicatorView.h"

#include <cmath>

#include "core/util/EngineExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Views {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

engine::Ref<engine::Camera> TargetIndicatorView::_mainCamera;

// The strings are separate from the member names, so renaming a member leaves its registered name
// unchanged. _mainCamera is not registered: it is static and looked up at run time.
void TargetIndicatorView::Reflect(engine::Registry& registry) {
    registry.Component<TargetIndicatorView>("Views.TargetIndicatorView")
        .Field("target", &TargetIndicatorView::target)
        .Field("player", &TargetIndicatorView::player)
        .Field("indicatorImage", &TargetIndicatorView::indicatorImage)
        .Field("_indicatorDirectionImage", &TargetIndicatorView::_indicatorDirectionImage)
        .Field("_indicatorText", &TargetIndicatorView::_indicatorText)
        .Field("_indicatorImageColor", &TargetIndicatorView::_indicatorImageColor)
        .Field("_ScreenMin", &TargetIndicatorView::_ScreenMin)
        .Field("_ScreenMax", &TargetIndicatorView::_ScreenMax)
        .Field("_RectMin", &TargetIndicatorView::_RectMin)
        .Field("_RectMax", &TargetIndicatorView::_RectMax)
        .Field("_distance", &TargetIndicatorView::_distance)
        .Field("_distanceLimitScaling", &TargetIndicatorView::_distanceLimitScaling)
        .Field("_distanceLimitDissappearing", &TargetIndicatorView::_distanceLimitDissappearing)
        .Field("_rawPosition", &TargetIndicatorView::_rawPosition)
        .Field("_clampedPosition", &TargetIndicatorView::_clampedPosition)
        .Method("ShowIndicator", &TargetIndicatorView::ShowIndicator)
        .Method("HideIndicator", &TargetIndicatorView::HideIndicator);
}

engine::Camera* TargetIndicatorView::MainCamera() {
    // The cache is static, so all markers share one lookup. When no main camera is found the
    // reference stays empty and the next call searches again.
    if (!_mainCamera) _mainCamera = engine::Ref<engine::Camera>(engine::Camera::main());
    return _mainCamera.get();
}

engine::ui::RectTransform* TargetIndicatorView::Rect() const {
    // The cast gives null when this object has a plain transform instead of a UI rectangle, so
    // callers must check the result. Constness is cast away so that const methods can also reach
    // the rectangle.
    return dynamic_cast<engine::ui::RectTransform*>(&const_cast<TargetIndicatorView*>(this)->transform());
}

engine::ui::RectTransform* TargetIndicatorView::_border() const {
    const engine::ui::RectTransform* rect = Rect();
    return rect ? rect->parentRectTransform() : nullptr;
}

void TargetIndicatorView::ShowIndicator() {
    // LateUpdate comes through here every frame that has a target, so a new _indicatorImageColor
    // shows on the next frame, and a colour written to the image from elsewhere is overwritten.
    if (auto* image = indicatorImage.get()) image->color = _indicatorImageColor;
    if (auto* text = _indicatorText.get()) text->color = engine::Color::white;
}

void TargetIndicatorView::HideIndicator() {
    // Only the alpha drops to zero. The image and text objects stay active, and ShowIndicator
    // brings them back by writing colours alone.
    if (auto* image = indicatorImage.get()) image->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    if (auto* text = _indicatorText.get()) text->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
}

void TargetIndicatorView::OnEnable() {
    const engine::ui::RectTransform* rect = Rect();
    if (!rect) return;
    const Vector2 half = rect->size() * 0.5f;
    const engine::Rect safe = engine::ui::SafeArea::Get();
    // Half the marker's size is kept free at each side. A 100 x 100 marker in a 1920 x 1080 safe
    // area gets a minimum of (50, 50) and a maximum of (1870, 1030).
    _ScreenMin = half;
    _ScreenMax = Vector2(safe.width - half.x, safe.height - half.y);
    if (const engine::ui::RectTransform* border = _border()) {
        const Vector2 borderHalf = border->size() * 0.5f;
        // These limits are symmetric about zero, so they count from the centre of the border. With
        // a border 800 wide and a marker 100 wide, x runs from 50 - 400 = -350 to 400 - 50 = 350.
        _RectMin = half - borderHalf;
        _RectMax = borderHalf - half;
    }
}

void TargetIndicatorView::LateUpdate() {
    const engine::Transform* tracked = target.get();
    if (!tracked) {
        HideIndicator();
        return;
    }
    ShowIndicator();
    engine::ui::RectTransform* rect = Rect();
    const engine::Camera* camera = MainCamera();
    // Placement needs both a rectangle and a camera; the distance scaling below needs neither and
    // runs regardless.
    if (rect && camera) Place(*rect, Extensions::EngineExtensions::WorldToScreenPointProjected(*camera, tracked->position()));
    ScaleByDistance();
}

// A target exactly on the camera plane projects to no point at all; the marker then stays where
// the last frame put it rather than vanishing to a non-finite position.
void TargetIndicatorView::Place(engine::ui::RectTransform& rect, const Vector3& projected) {
    if (!std::isfinite(projected.x) || !std::isfinite(projected.y)) return;
    _rawPosition = Vector2(projected.x, projected.y);
    const engine::ui::RectTransform* border = _border();
    // The test uses the raw point, before any clamping. The clamped point is pulled back toward
    // the border, so it could not tell that the target lies outside. Without a border the arrow is
    // switched off.
    if (engine::Transform* arrow = _indicatorDirectionImage.get())
        arrow->gameObject().SetActive(border && !border->ContainsScreenPoint(_rawPosition));

    _clampedPosition = Vector2(Mathf::Clamp(_rawPosition.x, _ScreenMin.x, _ScreenMax.x),
                               Mathf::Clamp(_rawPosition.y, _ScreenMin.y, _ScreenMax.y));
    // The position is set before anchoredPosition is read: the read then returns the same point in
    // the parent's coordinates, the ones _RectMin and _RectMax are expressed in. Swapping the two
    // steps would clamp last frame's position.
    rect.set_position(Vector3(_clampedPosition.x, _clampedPosition.y, 0.0f));
    // The border clamp holds only with a border to clamp to.
    if (border) {
        const Vector2 anchored = rect.anchoredPosition();
        rect.set_anchoredPosition(Vector2(Mathf::Clamp(anchored.x, _RectMin.x, _RectMax.x),
                                          Mathf::Clamp(anchored.y, _RectMin.y, _RectMax.y)));
    }
    // The anchored position is read again because the border clamp may have moved the marker.
    PointArrow(rect.anchoredPosition());
}

// The arrow's up axis points from the marker back toward the centre of the border.
void TargetIndicatorView::PointArrow(Vector2 anchored) const {
    engine::Transform* arrow = _indicatorDirectionImage.get();
    if (!arrow) return;
    // Too close to the centre to have a direction: the arrow stands upright.
    if (anchored.magnitude() <= 1e-5f) {
        arrow->set_rotation(engine::Quaternion::identity);
        return;
    }
    const Vector2 toward = anchored.normalized() * -1.0f;
    // Turning the up axis by an angle a gives (-sin a, cos a), hence the negated x as first
    // argument. A marker at (300, 0) has toward = (-1, 0), which gives 90 degrees and an arrow
    // pointing left, to the centre.
    const float degrees = Mathf::Atan2(-toward.x, toward.y) * Mathf::Rad2Deg;
    arrow->set_rotation(engine::Quaternion::Euler(0.0f, 0.0f, degrees));
}

void TargetIndicatorView::ScaleByDistance() {
    const engine::Transform* from = player.get();
    const engine::Transform* tracked = target.get();
    if (!from || !tracked) return;
    _distance = Vector3::Distance(tracked->position(), from->position());
    // The negative start value means "leave the scale alone". It survives when the distance equals
    // _distanceLimitScaling, since both comparisons with that limit are strict.
    float scale = -1.0f;
    if (_distance < _distanceLimitDissappearing) {
        scale = 0.0f;
    } else if (_distance < _distanceLimitScaling) {
        // The divisor is above zero here, because a distance that cannot be negative is below it.
        // At 17.5 with a limit of 35 the scale is 0.5. At the default near limit of 15 it jumps
        // between 0 and about 0.43 instead of fading out.
        scale = _distance / _distanceLimitScaling;
    } else if (_distance > _distanceLimitScaling) {
        scale = 1.0f;
    }
    if (scale >= 0.0f) transform().set_localScale(Vector3(scale, scale, scale));
}

}  // namespace Views
