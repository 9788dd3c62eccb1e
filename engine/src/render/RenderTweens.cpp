#include "engine/render/RenderTweens.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace engine::tween {

namespace {

// A float of a component through its accessors, holding it by Ref (the tween's target check runs
// first anyway; this keeps a destroyed component from ever being followed).
template <class C, class Get, class Set>
TweenHandle ComponentFloat(C& component, float end, float duration, Get get, Set set) {
    Ref<C> ref(component);
    return To([ref, get]() -> float { return ref ? (ref.get()->*get)() : 0.0f; },
              [ref, set](float v) {
                  if (C* c = ref.get()) (c->*set)(v);
              },
              end, duration)
        .SetTarget(component);
}

}  // namespace

TweenHandle FieldOfView(Camera& camera, float end, float duration) {
    return ComponentFloat(camera, end, duration, &Camera::fieldOfView, &Camera::set_fieldOfView);
}

TweenHandle Intensity(Light& light, float end, float duration) {
    return ComponentFloat(light, end, duration, &Light::intensity, &Light::set_intensity);
}

}  // namespace engine::tween
