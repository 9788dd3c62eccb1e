/*
 * Works out how mass is spread over a body made of several collider shapes. Each shape gets a
 * share of one kilogram by volume, the shares give a common centre of mass, and the shapes'
 * inertias are summed about that centre and turned into principal axes. The result is per
 * kilogram, so a caller multiplies it by the body's mass.
 */
#include <algorithm>
#include <cmath>

#include "physics/Convert.h"
#include "physics/SceneParts.h"

namespace engine::detail {

namespace {

// Inertia per kilogram about the shape's own axes, and where its mass centre lies in its frame.
Vector3 UnitInertia(const ShapeGeom& g, Vector3& centre) {
    centre = Vector3::zero;
    // Takes half extents: a unit cube has h = 0.5 on each axis and gets (0.25 + 0.25) / 3 = 1/6.
    auto box = [](const Vector3& h) {
        return Vector3{h.y * h.y + h.z * h.z, h.x * h.x + h.z * h.z, h.x * h.x + h.y * h.y} / 3.0f;
    };
    switch (g.type) {
        case ShapeGeom::Type::None:
            return Vector3::zero;
        case ShapeGeom::Type::Box:
            return box(g.half);
        case ShapeGeom::Type::Sphere:
            return Vector3::one * (0.4f * g.radius * g.radius);
        case ShapeGeom::Type::Capsule: {
            Vector3 h{g.radius, g.radius, g.radius};
            // A capsule counts as its bounding box: radius 0.5 and halfSegment 0.5 along y give
            // half extents (0.5, 1, 0.5).
            h[g.axis] += g.halfSegment;
            return box(h);
        }
        case ShapeGeom::Type::Mesh: {
            if (!g.mesh) return Vector3::zero;
            centre = g.mesh->localBounds.center;
            return box(g.mesh->localBounds.extents);
        }
    }
    return Vector3::zero;
}

}  // namespace

MassProperties ComputeMass(const std::vector<ColliderNode*>& members, float totalVolume) {
    MassProperties out;
    if (members.empty()) return out;
    std::vector<float> weight;
    std::vector<btVector3> centre;
    std::vector<Vector3> unit;
    btVector3 com(0, 0, 0);
    for (ColliderNode* m : members) {
        // With no volume to divide by, members share the mass equally, which also avoids a
        // division by zero.
        const float w = totalVolume > 0.0f ? ShapeVolume(m->geom) / totalVolume : 1.0f / static_cast<float>(members.size());
        Vector3 c;
        unit.push_back(UnitInertia(m->geom, c));
        centre.push_back(m->rel * ToBt(c));
        weight.push_back(w);
        com += centre.back() * w;
    }
    btMatrix3x3 inertia(0, 0, 0, 0, 0, 0, 0, 0, 0);
    // A second pass, because the offsets need the finished centre of mass. Two equal spheres of
    // radius 0.5 at x = ±1 give 0.1 about x and 0.1 + 1 = 1.1 about y and z.
    for (std::size_t i = 0; i < members.size(); ++i) {
        const btMatrix3x3& r = members[i]->rel.getBasis();
        const btVector3 d = ToBt(unit[i] * weight[i]);
        btMatrix3x3 scaled = r.scaled(d);  // r * diag(d)
        inertia += scaled * r.transpose();
        // Parallel axes: w (|p|² I - p pᵀ).
        const btVector3 p = centre[i] - com;
        const float w = weight[i];
        inertia += btMatrix3x3(w * (p.y() * p.y() + p.z() * p.z()), -w * p.x() * p.y(), -w * p.x() * p.z(),
                               -w * p.x() * p.y(), w * (p.x() * p.x() + p.z() * p.z()), -w * p.y() * p.z(),
                               -w * p.x() * p.z(), -w * p.y() * p.z(), w * (p.x() * p.x() + p.y() * p.y()));
    }
    btMatrix3x3 axes;
    // Leaves the principal moments on the diagonal of inertia and their axes, as a rotation, in
    // axes.
    inertia.diagonalize(axes, 1e-7f, 32);
    out.frame = btTransform(axes, com);
    const float floor = 1e-6f;
    // The floor keeps each moment above zero, as a shape without extent contributes nothing and
    // the inertia must stay invertible.
    out.inertiaPerKg = {std::max(floor, inertia[0][0]), std::max(floor, inertia[1][1]), std::max(floor, inertia[2][2])};
    return out;
}

}  // namespace engine::detail
