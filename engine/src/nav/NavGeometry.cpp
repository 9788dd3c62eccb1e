/*
 * Holds boxes, spheres, capsules and loose triangles, and computes the bounds around all of them.
 * Solids with a size of zero or less are dropped when added, so code that reads the lists can
 * divide by a radius. Triangles are stored as a flat list of corners, three in a row for each,
 * with no shared vertices. Clear empties the four lists for another collection.
 */
#include "engine/nav/NavGeometry.h"

namespace engine {

namespace {
Vector3 Abs(const Vector3& v) { return {Mathf::Abs(v.x), Mathf::Abs(v.y), Mathf::Abs(v.z)}; }
}  // namespace

void NavGeometry::AddBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation) {
    const Vector3 half = Abs(halfExtents);
    if (half.x <= 0.0f || half.y <= 0.0f || half.z <= 0.0f) return;
    // The rotation is brought to unit length because the bounds and the voxel code use it as a
    // pure rotation.
    boxes_.push_back({center, half, rotation.normalized()});
}

void NavGeometry::AddSphere(const Vector3& center, float radius) {
    if (radius <= 0.0f) return;
    spheres_.push_back({center, radius});
}

// Equal end points are accepted and describe a sphere.
void NavGeometry::AddCapsule(const Vector3& a, const Vector3& b, float radius) {
    if (radius <= 0.0f) return;
    capsules_.push_back({a, b, radius});
}

// The corner order is kept, since the build later takes the facing of a triangle from its winding.
void NavGeometry::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c) {
    corners_.push_back(a);
    corners_.push_back(b);
    corners_.push_back(c);
}

void NavGeometry::AddMesh(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                          const Matrix4x4& localToWorld) {
    const int n = static_cast<int>(vertices.size());
    // An incomplete triple at the end is ignored: 7 indices give 2 triangles.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // One index out of range drops the whole triangle, and the rest of the mesh is still
        // added.
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        AddTriangle(localToWorld.MultiplyPoint3x4(vertices[static_cast<std::size_t>(a)]),
                    localToWorld.MultiplyPoint3x4(vertices[static_cast<std::size_t>(b)]),
                    localToWorld.MultiplyPoint3x4(vertices[static_cast<std::size_t>(c)]));
    }
}

bool NavGeometry::empty() const {
    return boxes_.empty() && spheres_.empty() && capsules_.empty() && corners_.empty();
}

bool NavGeometry::GetBounds(Vector3& min, Vector3& max) const {
    // MIN and MAX are left untouched on failure, so the caller must test the result first.
    if (empty()) return false;
    // Starting inside out makes the first shape set both corners.
    min = Vector3::positiveInfinity;
    max = Vector3::negativeInfinity;
    auto grow = [&](const Vector3& lo, const Vector3& hi) {
        min = Vector3::Min(min, lo);
        max = Vector3::Max(max, hi);
    };
    for (const Box& b : boxes_) {
        // The world box of a rotated box: each world axis gets the projected half extents.
        const Vector3 ax = b.rotation * Vector3::right * b.halfExtents.x;
        const Vector3 ay = b.rotation * Vector3::up * b.halfExtents.y;
        const Vector3 az = b.rotation * Vector3::forward * b.halfExtents.z;
        // A cube with half extents of 1, turned 45 degrees about the up axis, reaches 0.707 +
        // 0.707 = 1.414 along x and z and still 1 along y.
        const Vector3 r = Abs(ax) + Abs(ay) + Abs(az);
        grow(b.center - r, b.center + r);
    }
    for (const Sphere& s : spheres_) {
        const Vector3 r{s.radius, s.radius, s.radius};
        grow(s.center - r, s.center + r);
    }
    for (const Capsule& c : capsules_) {
        const Vector3 r{c.radius, c.radius, c.radius};
        grow(Vector3::Min(c.a, c.b) - r, Vector3::Max(c.a, c.b) + r);
    }
    for (const Vector3& p : corners_) grow(p, p);
    return true;
}

void NavGeometry::Clear() {
    boxes_.clear();
    spheres_.clear();
    capsules_.clear();
    corners_.clear();
}

}  // namespace engine
