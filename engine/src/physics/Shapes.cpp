// Shapes of colliders: dimensions and poses for queries, Bullet shapes for the simulation.

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "physics/Convert.h"
#include "physics/Internal.h"

namespace engine::detail {

namespace {

Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

float MaxOf(const Vector3& v) { return std::max(v.x, std::max(v.y, v.z)); }

// Exact (bitwise) equality of two arrays of plain values.
template <class T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b) {
    // The empty test keeps memcmp away from the null pointers that empty vectors may return.
    // Comparing bits makes 0.0 and -0.0 differ, which costs the cache a rebuild but cannot return
    // a wrong mesh.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// The collider's mesh in its transform's frame with SCALE applied. Triangles with an index out of
// range are dropped (logged once per build); a mirroring scale flips the winding back. CLEAN
// tells whether the build logged nothing.
std::unique_ptr<MeshData> BuildMesh(const MeshCollider& mc, const TriangleMesh& src, const Vector3& scale,
                                    bool& clean) {
    clean = true;
    auto mesh = std::make_unique<MeshData>();
    mesh->vertices.reserve(src.vertices.size());
    // The scale is baked into the vertices, so the hull, the bounds and the tree are built at
    // final size and a new scale needs a new mesh.
    for (const Vector3& v : src.vertices) mesh->vertices.push_back(Vector3::Scale(v, scale));
    const int count = static_cast<int>(src.vertices.size());
    // An odd number of negative factors mirrors: (-1, 1, 1) does, (-1, -1, 1) is a rotation and
    // does not.
    const bool mirrored = scale.x * scale.y * scale.z < 0.0f;
    int dropped = 0;
    // An incomplete triangle at the end is ignored: 7 indices give 2 triangles.
    for (std::size_t i = 0; i + 2 < src.triangles.size(); i += 3) {
        const int a = src.triangles[i], b = src.triangles[i + 1], c = src.triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
            ++dropped;
            continue;
        }
        if (mirrored) mesh->triangles.insert(mesh->triangles.end(), {a, c, b});
        else mesh->triangles.insert(mesh->triangles.end(), {a, b, c});
    }
    if (dropped > 0) clean = false;
    if (dropped > 0)
        log::Error("[MeshCollider]: '" + mc.gameObject().name() + "' mesh has " + std::to_string(dropped) +
                   " triangles with vertex indices out of range; they are ignored");
    if (mc.convex() && !BuildHull(*mesh)) {
        clean = false;
        log::Warning("[MeshCollider]: '" + mc.gameObject().name() + "' mesh is too flat for a convex hull; its triangles are used");
    }
    if (!mesh->vertices.empty()) {
        // Starts at a real vertex; starting from the origin would stretch the bounds of a mesh
        // that lies away from it.
        Bounds b(mesh->vertices.front(), Vector3::zero);
        for (const Vector3& v : mesh->vertices) b.Encapsulate(v);
        mesh->localBounds = b;
    }
    if (!mesh->hull && !mesh->triangles.empty()) {
        // Bullet keeps pointers into these vectors and copies nothing, so vertices and triangles
        // must not be resized once the array exists, and they must live as long as the tree that
        // reads through it.
        mesh->array = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(mesh->triangles.size() / 3), mesh->triangles.data(), 3 * static_cast<int>(sizeof(int)),
            static_cast<int>(mesh->vertices.size()), reinterpret_cast<btScalar*>(mesh->vertices.data()),
            static_cast<int>(sizeof(Vector3)));
        mesh->tree = std::make_unique<btBvhTriangleMeshShape>(mesh->array.get(), true, true);
    }
    return mesh;
}

// Returns a kept mesh when source, scale and convexity match, else builds one. The cache may be
// null.
std::shared_ptr<const MeshData> MeshFor(const MeshCollider& mc, const TriangleMesh& src, const Vector3& scale,
                                        MeshCache* cache) {
    if (cache)
        if (auto kept = cache->Find(src, scale, mc.convex())) return kept;
    bool clean = true;
    std::shared_ptr<const MeshData> built = BuildMesh(mc, src, scale, clean);
    // A build that logged something is not kept, so its message appears again at the next build
    // instead of being hidden by a cache hit.
    if (cache && clean) cache->Add(src, scale, mc.convex(), built);
    return built;
}

}  // namespace

// Padding bytes would have no defined value and could make equal vectors compare as different.
static_assert(sizeof(Vector3) == 3 * sizeof(float), "mesh keys compare vertices bit by bit");

// Looks through the entries by content, not by the address of the source, so equal meshes in
// different objects share one result. The flag and the scale are tested first because they are
// cheap next to the arrays.
std::shared_ptr<const MeshData> MeshCache::Find(const TriangleMesh& src, const Vector3& scale, bool convex) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->convex != convex || std::memcmp(&it->scale, &scale, sizeof(Vector3)) != 0 ||
            !SameBits(it->vertices, src.vertices) || !SameBits(it->triangles, src.triangles))
            continue;
        std::shared_ptr<const MeshData> mesh = it->mesh;
        // Moves the hit to the back and keeps the order of the rest: a hit on A turns A, B, C into
        // B, C, A. The mesh is copied out first, since the iterator points to another entry
        // afterwards.
        std::rotate(it, it + 1, entries_.end());
        return mesh;
    }
    return nullptr;
}

void MeshCache::Add(const TriangleMesh& src, const Vector3& scale, bool convex, std::shared_ptr<const MeshData> mesh) {
    // The front is the entry unused for longest, as Find and Add both put theirs at the back.
    // Holders of the evicted mesh keep it alive through their shared pointer.
    if (entries_.size() == kEntries) entries_.erase(entries_.begin());
    entries_.push_back(Entry{src.vertices, src.triangles, scale, convex, std::move(mesh)});
}

// Fills g with the collider's world pose and scaled dimensions and hands back the signed scale.
// For a mesh collider, g.mesh is a bare pointer into the mesh argument, so the caller must hold on
// to that for as long as g is used.
void DescribeShape(const Collider& c, ShapeGeom& g, Vector3& scale, std::shared_ptr<const MeshData>* mesh,
                   MeshCache* cache) {
    const Transform& t = c.transform();
    scale = t.lossyScale();
    // Sizes use the absolute scale, so that mirroring cannot make them negative; the centre
    // offsets and mesh vertices keep the sign.
    const Vector3 s = Abs(scale);
    g.rotation = t.rotation();
    if (const auto* cc = dynamic_cast<const CharacterController*>(&c)) {
        g.type = ShapeGeom::Type::Capsule;
        g.axis = 1;
        // A character's capsule stays upright along y whatever the object's rotation, and its
        // centre offset below is scaled but not rotated.
        g.rotation = Quaternion::identity;
        g.radius = std::max(0.0f, cc->radius()) * std::max(s.x, s.z);
        // The height includes both caps and cannot be less than the diameter. Height 2 with radius
        // 0.5 gives a half segment of 0.5; height 0.6 is raised to 1 and gives 0, a sphere.
        const float height = std::max(cc->height() * s.y, 2.0f * g.radius);
        g.halfSegment = height * 0.5f - g.radius;
        g.position = t.position() + Vector3::Scale(cc->center(), scale);
    } else if (const auto* box = dynamic_cast<const BoxCollider*>(&c)) {
        g.type = ShapeGeom::Type::Box;
        g.position = t.TransformPoint(box->center());
        g.half = Vector3::Scale(Abs(box->size()), s) * 0.5f;
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&c)) {
        g.type = ShapeGeom::Type::Sphere;
        g.position = t.TransformPoint(sphere->center());
        // A sphere cannot become an ellipsoid, so the largest axis scale sets the radius.
        g.radius = sphere->radius() * MaxOf(s);
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&c)) {
        g.type = ShapeGeom::Type::Capsule;
        g.position = t.TransformPoint(capsule->center());
        g.axis = capsule->direction();
        // The two axes across the capsule: for direction 2 they are 0 and 1. The larger of their
        // scales widens the radius, while the height follows the capsule's own axis.
        const int o1 = (g.axis + 1) % 3, o2 = (g.axis + 2) % 3;
        g.radius = capsule->radius() * std::max(s[o1], s[o2]);
        const float height = std::max(capsule->height() * s[g.axis], 2.0f * g.radius);
        g.halfSegment = height * 0.5f - g.radius;
    } else if (const auto* mc = dynamic_cast<const MeshCollider*>(&c)) {
        g.position = t.position();
        // Without a mesh argument just the pose and scale are updated; g.mesh and g.type keep what
        // they had.
        if (mesh) {
            const std::shared_ptr<const TriangleMesh> src = mc->ResolvedMesh();
            if (src && src->triangleCount() > 0) *mesh = MeshFor(*mc, *src, scale, cache);
            else mesh->reset();
            g.mesh = mesh->get();
            g.type = g.mesh && !g.mesh->triangles.empty() ? ShapeGeom::Type::Mesh : ShapeGeom::Type::None;
        }
    } else {
        g.type = ShapeGeom::Type::None;
        g.position = t.position();
    }
}

// Turns the description into a new Bullet shape owned by the caller, or null if there is nothing
// to build. Dimensions are raised to at least kMin, so flat or zero-sized colliders still get some
// volume.
std::unique_ptr<btCollisionShape> MakeBulletShape(const ShapeGeom& g, bool hull) {
    constexpr float kMin = 1e-4f;
    switch (g.type) {
        case ShapeGeom::Type::None:
            return nullptr;
        case ShapeGeom::Type::Box: {
            const btVector3 half(std::max(g.half.x, kMin), std::max(g.half.y, kMin), std::max(g.half.z, kMin));
            auto box = std::make_unique<btBoxShape>(half);
            // Bullet's box margin lies inside the box; keep it below half the thinnest side.
            box->setMargin(std::min(0.04f, 0.5f * std::min(half.x(), std::min(half.y(), half.z()))));
            return box;
        }
        case ShapeGeom::Type::Sphere:
            return std::make_unique<btSphereShape>(std::max(g.radius, kMin));
        case ShapeGeom::Type::Capsule: {
            const float r = std::max(g.radius, kMin);
            if (g.halfSegment <= 0.0f) return std::make_unique<btSphereShape>(r);
            // Bullet measures a capsule's height between the centres of its caps: a half segment
            // of 0.5 gives 1, and with radius 0.5 the whole capsule is 2 long.
            const float h = 2.0f * g.halfSegment;
            if (g.axis == 0) return std::make_unique<btCapsuleShapeX>(r, h);
            if (g.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, h);
            return std::make_unique<btCapsuleShape>(r, h);
        }
        case ShapeGeom::Type::Mesh: {
            if (!g.mesh || g.mesh->vertices.empty()) return nullptr;
            // A mesh without a hull gets a convex shape only if the caller asks for one through
            // the hull argument.
            if (!hull && !g.mesh->hull) return nullptr;
            auto shape = std::make_unique<btConvexHullShape>();
            // Passing false puts off the bounds update, which would otherwise run for each point;
            // the single recalculation after the loop is therefore required.
            for (const Vector3& v : g.mesh->vertices) shape->addPoint(ToBt(v), false);
            shape->recalcLocalAabb();
            shape->setMargin(0.01f);
            return shape;
        }
    }
    return nullptr;
}

}  // namespace engine::detail
