#pragma once
// Ready-made tweens for the common cases. Each returns the TweenHandle of a new tween with the
// defaults of Tween.h (ease OutQuad, game time, one loop), so chain SetEase, SetUpdate(true),
// OnComplete, ... as needed. The Transform helpers set the transform as the tween's target and
// hold it by Ref: a transform destroyed mid-tween ends its tweens silently, and
// tween::Kill(transform) stops them.
//
// Helpers for UI elements, cameras and other modules' types live with those types and build on
// the generic ones here (Fade, Punch, Shake with a getter and a setter).

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Tween.h"

namespace engine {

class Transform;

namespace tween {

// World position / local position to END.
TweenHandle Move(Transform& transform, const Vector3& end, float duration);
TweenHandle LocalMove(Transform& transform, const Vector3& end, float duration);
// One axis of the local position; the other two are left to whoever else moves them.
TweenHandle LocalMoveX(Transform& transform, float end, float duration);
TweenHandle LocalMoveY(Transform& transform, float end, float duration);
TweenHandle LocalMoveZ(Transform& transform, float end, float duration);

// Local scale to END, or to (END, END, END).
TweenHandle Scale(Transform& transform, const Vector3& end, float duration);
TweenHandle Scale(Transform& transform, float end, float duration);

// World / local rotation to the Euler angles END (degrees) or to a rotation. The turn takes the
// shorter way, so angles a whole turn apart are the same end (a spin needs a float tween of
// an angle).
TweenHandle Rotate(Transform& transform, const Vector3& endEuler, float duration);
TweenHandle Rotate(Transform& transform, const Quaternion& end, float duration);
TweenHandle LocalRotate(Transform& transform, const Vector3& endEuler, float duration);
TweenHandle LocalRotate(Transform& transform, const Quaternion& end, float duration);

// A float or int value through a getter and a setter (tween::To with the type spelled out; the
// int one rounds half to even, see tween::To).
template <class Get, class Set>
TweenHandle Float(Get&& getter, Set&& setter, float end, float duration) {
    return To(std::forward<Get>(getter), std::forward<Set>(setter), end, duration);
}
template <class Get, class Set>
TweenHandle Int(Get&& getter, Set&& setter, int end, float duration) {
    return To(std::forward<Get>(getter), std::forward<Set>(setter), end, duration);
}

// The alpha of a colour to ALPHA; red, green and blue are read again at every update, so a
// colour tween running beside it keeps its say over them.
TweenHandle Fade(std::function<Color()> getter, std::function<void(Color)> setter, float alpha, float duration);

// A punch: the value swings out toward start + PUNCH, back past the start by ELASTICITY (0 to
// 1) of the swing, and so on with falling strength, and is exactly the start value again at the
// end. VIBRATO is the number of swings (out or back) per second; every punch makes at least one
// out and one back. The start value is read when the tween starts. Euler angles for rotations.
TweenHandle PunchPosition(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                          float elasticity = 1.0f);
TweenHandle PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                       float elasticity = 1.0f);
TweenHandle PunchRotation(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                          float elasticity = 1.0f);
TweenHandle Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, const Vector3& punch,
                  float duration, int vibrato = 10, float elasticity = 1.0f);

// A shake: the value jumps about its start by up to STRENGTH per axis, VIBRATO times a second,
// with falling strength, and is exactly the start value again at the end. RANDOMNESS (0 to 180
// degrees) is how far each jump's direction may stray from straight back across the start:
// 0 shakes along one line. The pattern comes from the shared Random when the tween is made, so
// a seeded game shakes the same way every run. Local position, local scale, local rotation
// (Euler degrees).
TweenHandle ShakePosition(Transform& transform, float duration, const Vector3& strength, int vibrato = 10,
                          float randomness = 90.0f);
TweenHandle ShakeScale(Transform& transform, float duration, const Vector3& strength, int vibrato = 10,
                       float randomness = 90.0f);
TweenHandle ShakeRotation(Transform& transform, float duration, const Vector3& strength, int vibrato = 10,
                          float randomness = 90.0f);
TweenHandle Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                  const Vector3& strength, int vibrato = 10, float randomness = 90.0f);

}  // namespace tween
}  // namespace engine
