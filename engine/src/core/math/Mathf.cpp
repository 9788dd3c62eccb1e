/*
 * Scalar float helpers: minimum and maximum, wrapping, angles in degrees, easing, and rounding to
 * int. Repeat is the base of the angle code: DeltaAngle uses it to find the shortest turn, and the
 * other angle functions apply that turn to their start value. The int conversions share one
 * saturating cast.
 */
#include <climits>

#include "engine/core/Math.h"

namespace engine {
namespace {

template <typename T>
T MinOf(std::initializer_list<T> values) {
    // An empty list gives 0, as there is no first value to start from.
    if (values.size() == 0) return T{};
    T best = *values.begin();
    for (T v : values) best = v < best ? v : best;
    return best;
}

template <typename T>
T MaxOf(std::initializer_list<T> values) {
    if (values.size() == 0) return T{};
    T best = *values.begin();
    for (T v : values) best = v > best ? v : best;
    return best;
}

// Float to int without undefined behaviour: NaN gives 0, values past the int range clamp.
int ToIntSaturated(float v) {
    if (std::isnan(v)) return 0;
    // INT_MAX has no exact float form, so the test uses 2^31, the first float past the range.
    if (v >= 2147483648.0f) return INT_MAX;
    if (v <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(v);
}

}  // namespace

float Mathf::Min(std::initializer_list<float> values) { return MinOf(values); }
float Mathf::Max(std::initializer_list<float> values) { return MaxOf(values); }
int Mathf::Min(std::initializer_list<int> values) { return MinOf(values); }
int Mathf::Max(std::initializer_list<int> values) { return MaxOf(values); }

// Floor makes negative input wrap upward: Repeat(-30, 360) is -30 + 360 = 330. Rounding can make
// the result equal to length for a tiny negative t, so callers that need it strictly below must
// check.
float Mathf::Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // A triangle wave over twice the length: with length 3, t = 4 gives 3 - |4 - 3| = 2.
    return length - std::fabs(t - length);
}

// The signed shortest turn, above -180 and up to 180. From 350 to 10, -340 wraps to 20.
float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    // The result isn't wrapped: halfway from 350 to 10 is 360, not 0.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself avoids overshoot and ends exactly on it. A negative maxDelta
    // fails this test and moves away from the target.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Aims at current + delta, the target's equivalent on the short side: from 350 toward 10 by 5
    // gives 355.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The curve 3t^2 - 2t^3 is flat at both ends: t = 0.25 gives 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
    // A zero step would divide by zero below; nothing moves in no time.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    // The spring works on a target at most maxChange away, which limits the speed. The real one is
    // kept in originalTarget for the overshoot test.
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never pass the target: land on it and stop.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance grows with the values, about 0.001 at 1000. The Epsilon term keeps a small
    // margin near zero, where the relative part vanishes.
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::Round(float v) {
    // Infinity and NaN pass through, since infinity minus its floor would be NaN. For finite
    // input, 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    if (!std::isfinite(v)) return v;
    const float floor = std::floor(v);
    const float frac = v - floor;
    if (frac > 0.5f) return floor + 1.0f;
    if (frac < 0.5f) return floor;
    // Exactly half: to the even neighbour.
    return std::fmod(floor, 2.0f) == 0.0f ? floor : floor + 1.0f;
}

int Mathf::RoundToInt(float v) { return ToIntSaturated(Round(v)); }
int Mathf::FloorToInt(float v) { return ToIntSaturated(std::floor(v)); }
int Mathf::CeilToInt(float v) { return ToIntSaturated(std::ceil(v)); }

float Mathf::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f || angle > 360.0f) {
        // Whole turns towards zero, keeping the sign, so 370 -> 10 and -370 -> -10.
        angle = std::fmod(angle, 360.0f);
    }
    return Clamp(angle, min, max);
}

// Wraps into the range above -180 up to 180: 190 becomes -170, and -180 becomes 180.
float Mathf::NormalizeAngle180(float angle) {
    float a = Repeat(angle, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a <= -180.0f) a += 360.0f;
    return a;
}

float Mathf::NormalizeAngle360(float angle) {
    float a = Repeat(angle, 360.0f);
    // Repeat may return 360 itself after rounding, and this keeps the result below a full turn.
    if (a >= 360.0f) a = 0.0f;
    return a;
}

}  // namespace engine
