/*
 * Builds ready-made tweens for transforms, colours and caller-supplied vectors. Plain moves,
 * scales and rotations wrap the transform in a Ref and hand a getter and a setter to To. Punches
 * and shakes first build a shape, a function from loop fraction to offset, and give it to an
 * offset tween that lays it over the value read when the delay ends. The transform helpers also
 * set the transform as the tween's target, so the tween ends silently with it. Fade, Punch and
 * Shake work through the caller's functions and set no target.
 */
#include "engine/core/TweenHelpers.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/tween/TweenManager.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace engine::tween {
namespace {

using detail::TweenCore;

// The accessors of the Transform helpers: a Ref, so a destroyed transform is never followed
// (the tween's target check runs first anyway; this is the second lock on the door).
template <class T, class Get, class Set>
TweenHandle TransformTween(Transform& transform, const T& end, float duration, Get get, Set set) {
    // Both lambdas capture this Ref by value, since they outlive the call and run in later tween
    // phases.
    Ref<Transform> ref(transform);
    return To([ref, get]() -> T { return ref ? get(*ref.get()) : T{}; },
              [ref, set](T v) {
                  if (Transform* t = ref.get()) set(*t, v);
              },
              end, duration)
        .SetTarget(transform);
}

// Drives one component and leaves the others alone, so tweens on different axes of the same
// transform can run side by side.
template <int Axis>
TweenHandle LocalMoveAxis(Transform& transform, float end, float duration) {
    return TransformTween(
        transform, end, duration, [](Transform& t) { return t.localPosition()[Axis]; },
        [](Transform& t, float v) {
            // The position is read afresh at each write; a copy kept from the start would undo
            // what other tweens or code did to the other two axes.
            Vector3 p = t.localPosition();
            p[Axis] = v;
            t.set_localPosition(p);
        });
}

// Swings out and back around zero; exactly zero at P = 1. N half-swings (out or back); the first
// reaches the full PUNCH, later ones fall off linearly to nothing at the end; swings back are
// scaled by ELASTICITY.
Vector3 PunchOffset(const Vector3& punch, int n, float elasticity, float p) {
    // The fraction arrives already eased, so anything outside 0 to 1 is cut off here.
    p = std::clamp(p, 0.0f, 1.0f);
    // The offset tweens test for an exact zero to restore the start value, so the end is returned
    // as a plain zero.
    if (p >= 1.0f) return Vector3::zero;
    // The sine below first peaks a quarter wave in, at 0.5 / n; for n = 4 that is 0.125.
    const float firstPeak = 0.5f / static_cast<float>(n);
    // Full strength up to the first peak, then a straight line down to 0. For n = 4 the second
    // peak, at p = 0.375, gets 0.625 / 0.875, about 0.71. Swings returns at least 2, which keeps
    // the divisor at 0.75 or more.
    const float envelope = std::min(1.0f, (1.0f - p) / (1.0f - firstPeak));
    // Each half-swing is half a sine wave, so odd ones go out (positive) and even ones go back
    // (negative).
    float s = std::sin(Mathf::PI * static_cast<float>(n) * p);
    if (s < 0.0f) s *= elasticity;
    return punch * (envelope * s);
}

// Vibrato counts half-swings per second: 10 over 0.5 s gives 5. The minimum of 2 keeps one swing
// out and one back even for a very short or zero duration.
int Swings(int vibrato, float duration) {
    const float n = std::round(static_cast<float>(std::max(vibrato, 0)) * std::max(duration, 0.0f));
    // The cap is applied while the number is still a float, because converting a float too large
    // for int is undefined. It also bounds the size of the shake key table.
    return std::max(2, static_cast<int>(std::min(n, 10000.0f)));
}

// Key offsets of a shake: zero at both ends, jumps in between with falling strength.
std::vector<Vector3> ShakeKeys(const Vector3& strength, int n, float randomness) {
    // One draw from the shared generator seeds a local one, so a shake advances the shared
    // sequence by one step however many keys it needs.
    Random::Generator rng(Random::Shared().NextUInt());
    const float stray = std::clamp(randomness, 0.0f, 180.0f) * Mathf::Deg2Rad;
    // There are n + 1 keys for n segments. The loop fills only 1 to n - 1, so the first and last
    // stay zero and the shake begins and ends at the start value.
    std::vector<Vector3> keys(static_cast<std::size_t>(n) + 1, Vector3::zero);
    Vector3 dir = rng.onUnitSphere();
    for (int k = 1; k < n; ++k) {
        // Straight back across the start, turned away by up to RANDOMNESS about a random
        // perpendicular axis.
        Vector3 axis = Vector3::Cross(dir, rng.onUnitSphere()).normalized();
        // The cross product vanishes when the random vector lies along dir. Up is tried next, and
        // if dir itself lies along up, right is perpendicular to it.
        if (axis == Vector3::zero) axis = Vector3::Cross(dir, Vector3::up).normalized();
        if (axis == Vector3::zero) axis = Vector3::right;
        // A turn of 0 goes straight back along the same line, and 180 degrees would point the same
        // way as before. Normalizing keeps rounding errors from building up over many keys.
        dir = (Quaternion::AngleAxis(rng.Range(0.0f, stray) * Mathf::Rad2Deg, axis) * -dir).normalized();
        // For n = 5 the four inner keys get 0.8, 0.6, 0.4 and 0.2 of the strength.
        const float fall = 1.0f - static_cast<float>(k) / static_cast<float>(n);
        // Strength scales each component separately, so an axis with strength 0 does not shake.
        keys[static_cast<std::size_t>(k)] = Vector3::Scale(dir, strength) * fall;
    }
    return keys;
}

// Interpolates linearly between neighbouring keys. With 6 keys and p = 0.5, x is 2.5, which lies
// halfway between keys 2 and 3.
Vector3 ShakeOffset(const std::vector<Vector3>& keys, float p) {
    const int n = static_cast<int>(keys.size()) - 1;
    p = std::clamp(p, 0.0f, 1.0f);
    if (p >= 1.0f) return Vector3::zero;
    const float x = p * static_cast<float>(n);
    // The limit keeps k + 1 inside the table even if a p just below 1 rounds x up to n.
    const int k = std::min(n - 1, static_cast<int>(x));
    return Vector3::LerpUnclamped(keys[static_cast<std::size_t>(k)], keys[static_cast<std::size_t>(k) + 1],
                                  x - static_cast<float>(k));
}

using OffsetShape = std::function<Vector3(float)>;

// A tween that lays an offset over the start value: added for positions and scales, as Euler
// angles after the start rotation for rotations. The start value itself is written when the
// offset is zero, so the end is exact.
class OffsetTween final : public TweenCore {
public:
    OffsetTween(std::function<Vector3()> get, std::function<void(Vector3)> set, OffsetShape shape,
                float duration)
        : TweenCore(duration), get_(std::move(get)), set_(std::move(set)), shape_(std::move(shape)) {}

protected:
    // Read once and kept through loops and restarts, so each pass swings around the same value.
    // Without a getter the offset is laid over zero.
    void ReadStart() override { start_ = get_ ? get_() : Vector3::zero; }
    void Write(float e) override {
        const Vector3 off = shape_(e);
        if (set_) set_(off.x == 0.0f && off.y == 0.0f && off.z == 0.0f ? start_ : start_ + off);
    }

private:
    std::function<Vector3()> get_;
    std::function<void(Vector3)> set_;
    OffsetShape shape_;
    Vector3 start_;
};

// Rotations need a class of their own because the offset is combined by quaternion multiplication,
// not by adding vectors.
class RotationOffsetTween final : public TweenCore {
public:
    RotationOffsetTween(Ref<Transform> transform, OffsetShape shape, float duration)
        : TweenCore(duration), transform_(std::move(transform)), shape_(std::move(shape)) {}

protected:
    void ReadStart() override {
        if (Transform* t = transform_.get()) start_ = t->localRotation();
    }
    void Write(float e) override {
        Transform* t = transform_.get();
        // If the transform is gone nothing is written, so the identity left in start_ by a failed
        // read is never applied.
        if (!t) return;
        const Vector3 off = shape_(e);
        t->set_localRotation(off.x == 0.0f && off.y == 0.0f && off.z == 0.0f ? start_
                                                                               : start_ * Quaternion::Euler(off));
    }

private:
    Ref<Transform> transform_;
    OffsetShape shape_;
    Quaternion start_ = Quaternion::identity;
};

// The swing count is fixed here from the duration, so callers must pass the same duration to the
// tween. Elasticity 0 removes the swings back and 1 makes them as strong as the swings out.
OffsetShape PunchShape(const Vector3& punch, float duration, int vibrato, float elasticity) {
    const int n = Swings(vibrato, duration);
    const float el = std::clamp(elasticity, 0.0f, 1.0f);
    return [punch, n, el](float p) { return PunchOffset(punch, n, el, p); };
}

OffsetShape ShakeShape(const Vector3& strength, float duration, int vibrato, float randomness) {
    // The random path is drawn once, when the tween is made, so loops and restarts repeat the same
    // shake. The keys are shared because copying a std::function copies its captures.
    auto keys = std::make_shared<const std::vector<Vector3>>(ShakeKeys(strength, Swings(vibrato, duration), randomness));
    return [keys](float p) { return ShakeOffset(*keys, p); };
}

// Sets no target. Whatever the getter and setter refer to must outlive the tween, unless the
// caller sets a target or kills it in time.
TweenHandle OffsetOn(std::function<Vector3()> get, std::function<void(Vector3)> set, OffsetShape shape,
                     float duration) {
    return detail::AddTween(std::make_shared<OffsetTween>(std::move(get), std::move(set), std::move(shape), duration));
}

TweenHandle LocalPositionOffset(Transform& transform, OffsetShape shape, float duration) {
    Ref<Transform> ref(transform);
    return OffsetOn([ref] { return ref ? ref.get()->localPosition() : Vector3::zero; },
                    [ref](Vector3 v) {
                        if (Transform* t = ref.get()) t->set_localPosition(v);
                    },
                    std::move(shape), duration)
        .SetTarget(transform);
}

TweenHandle LocalScaleOffset(Transform& transform, OffsetShape shape, float duration) {
    Ref<Transform> ref(transform);
    // Unlike the position version, this falls back to one, the neutral scale, when the transform
    // is gone.
    return OffsetOn([ref] { return ref ? ref.get()->localScale() : Vector3::one; },
                    [ref](Vector3 v) {
                        if (Transform* t = ref.get()) t->set_localScale(v);
                    },
                    std::move(shape), duration)
        .SetTarget(transform);
}

TweenHandle LocalRotationOffset(Transform& transform, OffsetShape shape, float duration) {
    return detail::AddTween(std::make_shared<RotationOffsetTween>(Ref<Transform>(transform), std::move(shape), duration))
        .SetTarget(transform);
}

}  // namespace

// Works in world space: the world position is set at each write, so a parent that moves meanwhile
// does not shift the end point.
TweenHandle Move(Transform& transform, const Vector3& end, float duration) {
    return TransformTween(
        transform, end, duration, [](Transform& t) { return t.position(); },
        [](Transform& t, const Vector3& v) { t.set_position(v); });
}

TweenHandle LocalMove(Transform& transform, const Vector3& end, float duration) {
    return TransformTween(
        transform, end, duration, [](Transform& t) { return t.localPosition(); },
        [](Transform& t, const Vector3& v) { t.set_localPosition(v); });
}

TweenHandle LocalMoveX(Transform& transform, float end, float duration) { return LocalMoveAxis<0>(transform, end, duration); }
TweenHandle LocalMoveY(Transform& transform, float end, float duration) { return LocalMoveAxis<1>(transform, end, duration); }
TweenHandle LocalMoveZ(Transform& transform, float end, float duration) { return LocalMoveAxis<2>(transform, end, duration); }

TweenHandle Scale(Transform& transform, const Vector3& end, float duration) {
    return TransformTween(
        transform, end, duration, [](Transform& t) { return t.localScale(); },
        [](Transform& t, const Vector3& v) { t.set_localScale(v); });
}

TweenHandle Scale(Transform& transform, float end, float duration) {
    return Scale(transform, Vector3{end, end, end}, duration);
}

TweenHandle Rotate(Transform& transform, const Vector3& endEuler, float duration) {
    // The angles become a single orientation before the tween is made, so whole extra turns in
    // them do not change the orientation reached.
    return Rotate(transform, Quaternion::Euler(endEuler), duration);
}

TweenHandle Rotate(Transform& transform, const Quaternion& end, float duration) {
    return TransformTween(
        transform, end, duration, [](Transform& t) { return t.rotation(); },
        [](Transform& t, const Quaternion& q) { t.set_rotation(q); });
}

TweenHandle LocalRotate(Transform& transform, const Vector3& endEuler, float duration) {
    return LocalRotate(transform, Quaternion::Euler(endEuler), duration);
}

TweenHandle LocalRotate(Transform& transform, const Quaternion& end, float duration) {
    return TransformTween(
        transform, end, duration, [](Transform& t) { return t.localRotation(); },
        [](Transform& t, const Quaternion& q) { t.set_localRotation(q); });
}

TweenHandle Fade(std::function<Color()> getter, std::function<void(Color)> setter, float alpha, float duration) {
    // Both lambdas need the getter: one to read the start alpha, the other to read the current
    // colour. Sharing it avoids a second copy of the caller's function and its captures.
    auto get = std::make_shared<std::function<Color()>>(std::move(getter));
    return To([get] { return *get ? (*get)().a : 0.0f; },
              [get, set = std::move(setter)](float a) {
                  // With either function empty the tween still runs its clock and callbacks but
                  // writes nothing.
                  if (!*get || !set) return;
                  // The colour is fetched again at each write, so changes made elsewhere to red,
                  // green or blue survive the fade.
                  Color c = (*get)();
                  c.a = a;
                  set(c);
              },
              alpha, duration);
}

TweenHandle PunchPosition(Transform& transform, const Vector3& punch, float duration, int vibrato, float elasticity) {
    // The duration is used twice: in the shape to work out the number of half-swings, and in the
    // tween as the length of a loop.
    return LocalPositionOffset(transform, PunchShape(punch, duration, vibrato, elasticity), duration);
}

TweenHandle PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return LocalScaleOffset(transform, PunchShape(punch, duration, vibrato, elasticity), duration);
}

// Here punch holds Euler angles, turned into a rotation at each write.
TweenHandle PunchRotation(Transform& transform, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return LocalRotationOffset(transform, PunchShape(punch, duration, vibrato, elasticity), duration);
}

TweenHandle Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, const Vector3& punch,
                  float duration, int vibrato, float elasticity) {
    return OffsetOn(std::move(getter), std::move(setter), PunchShape(punch, duration, vibrato, elasticity), duration);
}

TweenHandle ShakePosition(Transform& transform, float duration, const Vector3& strength, int vibrato,
                          float randomness) {
    // The shape is built during this call, so the keys are drawn now even if a delay is set on the
    // returned handle.
    return LocalPositionOffset(transform, ShakeShape(strength, duration, vibrato, randomness), duration);
}

TweenHandle ShakeScale(Transform& transform, float duration, const Vector3& strength, int vibrato, float randomness) {
    return LocalScaleOffset(transform, ShakeShape(strength, duration, vibrato, randomness), duration);
}

TweenHandle ShakeRotation(Transform& transform, float duration, const Vector3& strength, int vibrato,
                          float randomness) {
    return LocalRotationOffset(transform, ShakeShape(strength, duration, vibrato, randomness), duration);
}

TweenHandle Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                  const Vector3& strength, int vibrato, float randomness) {
    return OffsetOn(std::move(getter), std::move(setter), ShakeShape(strength, duration, vibrato, randomness),
                    duration);
}

}  // namespace engine::tween
