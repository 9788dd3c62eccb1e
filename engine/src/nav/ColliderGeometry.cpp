/*
 * Turns the colliders of a world into navigation geometry in world space. CollectColliderGeometry
 * filters the colliders and picks a helper by runtime type, and the helper applies the object's
 * transform and appends the shape. Colliders of other types are passed over, and whatever the
 * output already holds is kept.
 */
#include "nav/ColliderGeometry.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include "engine/physics/Collider.h"

namespace engine::detail {

namespace {

Vector3 AbsVec(const Vector3& v) { return {Mathf::Abs(v.x), Mathf::Abs(v.y), Mathf::Abs(v.z)}; }

void AddBox(const BoxCollider& box, NavGeometry& out) {
    const Transform& t = box.transform();
    // The absolute values let a mirrored object through: size 2 with scale -3 gives a half extent
    // of 3.
    const Vector3 half = Vector3::Scale(AbsVec(box.size()), AbsVec(t.lossyScale())) * 0.5f;
    out.AddBox(t.TransformPoint(box.center()), half, t.rotation());
}

void AddSphere(const SphereCollider& sphere, NavGeometry& out) {
    const Transform& t = sphere.transform();
    const Vector3 s = AbsVec(t.lossyScale());
    // The largest scale wins so that the shape stays a sphere: radius 0.5 under scale (1, 2, 3)
    // becomes 1.5.
    out.AddSphere(t.TransformPoint(sphere.center()), sphere.radius() * Mathf::Max({s.x, s.y, s.z}));
}

void AddCapsule(const CapsuleCollider& cap, NavGeometry& out) {
    const Transform& t = cap.transform();
    const Vector3 s = AbsVec(t.lossyScale());
    const int axis = cap.direction();
    // The radius scales with the larger of the two axes across the capsule.
    const float radiusScale =
        axis == 0 ? Mathf::Max(s.y, s.z) : (axis == 1 ? Mathf::Max(s.x, s.z) : Mathf::Max(s.x, s.y));
    const float radius = cap.radius() * radiusScale;
    // The height includes both round ends. Height 2 and radius 0.5 at scale 1 leave 0.5 on each
    // side of the centre, and a capsule shorter than its diameter shrinks to a sphere.
    const float halfLine = Mathf::Max(0.0f, cap.height() * s[axis] * 0.5f - radius);
    Vector3 dir{};
    dir[axis] = 1.0f;
    const Vector3 centre = t.TransformPoint(cap.center());
    // Only the rotation is applied here, because halfLine already contains the scale.
    const Vector3 along = t.rotation() * dir * halfLine;
    out.AddCapsule(centre - along, centre + along, radius);
}

void AddMesh(const MeshCollider& mc, NavGeometry& out) {
    const auto mesh = mc.ResolvedMesh();
    if (!mesh) return;
    out.AddMesh(mesh->vertices, mesh->triangles, mc.transform().localToWorldMatrix());
}

}  // namespace

void CollectColliderGeometry(const NavMeshSurface& surface, NavGeometry& out) {
    for (Collider* c : surface.world().FindObjectsOfType<Collider>()) {
        if (!c->enabled() || c->isTrigger() || !surface.Includes(c->gameObject())) continue;
        if (auto* box = dynamic_cast<BoxCollider*>(c)) AddBox(*box, out);
        else if (auto* sphere = dynamic_cast<SphereCollider*>(c)) AddSphere(*sphere, out);
        else if (auto* cap = dynamic_cast<CapsuleCollider*>(c)) AddCapsule(*cap, out);
        else if (auto* mesh = dynamic_cast<MeshCollider*>(c)) AddMesh(*mesh, out);
    }
}

}  // namespace engine::detail

