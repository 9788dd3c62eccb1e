// Collider components: registration with the object's physics scene, shape properties, and the
// single-collider queries.

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "physics/Internal.h"

namespace engine {

using detail::PhysicsAccess;
using detail::PhysicsWorld;

namespace {

// A function-local static is constructed on first use, so a provider can be set during static
// initialization elsewhere. The reference lets SetMeshProvider assign to it.
MeshCollider::MeshProvider& Provider() {
    static MeshCollider::MeshProvider provider;
    return provider;
}

}  // namespace

Collider::~Collider() {
    if (node_) node_->scene->RemoveCollider(*this);
}

void Collider::OnEnable() { PhysicsWorld::For(world()).SceneOf(gameObject()).AddCollider(*this); }

void Collider::OnDisable() {
    if (node_) node_->scene->RemoveCollider(*this);
}

// Setters may run while the collider is not registered; without a node the new value is only
// stored.
void Collider::ShapeChanged() {
    if (node_) node_->scene->ColliderChanged(*node_);
}

void Collider::set_isTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    // A character controller reports no body, even when one sits on its object or a parent.
    if (dynamic_cast<const CharacterController*>(this)) return nullptr;
    return GetComponentInParent<Rigidbody>(true);
}

Bounds Collider::bounds() const {
    if (!isActiveAndEnabled()) return Bounds(transform().position(), Vector3::zero);
    if (const auto* mc = dynamic_cast<const MeshCollider*>(this)) {
        const auto mesh = mc->ResolvedMesh();
        if (!mesh || mesh->vertices.empty()) return Bounds(transform().position(), Vector3::zero);
        const Transform& t = transform();
        // Starts from the first vertex, so the world origin is not drawn into the box.
        // Transforming each vertex gives a tighter box for a rotated mesh than transforming its
        // local bounds would.
        Bounds b(t.TransformPoint(mesh->vertices.front()), Vector3::zero);
        for (const Vector3& v : mesh->vertices) b.Encapsulate(t.TransformPoint(v));
        return b;
    }
    detail::ShapeGeom g;
    Vector3 scale;
    detail::DescribeShape(*this, g, scale, nullptr);
    return detail::ShapeBounds(g);
}

bool Collider::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance) const {
    if (!node_ || !isActiveAndEnabled()) return false;
    node_->scene->Sync();
    // Tested again because node_ is read afresh after Sync and must not be dereferenced if it has
    // become null.
    if (!node_) return false;
    // Unit length makes distances come out in world units: with direction (0, 0, 10), a surface 3
    // away is reported at 3, not 0.3. A zero direction is refused below.
    const Vector3 dir = direction.normalized();
    if (dir == Vector3::zero || !(maxDistance > 0.0f)) return false;
    detail::ShapeRayHit h;
    if (!detail::RayShape(node_->geom, origin, dir, maxDistance, node_->scene->owner().hitBackfaces, h)) return false;
    // Written only once the ray has hit, so the caller's hit keeps its old content on a miss.
    hit = RaycastHit{};
    hit.distance = h.distance;
    hit.point = origin + dir * h.distance;
    hit.normal = h.normal;
    hit.collider = const_cast<Collider*>(this);
    Rigidbody* rb = node_->body ? node_->body->rb : nullptr;
    hit.rigidbody = rb;
    // For a collider on a child of a body, this is the body's transform, while hit.collider still
    // names the child's collider.
    hit.transform = rb ? &rb->transform() : &transform();
    hit.triangleIndex = h.triangle;
    return true;
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
    // An unregistered or inactive collider gives the point back unchanged, which a caller sees as
    // a distance of 0.
    if (!node_ || !isActiveAndEnabled()) return position;
    node_->scene->Sync();
    if (!node_) return position;
    return detail::ClosestPointOnShape(node_->geom, position);
}

void BoxCollider::set_center(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}
void BoxCollider::set_size(const Vector3& s) {
    size_ = s;
    ShapeChanged();
}

void SphereCollider::set_center(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}
void SphereCollider::set_radius(float r) {
    // The comparison is false for NaN as well, so NaN is stored as 0 just like a negative radius.
    radius_ = r > 0.0f ? r : 0.0f;
    ShapeChanged();
}

void CapsuleCollider::set_center(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}
void CapsuleCollider::set_radius(float r) {
    radius_ = r > 0.0f ? r : 0.0f;
    ShapeChanged();
}
void CapsuleCollider::set_height(float h) {
    height_ = h > 0.0f ? h : 0.0f;
    ShapeChanged();
}
void CapsuleCollider::set_direction(int axis) {
    // Clamped to the three axis indices: -1 becomes 0 and 5 becomes 2.
    direction_ = axis < 0 ? 0 : (axis > 2 ? 2 : axis);
    ShapeChanged();
}

void MeshCollider::set_sharedMesh(std::shared_ptr<const TriangleMesh> mesh) {
    mesh_ = std::move(mesh);
    ShapeChanged();
}
void MeshCollider::set_convex(bool value) {
    convex_ = value;
    ShapeChanged();
}
void MeshCollider::set_primitive(std::string name) {
    if (!name.empty() && name != "Cube" && name != "Plane" && name != "Quad") {
        log::Error("[MeshCollider]: unknown primitive mesh '" + name + "' on '" + gameObject().name() + "'");
        // An unknown name is logged and then treated as no primitive, so ResolvedMesh goes on to
        // the provider.
        name.clear();
    }
    primitive_ = std::move(name);
    ShapeChanged();
}

// The first source that applies wins: the assigned mesh, then the named primitive, then the
// provider, which is asked anew on each call. Callers must handle null.
std::shared_ptr<const TriangleMesh> MeshCollider::ResolvedMesh() const {
    if (mesh_) return mesh_;
    if (primitive_ == "Cube") return TriangleMesh::Cube();
    if (primitive_ == "Plane") return TriangleMesh::Plane();
    if (primitive_ == "Quad") return TriangleMesh::Quad();
    if (Provider()) return Provider()(gameObject());
    return nullptr;
}

// One provider serves all mesh colliders. Replacing it calls no ShapeChanged, so colliders are not
// told of the new one here.
void MeshCollider::SetMeshProvider(MeshProvider provider) { Provider() = std::move(provider); }

Bounds TriangleMesh::bounds() const {
    if (vertices.empty()) return {};
    Bounds b(vertices.front(), Vector3::zero);
    for (const Vector3& v : vertices) b.Encapsulate(v);
    return b;
}

namespace {

// Adds the quad A B C D (in order round its rim) with its front toward OUT.
void AddQuad(TriangleMesh& m, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Vector3& out) {
    const int base = static_cast<int>(m.vertices.size());
    m.vertices.insert(m.vertices.end(), {a, b, c, d});
    // The winding decides which side is the front. For Plane the cross product is (0, -100, 0),
    // against the wanted up, so the second and third index of each triangle are swapped.
    const bool front = Vector3::Dot(Vector3::Cross(b - a, c - a), out) > 0.0f;
    if (front) m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    else m.triangles.insert(m.triangles.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
}

}  // namespace

std::shared_ptr<const TriangleMesh> TriangleMesh::Cube() {
    // Built once on first use and shared by all callers, hence const.
    static const std::shared_ptr<const TriangleMesh> cube = [] {
        auto m = std::make_shared<TriangleMesh>();
        for (int axis = 0; axis < 3; ++axis) {
            for (float sign : {-1.0f, 1.0f}) {
                Vector3 n, u, v;
                n[axis] = sign;
                u[(axis + 1) % 3] = 0.5f;
                v[(axis + 2) % 3] = 0.5f;
                const Vector3 c = n * 0.5f;
                // Each face gets four vertices of its own, 24 in all with 12 triangles. For axis 0
                // and sign 1, c is (0.5, 0, 0) and the corners are (0.5, ±0.5, ±0.5).
                AddQuad(*m, c - u - v, c + u - v, c + u + v, c - u + v, n);
            }
        }
        return m;
    }();
    return cube;
}

std::shared_ptr<const TriangleMesh> TriangleMesh::Plane() {
    static const std::shared_ptr<const TriangleMesh> plane = [] {
        auto m = std::make_shared<TriangleMesh>();
        // Spans 10 by 10 units in the XZ plane, with its front upward.
        AddQuad(*m, {-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}, Vector3::up);
        return m;
    }();
    return plane;
}

std::shared_ptr<const TriangleMesh> TriangleMesh::Quad() {
    static const std::shared_ptr<const TriangleMesh> quad = [] {
        auto m = std::make_shared<TriangleMesh>();
        AddQuad(*m, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, Vector3::back);
        return m;
    }();
    return quad;
}

}  // namespace engine
