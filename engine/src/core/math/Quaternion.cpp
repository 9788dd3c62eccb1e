/*
 * Builds, combines and reads back rotations held as unit quaternions, with angles in degrees at
 * the interface and radians inside. Degenerate input, such as a zero axis or a zero direction,
 * gives the identity rather than a division by zero. Euler and eulerAngles share one axis order
 * and must change together. The interpolations pick the shorter arc and normalize their result;
 * the clamped forms only limit t before calling the unclamped ones.
 */
#include "engine/core/Math.h"

namespace engine {
namespace {

// Rotation from an orthonormal basis given as the images of +X, +Y and +Z.
Quaternion FromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Branch on the largest diagonal term so the square root never sees a tiny value.
    if (trace > 0.0f) {
        // The trace of a rotation matrix is 4w^2 - 1, so s equals 4w. For the identity the trace
        // is 3, s is 4 and w comes out as 1.
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        // Here s is 4x. A half turn about X has the diagonal 1, -1, -1, so s is 4 and x is 1; the
        // next two branches do the same for y and z.
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

// Degrees into [0, 360); float rounding can land a tiny negative angle on 360 itself.
float WrapDegrees(float radians) {
    float deg = radians * Mathf::Rad2Deg;
    deg = std::fmod(deg, 360.0f);
    if (deg < 0.0f) deg += 360.0f;
    if (deg >= 360.0f) deg = 0.0f;
    return deg;
}

}  // namespace

Quaternion Quaternion::normalized() const {
    const float mag = std::sqrt(Dot(*this, *this));
    if (mag < 1e-6f) return identity;
    return {x / mag, y / mag, z / mag, w / mag};
}

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = normalized();
    // q = Ry(y) * Rx(x) * Rz(z); read the angles from its rotation matrix M, where
    // M(1,2) = -sin(pitch), M(1,0) = cos(pitch) sin(roll), M(1,1) = cos(pitch) cos(roll),
    // M(0,2) = cos(pitch) sin(yaw), M(2,2) = cos(pitch) cos(yaw).
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float cosPitch = std::sqrt(m10 * m10 + m11 * m11);
    // atan2 keeps full precision near +-90, where asin would not.
    const float pitch = std::atan2(-m12, cosPitch);
    float yaw, roll;
    if (cosPitch > 1e-4f) {
        const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
        const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Straight up or down: yaw and roll turn about the same axis. Put it all in the yaw.
        const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
        // With roll fixed at 0 the matrix is Ry * Rx, whose first column holds cos(yaw) at the top
        // and -sin(yaw) at the bottom.
        yaw = std::atan2(-m20, m00);
        roll = 0.0f;
    }
    return {WrapDegrees(pitch), WrapDegrees(yaw), WrapDegrees(roll)};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
    Quaternion q = normalized();
    // q and -q turn alike, and a w of 0 or more keeps the angle within 0 to 180: w = -0.5 would
    // give 240 degrees, while 0.5 gives 120 about the opposite axis.
    if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
    angleDeg = 2.0f * std::acos(Mathf::Clamp(q.w, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    const float s = std::sqrt(Mathf::Max(0.0f, 1.0f - q.w * q.w));
    if (s < 1e-6f) {
        axis = Vector3::right;
        angleDeg = 0.0f;
    } else {
        axis = Vector3{q.x / s, q.y / s, q.z / s};
    }
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // Taking the absolute value makes q and -q count as equal, so the result lies in 0 to 180. The
    // cut-off on the next line reads anything under about 0.16 degrees as 0.
    const float dot = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    return dot > 0.999999f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::AngleAxis(float angleDeg, const Vector3& axis) {
    const float mag = axis.magnitude();
    if (mag < 1e-6f) return identity;
    const float half = angleDeg * Mathf::Deg2Rad * 0.5f;
    // Dividing by the length here lets the axis have any usable length: 90 degrees about (0, 2, 0)
    // gives s = 0.354, y = 0.707 and w = 0.707.
    const float s = std::sin(half) / mag;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // The rightmost factor acts first: the turn about Z, then X, then Y.
    return AngleAxis(yDeg, Vector3::up) * AngleAxis(xDeg, Vector3::right) * AngleAxis(zDeg, Vector3::forward);
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    const float sqr = Dot(q, q);
    if (sqr < 1e-12f) return identity;
    return {-q.x / sqr, -q.y / sqr, -q.z / sqr, q.w / sqr};
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion end = b;
    float cosine = Dot(a, b);
    // q and -q are the same rotation; take the one on a's side for the shorter arc.
    if (cosine < 0.0f) {
        end = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    // Below about 1.8 degrees of theta the sines get small enough for the division to lose
    // precision, and a straight blend is nearly the same.
    if (cosine > 0.9995f) return LerpUnclamped(a, end, t);
    const float theta = std::acos(Mathf::Min(cosine, 1.0f));
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Quaternion{a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb, a.w * wa + end.w * wb}
        .normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float wa = 1.0f - t;
    const float wb = t * sign;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .normalized();
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity;
    Vector3 r = Vector3::Cross(up, f);
    const float rMag = r.magnitude();
    // Forward and up are parallel, so up says nothing about the roll; take the shortest turn from
    // +Z.
    if (rMag < 1e-6f) return FromToRotation(Vector3::forward, f);
    r = r / rMag;
    const Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity;
    const float cosine = Vector3::Dot(a, b);
    if (cosine >= 1.0f - 1e-6f) return identity;
    if (cosine <= -1.0f + 1e-6f) {
        // Opposite: half a turn about any axis perpendicular to A.
        Vector3 axis = Vector3::Cross(Vector3::right, a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, a);
        axis.Normalize();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const Vector3 axis = Vector3::Cross(a, b);
    // This is the wanted quaternion scaled by 2cos(half angle), so normalizing replaces any
    // trigonometry. At 90 degrees the axis part has length 1 and w is 1, and both become 0.707.
    return Quaternion{axis.x, axis.y, axis.z, 1.0f + cosine}.normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // Only the upper end is limited, so a negative step turns away from the target. The zero check
    // above protects this division.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

}  // namespace engine
