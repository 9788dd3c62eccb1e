#pragma once
// A screen marker over a target in the world. It is clamped to the screen and to its border (the
// parent rectangle), shows an arrow toward the target when the target lies outside the border,
// shrinks as the player comes near and vanishes close by:
//   distance < _distanceLimitDissappearing (15 m)   scale 0
//   up to _distanceLimitScaling (35 m)              scale distance / 35
//   beyond it                                       scale 1; exactly at 35 m it stays as it was
// The clamps are taken from the element's, the border's and the screen's safe-area sizes each
// time the marker is enabled; placement runs after every frame, so it sees the target and the
// camera where this frame left them.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class Registry;
class Transform;
namespace ui {
class Image;
class Label;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace Views {

class TargetIndicatorView : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    // The tracked object; none hides the marker.
    engine::Ref<engine::Transform> target;
    // The distance origin.
    engine::Ref<engine::Transform> player;
    engine::Ref<engine::ui::Image> indicatorImage;
    // The scene's main camera, found on first use (and again once it is gone).
    static engine::Ref<engine::Camera> _mainCamera;
    // The arrow.
    engine::Ref<engine::Transform> _indicatorDirectionImage;
    engine::Ref<engine::ui::Label> _indicatorText;
    // The marker's colour while shown.
    engine::Color _indicatorImageColor = engine::Color::white;
    // Screen clamp, in screen pixels.
    engine::Vector2 _ScreenMin;
    engine::Vector2 _ScreenMax;
    // Border clamp, as anchored positions.
    engine::Vector2 _RectMin;
    engine::Vector2 _RectMax;
    float _distance = 0.0f;
    float _distanceLimitScaling = 35.0f;
    float _distanceLimitDissappearing = 15.0f;
    // This frame's projected and screen-clamped points.
    engine::Vector2 _rawPosition;
    engine::Vector2 _clampedPosition;

    static engine::Camera* MainCamera();
    // The parent rectangle; nullptr when the parent is not a UI rectangle.
    engine::ui::RectTransform* _border() const;

    // Marker in its colour, text white.
    void ShowIndicator();
    // Marker and text fully transparent.
    void HideIndicator();

    void OnEnable() override;
    void LateUpdate() override;

private:
    engine::ui::RectTransform* Rect() const;
    void Place(engine::ui::RectTransform& rect, const engine::Vector3& projected);
    void PointArrow(engine::Vector2 anchored) const;
    void ScaleByDistance();
};

}  // namespace Views
