#pragma once
// World-space geometry gathered for one navigation-mesh build: solid boxes, spheres and capsules,
// and triangle surfaces.
//
// Solids fill the space they enclose, so nothing can be walked inside or below them; the top of
// a solid is walkable where it is flat enough. Triangles are surfaces only: a triangle's top is
// the side that Cross(b - a, c - a) points to (the front of a clockwise-wound triangle seen from
// above, as meshes and mesh colliders wind them), and only that side can be walked on. A closed
// triangle mesh encloses nothing: add boxes for the solid parts of a level, meshes for terrain.
//
// Plain value type, no engine state; building from it is the surface's job (NavMeshSurface.h).

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class NavGeometry {
public:
    struct Box {
        Vector3 center;
        // Half the size along each of the box's own axes; never negative.
        Vector3 halfExtents;
        Quaternion rotation;
    };
    struct Sphere {
        Vector3 center;
        float radius = 0.0f;
    };
    // The solid swept by a sphere of RADIUS from A to B.
    struct Capsule {
        Vector3 a;
        Vector3 b;
        float radius = 0.0f;
    };

    // Negative half extents count as their absolute value; a zero-volume box adds nothing.
    void AddBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation = Quaternion::identity);
    // A radius of 0 or less adds nothing.
    void AddSphere(const Vector3& center, float radius);
    void AddCapsule(const Vector3& a, const Vector3& b, float radius);
    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c);
    // VERTICES in a local space carried into the world by LOCALTOWORLD; three indices per
    // triangle. Indices outside VERTICES and a trailing incomplete triangle are skipped.
    void AddMesh(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                 const Matrix4x4& localToWorld);

    const std::vector<Box>& boxes() const { return boxes_; }
    const std::vector<Sphere>& spheres() const { return spheres_; }
    const std::vector<Capsule>& capsules() const { return capsules_; }
    // Three world-space corners per triangle.
    const std::vector<Vector3>& triangleCorners() const { return corners_; }
    int triangleCount() const { return static_cast<int>(corners_.size() / 3); }

    bool empty() const;
    // The world box around everything added; false when empty.
    bool GetBounds(Vector3& min, Vector3& max) const;
    void Clear();

private:
    std::vector<Box> boxes_;
    std::vector<Sphere> spheres_;
    std::vector<Capsule> capsules_;
    std::vector<Vector3> corners_;
};

// Anything that adds geometry to navigation-mesh builds. A component that also derives from this
// is asked by every surface whose collection rules include its object (NavMeshSurface.h).
class NavMeshSource {
public:
    virtual ~NavMeshSource() = default;
    // Appends this source's world-space geometry as it stands now.
    virtual void CollectNavGeometry(NavGeometry& out) const = 0;
};

}  // namespace engine
