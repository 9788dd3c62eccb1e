#pragma once
// Colliders: the shapes physics sees. A collider on an object with a Rigidbody, or below one in the
// hierarchy (with no nearer Rigidbody in between), is part of that body; any other collider is
// static. Shapes follow their transform: position, rotation and scale (the lossy scale, see
// Transform.h) are read from it before every query and physics step, so moving, reparenting or
// animating a transform needs no extra call.
//
// A collider takes part while its component is enabled and its object is active in the hierarchy.
// Changing a property (isTrigger, size, radius, ...) takes effect for the next query or step,
// including queries made later in the same callback.
//
// Layers are the game object's layer (0-31); the layer collision matrix (Physics.h) decides which
// pairs collide in the simulation, and each query's layer mask which colliders it sees.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Rigidbody;

namespace detail {
struct ColliderNode;
struct PhysicsAccess;
}  // namespace detail

class Collider : public Component {
public:
    ~Collider() override;

    // A trigger detects overlaps (OnTriggerEnter/Stay/Exit) but never pushes anything. Trigger
    // events need a Rigidbody (kinematic counts) or a CharacterController on at least one side.
    bool isTrigger() const { return isTrigger_; }
    void set_isTrigger(bool value);

    // The Rigidbody this collider belongs to (on its object or the nearest ancestor), or nullptr.
    Rigidbody* attachedRigidbody() const;

    // World-space box around the shape as the transform stands now; an empty box at the
    // transform's position while the collider is disabled or inactive.
    Bounds bounds() const;

    // This collider alone: the first hit of the ray within MAXDISTANCE, triggers included. A ray
    // starting inside a convex shape does not hit it.
    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                 float maxDistance = Mathf::Infinity) const;
    // The point of the shape nearest to POSITION (POSITION itself when inside a convex shape).
    Vector3 ClosestPoint(const Vector3& position) const;

protected:
    Collider() = default;
    void OnEnable() override;
    void OnDisable() override;
    // Subclasses call this after a shape property changed.
    void ShapeChanged();

private:
    friend struct detail::PhysicsAccess;
    detail::ColliderNode* node_ = nullptr;
    bool isTrigger_ = false;
};

// A box of SIZE (local units, scaled by the transform) centred at CENTER (local).
class BoxCollider final : public Collider {
public:
    Vector3 center() const { return center_; }
    void set_center(const Vector3& c);
    // Default (1, 1, 1); negative components count as their absolute value.
    Vector3 size() const { return size_; }
    void set_size(const Vector3& s);

private:
    Vector3 center_{};
    Vector3 size_{1.0f, 1.0f, 1.0f};
};

// A sphere; the radius is scaled by the largest absolute component of the lossy scale.
class SphereCollider final : public Collider {
public:
    Vector3 center() const { return center_; }
    void set_center(const Vector3& c);
    // Default 0.5; negative values count as 0.
    float radius() const { return radius_; }
    void set_radius(float r);

private:
    Vector3 center_{};
    float radius_ = 0.5f;
};

// A capsule along a local axis (DIRECTION 0 = X, 1 = Y, 2 = Z). HEIGHT is the whole length,
// caps included; a height below twice the radius gives a sphere. The radius is scaled by the
// larger of the two other axes' scales, the height by the scale of its own axis.
class CapsuleCollider final : public Collider {
public:
    Vector3 center() const { return center_; }
    void set_center(const Vector3& c);
    float radius() const { return radius_; }
    void set_radius(float r);
    float height() const { return height_; }
    void set_height(float h);
    // Out-of-range values are clamped to 0..2.
    int direction() const { return direction_; }
    void set_direction(int axis);

private:
    Vector3 center_{};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

// Triangles in an object's local space. Front faces are wound clockwise when seen from the front
// (the left-handed convention), so the front normal is Cross(b - a, c - a).
struct TriangleMesh {
    std::vector<Vector3> vertices;
    // Three vertex indices per triangle.
    std::vector<int> triangles;

    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    // Local box of the vertices (empty at the origin for an empty mesh).
    Bounds bounds() const;

    // Shared primitive meshes: a unit cube centred at the origin, a 10 x 10 plane in XZ facing +Y,
    // and a unit quad in XY facing -Z.
    static std::shared_ptr<const TriangleMesh> Cube();
    static std::shared_ptr<const TriangleMesh> Plane();
    static std::shared_ptr<const TriangleMesh> Quad();
};

// A triangle mesh. Non-convex meshes are hit on their front faces only (see
// Physics::queriesHitBackfaces) and cannot move as dynamic bodies: on a non-kinematic Rigidbody
// the mesh's convex hull is used instead, with a warning. With CONVEX the hull of the vertices
// is used everywhere; a ray starting inside it does not hit it.
//
// The mesh is, in order: the one set by set_sharedMesh, the named primitive, or the one the mesh
// provider returns for the object (installed by the rendering side, so a mesh renderer's mesh
// serves without a second copy in content). With none, the collider has no shape.
class MeshCollider final : public Collider {
public:
    const std::shared_ptr<const TriangleMesh>& sharedMesh() const { return mesh_; }
    void set_sharedMesh(std::shared_ptr<const TriangleMesh> mesh);
    bool convex() const { return convex_; }
    void set_convex(bool value);
    // "Cube", "Plane", "Quad" or "" (content names the mesh this way). Other names log an error
    // and count as "".
    const std::string& primitive() const { return primitive_; }
    void set_primitive(std::string name);

    // The mesh actually used (see above); nullptr when there is none.
    std::shared_ptr<const TriangleMesh> ResolvedMesh() const;

    using MeshProvider = std::function<std::shared_ptr<const TriangleMesh>(const GameObject&)>;
    // Process-wide; an empty function removes it.
    static void SetMeshProvider(MeshProvider provider);

private:
    std::shared_ptr<const TriangleMesh> mesh_;
    std::string primitive_;
    bool convex_ = false;
};

}  // namespace engine
