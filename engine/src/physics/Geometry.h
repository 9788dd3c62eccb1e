#pragma once
// Exact shape tests for queries: ray casts, sphere overlaps, closest points and bounds of one
// collider's shape in world space. The simulation uses Bullet's shapes; queries use these, so a
// query's rules (one hit per collider, no hit from inside a convex shape, front faces of meshes)
// hold exactly and do not depend on Bullet's collision margins.

#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"

namespace engine::detail {

// Triangles of a mesh collider in its transform's frame with the scale applied (so only the
// rotation and position remain between them and the world).
struct MeshData {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    // The triangles are the outward-wound convex hull of the vertices (convex colliders).
    bool hull = false;
    Bounds localBounds;
    // Non-hull meshes: Bullet's tree over the triangles (also the simulation shape of static and
    // kinematic mesh colliders).
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
};

struct ShapeGeom {
    enum class Type : std::uint8_t { None, Box, Sphere, Capsule, Mesh };
    Type type = Type::None;
    // World pose of the shape's centre (a mesh: of its transform).
    Vector3 position;
    Quaternion rotation;
    Vector3 half;             // box half extents
    float radius = 0.0f;      // sphere and capsule
    float halfSegment = 0.0f; // capsule: half the distance between the cap centres
    int axis = 1;             // capsule axis, local
    const MeshData* mesh = nullptr;
};

struct ShapeRayHit {
    float distance = 0.0f;
    Vector3 normal;
    int triangle = -1;
};

// DIRECTION is unit length. False when the shape is missed within MAXDISTANCE or the origin lies
// inside a convex shape.
bool RayShape(const ShapeGeom& g, const Vector3& origin, const Vector3& direction, float maxDistance,
              bool backfaces, ShapeRayHit& out);
// True when the sphere touches or overlaps the shape.
bool SphereTouchesShape(const ShapeGeom& g, const Vector3& center, float radius);
// The nearest point of the shape to P; P itself inside a convex shape.
Vector3 ClosestPointOnShape(const ShapeGeom& g, const Vector3& p);
Bounds ShapeBounds(const ShapeGeom& g);
// Volume (m³) for spreading a body's mass; meshes count their local box.
float ShapeVolume(const ShapeGeom& g);

Vector3 ClosestPointOnSegment(const Vector3& p, const Vector3& a, const Vector3& b);
Vector3 ClosestPointOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c);

// Fills MESH's hull triangles from its vertices (outward wound); false for a degenerate input.
bool BuildHull(MeshData& mesh);

}  // namespace engine::detail
