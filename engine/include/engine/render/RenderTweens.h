#pragma once
// Ready-made tweens of render values, built on the generic ones (Tween.h). Each ties the tween
// to the component as its target and holds it by Ref, so a destroyed camera or light ends its
// tweens silently and tween::Kill(component) stops them.

#include "engine/core/Math.h"
#include "engine/core/Tween.h"

namespace engine {

class Camera;
class Light;

namespace tween {

// The camera's field of view to END degrees.
TweenHandle FieldOfView(Camera& camera, float end, float duration);
// The light's intensity to END.
TweenHandle Intensity(Light& light, float end, float duration);

}  // namespace tween
}  // namespace engine
