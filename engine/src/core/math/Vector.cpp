/*
 * Implements the arithmetic on two-, three- and four-component vectors: normalizing, measuring,
 * projecting, blending and stepping towards a target. Vectors too short to have a direction
 * normalize to zero, and the spherical methods fall back to straight-line motion for them.
 * Otherwise those methods split a vector into direction and length, turn the direction with a
 * quaternion and change the length separately. SmoothDamp carries state between calls in a
 * velocity that the caller owns and must pass back at each step.
 */
#include <ostream>

#include "engine/core/Math.h"

namespace engine {
namespace {

// Below this length a vector has no usable direction.
constexpr float kNormalizeEpsilon = 1e-5f;
// Below this squared length product two vectors make no measurable angle.
constexpr float kAngleEpsilon = 1e-15f;

}  // namespace

Vector2 Vector2::normalized() const {
    const float mag = magnitude();
    return mag > kNormalizeEpsilon ? *this / mag : zero;
}

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// From (0, 0) to (10, 0), a step of 3 gives (3, 0), and a step of 12 returns the target itself, so
// there is no overshoot. A negative step moves away from the target. Equal points leave early
// because the division below would be by zero.
Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 diff = target - current;
    const float sqrDist = diff.sqrMagnitude();
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + diff / std::sqrt(sqrDist) * maxDistanceDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kAngleEpsilon) return 0.0f;
    // Rounding can push the ratio just past 1, where acos returns NaN.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

// Counter-clockwise is positive with x right and y up: from (1, 0) to (0, 1) gives +90.
float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

// The normal must have unit length. (1, -1) against (0, 1) has dot -1, so (0, 2) is added and the
// result is (1, 1).
Vector2 Vector2::Reflect(Vector2 inDirection, Vector2 inNormal) {
    return inNormal * (-2.0f * Dot(inNormal, inDirection)) + inDirection;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // The velocity is copied in and back out, since the three-dimensional version updates the
    // vector it is handed.
    Vector3 velocity(currentVelocity);
    const Vector3 out = Vector3::SmoothDamp(Vector3(current), Vector3(target), velocity, smoothTime,
                                            maxSpeed, deltaTime);
    currentVelocity = Vector2(velocity);
    return Vector2(out);
}

Vector3 Vector3::normalized() const {
    const float mag = magnitude();
    return mag > kNormalizeEpsilon ? *this / mag : zero;
}

float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 diff = target - current;
    const float sqrDist = diff.sqrMagnitude();
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + diff / std::sqrt(sqrDist) * maxDistanceDelta;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kAngleEpsilon) return 0.0f;
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    const float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return zero;
    // Dividing by the squared length frees the caller from normalizing: (3, 4, 0) onto (2, 0, 0)
    // is 6 / 4 = 1.5 times the normal, or (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqrMag);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    const float sqrMag = Dot(planeNormal, planeNormal);
    if (sqrMag < Mathf::Epsilon) return v;
    return v - planeNormal * (Dot(v, planeNormal) / sqrMag);
}

Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    return inNormal * (-2.0f * Dot(inNormal, inDirection)) + inDirection;
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

namespace {

// Some axis perpendicular to the unit vector V.
Vector3 AnyPerpendicular(const Vector3& v) {
    // A vector close to vertical would give a very short cross product with up, so right takes
    // over there.
    return Vector3::Cross(v, std::fabs(v.y) < 0.99f ? Vector3::up : Vector3::right).normalized();
}

}  // namespace

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

// Halfway from (1, 0, 0) to (0, 3, 0) this turns by 45 degrees and takes length 2, giving about
// (1.41, 1.41, 0).
Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const float magA = a.magnitude();
    const float magB = b.magnitude();
    if (magA <= kNormalizeEpsilon || magB <= kNormalizeEpsilon) return LerpUnclamped(a, b, t);
    const Vector3 from = a / magA;
    const Vector3 to = b / magB;
    const float angle = std::acos(Mathf::Clamp(Dot(from, to), -1.0f, 1.0f));
    const float mag = magA + (magB - magA) * t;
    if (angle < 1e-6f) return from * mag;
    Vector3 axis = Cross(from, to);
    // Nearly equal directions have already returned, so a vanishing cross product means nearly
    // opposite ones, and any perpendicular axis will do.
    if (axis.sqrMagnitude() < 1e-12f) axis = AnyPerpendicular(from);
    return (Quaternion::AngleAxis(angle * t * Mathf::Rad2Deg, axis) * from).normalized() * mag;
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    const float currentMag = current.magnitude();
    const float targetMag = target.magnitude();
    if (currentMag <= kNormalizeEpsilon || targetMag <= kNormalizeEpsilon) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    const Vector3 from = current / currentMag;
    const Vector3 to = target / targetMag;
    const float angle = std::acos(Mathf::Clamp(Dot(from, to), -1.0f, 1.0f));
    const float newMag = Mathf::MoveTowards(currentMag, targetMag, maxMagnitudeDelta);
    // Within reach, take the target's direction exactly instead of turning past it. The length has
    // its own limit and may still differ from the target's.
    if (angle <= maxRadiansDelta || angle < 1e-6f) return to * newMag;
    Vector3 axis = Cross(from, to);
    if (axis.sqrMagnitude() < 1e-12f) {
        // Opposite directions: any perpendicular axis is a shortest way round.
        axis = AnyPerpendicular(from);
    }
    const Quaternion turn = Quaternion::AngleAxis(maxRadiansDelta * Mathf::Rad2Deg, axis);
    return (turn * from).normalized() * newMag;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // Written as a negation so that NaN is caught along with zero and negative steps; the velocity
    // is left as it was.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e^-x for a critically damped spring: at x = 1 it gives 1 / 2.715 = 0.3683
    // against the true 0.3679.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float sqrMag = change.sqrMagnitude();
    // Capping the distance caps the speed: with maxSpeed 10 and smoothTime 0.5 the spring feels at
    // most 5 units of it.
    if (sqrMag > maxChange * maxChange) change = change / std::sqrt(sqrMag) * maxChange;
    const Vector3 limitedTarget = current - change;
    const Vector3 temp = (currentVelocity + change * omega) * deltaTime;
    // temp comes from the old velocity and is needed again for the output, so it has to be
    // computed before this update.
    currentVelocity = (currentVelocity - temp * omega) * exp;
    Vector3 output = limitedTarget + (change + temp) * exp;
    // Past the target (the step ends beyond it along the approach): land on it and stop.
    if (Dot(target - current, output - target) > 0.0f) {
        output = target;
        currentVelocity = zero;
    }
    return output;
}

Vector4 Vector4::normalized() const {
    const float mag = magnitude();
    return mag > kNormalizeEpsilon ? *this / mag : zero;
}

float Vector4::Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector4 Vector4::LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
    return a + (b - a) * t;
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    const Vector4 diff = target - current;
    const float sqrDist = diff.sqrMagnitude();
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + diff / std::sqrt(sqrDist) * maxDistanceDelta;
}

}  // namespace engine
