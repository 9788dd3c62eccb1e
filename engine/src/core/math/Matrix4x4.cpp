/*
 * Builds, combines and inverts 4x4 transforms. Elements are addressed as (row, column) and vectors
 * are columns on the right, so in a * b the matrix b acts first, and translation sits in column 3.
 * TRS places objects, WorldToCamera undoes such a placement for a camera, and the projections map
 * view space to clip space. Builders that set only some elements of a default matrix count on it
 * starting as identity.
 */
#include "engine/core/Math.h"

namespace engine {

void Matrix4x4::SetColumn(int col, const Vector4& v) {
    for (int r = 0; r < 4; ++r) (*this)(r, col) = v[r];
}

void Matrix4x4::SetRow(int row, const Vector4& v) {
    for (int c = 0; c < 4; ++c) (*this)(row, c) = v[c];
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 out = Matrix4x4::zero;
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a(r, k) * b(k, c);
            out(r, c) = sum;
        }
    }
    return out;
}

Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
    Vector4 out;
    for (int r = 0; r < 4; ++r) out[r] = a(r, 0) * v.x + a(r, 1) * v.y + a(r, 2) * v.z + a(r, 3) * v.w;
    return out;
}

// Exact comparison without tolerance. A NaN element makes a matrix unequal even to itself.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i) {
        if (a.m[i] != b.m[i]) return false;
    }
    return true;
}

// Full transform with the divide by w that projections need. When w is 0 the result is the zero
// vector instead of infinities.
Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    const Vector4 v = *this * Vector4(p, 1.0f);
    const float w = v.w != 0.0f ? 1.0f / v.w : 0.0f;
    return {v.x * w, v.y * w, v.z * w};
}

// Skips the bottom row and the divide, so it matches MultiplyPoint only for matrices whose last
// row is (0, 0, 0, 1).
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
            a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
            a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

// Uses the upper 3x3 alone, so translation leaves directions and offsets unchanged.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 out;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) out(r, c) = (*this)(c, r);
    }
    return out;
}

namespace {

// The 2x2 minors shared by the determinant and the inverse (Laplace expansion by pairs of rows).
struct Minors {
    // The s values are minors of rows 0 and 1, the c values of rows 2 and 3. Index 0 takes columns
    // 0 and 1, index 5 columns 2 and 3.
    float s0, s1, s2, s3, s4, s5, c0, c1, c2, c3, c4, c5;

    explicit Minors(const Matrix4x4& a) {
        s0 = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
        s1 = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
        s2 = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
        s3 = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
        s4 = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
        s5 = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
        c5 = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
        c4 = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
        c3 = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
        c2 = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
        c1 = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
        c0 = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
    }
    // Each minor of the upper rows meets the one made of the two columns it leaves out, which is
    // why the indices add up to 5.
    float determinant() const { return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0; }
};

}  // namespace

float Matrix4x4::determinant() const { return Minors(*this).determinant(); }

Matrix4x4 Matrix4x4::inverse() const {
    const Matrix4x4& a = *this;
    const Minors k(a);
    const float det = k.determinant();
    // A matrix that can't be inverted gives the zero matrix, which callers can test for. Only an
    // exactly zero or non-finite determinant counts, so nearly singular input still yields very
    // large elements.
    if (det == 0.0f || !std::isfinite(det)) return zero;
    const float inv = 1.0f / det;
    Matrix4x4 b;
    // Each element is a signed 3x3 cofactor divided by the determinant, with row and column
    // swapped. This one leaves out row 0 and column 0: it expands along row 1 and reuses the
    // minors of rows 2 and 3.
    b(0, 0) = (a(1, 1) * k.c5 - a(1, 2) * k.c4 + a(1, 3) * k.c3) * inv;
    b(0, 1) = (-a(0, 1) * k.c5 + a(0, 2) * k.c4 - a(0, 3) * k.c3) * inv;
    b(0, 2) = (a(3, 1) * k.s5 - a(3, 2) * k.s4 + a(3, 3) * k.s3) * inv;
    b(0, 3) = (-a(2, 1) * k.s5 + a(2, 2) * k.s4 - a(2, 3) * k.s3) * inv;
    b(1, 0) = (-a(1, 0) * k.c5 + a(1, 2) * k.c2 - a(1, 3) * k.c1) * inv;
    b(1, 1) = (a(0, 0) * k.c5 - a(0, 2) * k.c2 + a(0, 3) * k.c1) * inv;
    b(1, 2) = (-a(3, 0) * k.s5 + a(3, 2) * k.s2 - a(3, 3) * k.s1) * inv;
    b(1, 3) = (a(2, 0) * k.s5 - a(2, 2) * k.s2 + a(2, 3) * k.s1) * inv;
    b(2, 0) = (a(1, 0) * k.c4 - a(1, 1) * k.c2 + a(1, 3) * k.c0) * inv;
    b(2, 1) = (-a(0, 0) * k.c4 + a(0, 1) * k.c2 - a(0, 3) * k.c0) * inv;
    b(2, 2) = (a(3, 0) * k.s4 - a(3, 1) * k.s2 + a(3, 3) * k.s0) * inv;
    b(2, 3) = (-a(2, 0) * k.s4 + a(2, 1) * k.s2 - a(2, 3) * k.s0) * inv;
    b(3, 0) = (-a(1, 0) * k.c3 + a(1, 1) * k.c1 - a(1, 2) * k.c0) * inv;
    b(3, 1) = (a(0, 0) * k.c3 - a(0, 1) * k.c1 + a(0, 2) * k.c0) * inv;
    b(3, 2) = (-a(3, 0) * k.s3 + a(3, 1) * k.s1 - a(3, 2) * k.s0) * inv;
    b(3, 3) = (a(2, 0) * k.s3 - a(2, 1) * k.s1 + a(2, 2) * k.s0) * inv;
    return b;
}

bool Matrix4x4::isIdentity() const { return *this == identity; }

Quaternion Matrix4x4::rotation() const {
    const Vector3 s = lossyScale();
    // Dividing by the column length removes the scale. A collapsed axis has no direction left, so
    // the default axis takes its place and no division by zero occurs.
    const Vector3 u = s.y > 0.0f ? GetColumn(1).xyz() / s.y : Vector3::up;
    const Vector3 f = s.z > 0.0f ? GetColumn(2).xyz() / s.z : Vector3::forward;
    return Quaternion::LookRotation(f, u);
}

// Lengths of the three basis columns. They can't be negative, so a mirrored axis reads as
// positive: a scale of -2 comes back as 2.
Vector3 Matrix4x4::lossyScale() const {
    return {GetColumn(0).xyz().magnitude(), GetColumn(1).xyz().magnitude(), GetColumn(2).xyz().magnitude()};
}

Matrix4x4 Matrix4x4::Translate(const Vector3& v) {
    Matrix4x4 out;
    out(0, 3) = v.x;
    out(1, 3) = v.y;
    out(2, 3) = v.z;
    return out;
}

// Expects a unit quaternion; another length would add scaling or skew. For 90 degrees about z, z
// and w are about 0.707, so zz and wz are 1 and column 0 becomes (0, 1, 0): x turns into y.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 out;
    out(0, 0) = 1.0f - (yy + zz);
    out(1, 0) = xy + wz;
    out(2, 0) = xz - wy;
    out(0, 1) = xy - wz;
    out(1, 1) = 1.0f - (xx + zz);
    out(2, 1) = yz + wx;
    out(0, 2) = xz + wy;
    out(1, 2) = yz - wx;
    out(2, 2) = 1.0f - (xx + yy);
    return out;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& v) {
    Matrix4x4 out;
    out(0, 0) = v.x;
    out(1, 1) = v.y;
    out(2, 2) = v.z;
    return out;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& pos, const Quaternion& rot, const Vector3& scale) {
    Matrix4x4 out = Rotate(rot);
    // Scaling the columns of the rotation equals Rotate * Scale without a full product. Points are
    // thus scaled first, then rotated, then moved.
    for (int r = 0; r < 3; ++r) {
        out(r, 0) *= scale.x;
        out(r, 1) *= scale.y;
        out(r, 2) *= scale.z;
    }
    out(0, 3) = pos.x;
    out(1, 3) = pos.y;
    out(2, 3) = pos.z;
    return out;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

Matrix4x4 Matrix4x4::WorldToCamera(const Vector3& pos, const Quaternion& rot) {
    // Inverse of a rigid transform: transpose the rotation, rotate the negated position.
    Matrix4x4 out = Rotate(rot).transpose();
    // Must use the already transposed rotation. A camera at (0, 0, -10) without rotation gets t =
    // (0, 0, 10), so the world origin lies 10 units in front of it.
    const Vector3 t = out.MultiplyVector(-pos);
    out(0, 3) = t.x;
    out(1, 3) = t.y;
    out(2, 3) = t.z;
    return out;
}

Matrix4x4 Matrix4x4::WorldToCameraGL(const Vector3& pos, const Quaternion& rot) {
    // OpenGL view space looks along negative z, while WorldToCamera puts what is ahead at positive
    // z. The flip acts last, turning a depth of 10 into -10.
    return Scale({1.0f, 1.0f, -1.0f}) * WorldToCamera(pos, rot);
}

// Takes the vertical field of view in degrees and expects input from WorldToCameraGL. Aspect must
// be nonzero and the planes must differ. With planes 1 and 3, row 2 is -2z - 3: z = -1 gives -1,
// and z = -3 gives 3, which is 1 after dividing by w = 3.
Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
    const float f = 1.0f / std::tan(fovDeg * Mathf::Deg2Rad * 0.5f);
    const float depth = zNear - zFar;
    Matrix4x4 out = zero;
    out(0, 0) = f / aspect;
    out(1, 1) = f;
    out(2, 2) = (zFar + zNear) / depth;
    out(2, 3) = 2.0f * zFar * zNear / depth;
    // Sets w to -z, the distance ahead of the camera, so the later divide shrinks far things.
    out(3, 2) = -1.0f;
    return out;
}

// Maps the box linearly to -1 to 1 on each axis and leaves w at 1, so size doesn't depend on
// distance. With left 0 and right 800, x = 0 gives -1 and x = 800 gives 2 - 1 = 1. Opposite bounds
// must differ, as their differences are divisors.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 out;
    out(0, 0) = 2.0f / (right - left);
    out(1, 1) = 2.0f / (top - bottom);
    out(2, 2) = -2.0f / (zFar - zNear);
    out(0, 3) = -(right + left) / (right - left);
    out(1, 3) = -(top + bottom) / (top - bottom);
    out(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return out;
}

}  // namespace engine
