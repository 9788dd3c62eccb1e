/*
 * Answers ray, sphere-touch, closest-point, bounds and volume questions about one ShapeGeom, each
 * public function switching on its type. Boxes and meshes are solved in the shape's own frame:
 * points are shifted and rotated back, directions only rotated, so distances found there hold in
 * the world unchanged. Mesh rays and touches feed triangles to a small callback struct, from
 * Bullet's tree when there is one and from a plain loop otherwise. BuildHull winds its triangles
 * outward, and InsideHull and front-face culling depend on that winding for convex meshes.
 */
#include "physics/Geometry.h"

#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <cmath>

#include "physics/Convert.h"

namespace engine::detail {

namespace {

// RayBox compares this with one direction component, RayCapsule with a squared length, so the
// capsule's cutoff is a sine of about 3e-5.
constexpr float kParallel = 1e-9f;

// Any axis other than 0 or 1 yields forward.
Vector3 AxisVector(int axis) { return axis == 0 ? Vector3::right : (axis == 1 ? Vector3::up : Vector3::forward); }

// Ray against a sphere whose centre the origin lies outside of.
bool RaySphere(const Vector3& c, float r, const Vector3& o, const Vector3& d, float maxT, float& t) {
    // With d of unit length the hit solves t² + 2bt + cc = 0. Centre 5 ahead and r = 1 give b =
    // -5, cc = 24, disc = 1 and t = 4.
    const Vector3 m = o - c;
    const float b = Vector3::Dot(m, d);
    const float cc = Vector3::Dot(m, m) - r * r;
    // The centre is behind the origin, and as the origin is outside, so is the whole sphere.
    if (b > 0.0f) return false;
    const float disc = b * b - cc;
    if (disc < 0.0f) return false;
    // The smaller root is the entry point; the clamp absorbs rounding when the origin is almost on
    // the surface. t is written even when the hit lies beyond maxT, so it means something only on
    // a true return.
    t = std::max(0.0f, -b - std::sqrt(disc));
    return t <= maxT;
}

bool RayBox(const ShapeGeom& g, const Vector3& o, const Vector3& d, float maxT, ShapeRayHit& out) {
    const Quaternion inv = Quaternion::Inverse(g.rotation);
    const Vector3 lo = inv * (o - g.position);
    const Vector3 ld = inv * d;
    // An origin inside the box or exactly on its surface counts as no hit.
    if (std::fabs(lo.x) <= g.half.x && std::fabs(lo.y) <= g.half.y && std::fabs(lo.z) <= g.half.z) return false;
    float tmin = Mathf::NegativeInfinity, tmax = Mathf::Infinity;
    int hitAxis = -1;
    float hitSign = 1.0f;
    // Slab test: each axis gives the interval of t in which the ray is between its two faces, and
    // the box is hit where all three overlap. The entry is the latest of the three entries, and
    // its axis supplies the normal.
    for (int i = 0; i < 3; ++i) {
        const float h = g.half[i];
        // Dividing by a component this small would give huge or undefined values. Such a ray
        // either stays outside this slab for good or is not limited by it.
        if (std::fabs(ld[i]) < kParallel) {
            if (lo[i] < -h || lo[i] > h) return false;
            continue;
        }
        float t1 = (-h - lo[i]) / ld[i];
        float t2 = (h - lo[i]) / ld[i];
        float sign = -1.0f;  // entering through the -h face
        // A ray heading down the axis meets the +h face first. With h = 1, lo = 5 and ld = -1, t1
        // = 6 and t2 = 4 are swapped, and the normal points to +.
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1.0f;
        }
        if (t1 > tmin) {
            tmin = t1;
            hitAxis = i;
            hitSign = sign;
        }
        tmax = std::min(tmax, t2);
    }
    // The origin is outside, so a box ahead has 0 <= tmin <= tmax.
    if (hitAxis < 0 || tmin > tmax || tmin < 0.0f || tmin > maxT) return false;
    Vector3 n;
    // Only the hit axis is written, so this relies on a new Vector3 being zero.
    n[hitAxis] = hitSign;
    out.distance = tmin;
    out.normal = g.rotation * n;
    return true;
}

bool RayCapsule(const ShapeGeom& g, const Vector3& o, const Vector3& d, float maxT, ShapeRayHit& out) {
    const Vector3 a = g.rotation * AxisVector(g.axis);
    const Vector3 p0 = g.position - a * g.halfSegment;
    const Vector3 p1 = g.position + a * g.halfSegment;
    const float r = g.radius;
    // Within r of the core segment means inside or on the capsule. This also guarantees that the
    // origin is outside both cap spheres, as RaySphere requires.
    if ((ClosestPointOnSegment(o, p0, p1) - o).sqrMagnitude() <= r * r) return false;
    float best = Mathf::Infinity;
    Vector3 normal;
    // The side: an infinite cylinder, kept where the hit lies between the cap centres.
    const Vector3 dp = d - a * Vector3::Dot(d, a);
    // Removing the part along the axis from direction and offset leaves a ray against a circle of
    // radius r. The shortened direction is no longer unit length, hence the A in the quadratic A
    // t² + 2B t + C = 0.
    const Vector3 m = o - p0;
    const Vector3 mp = m - a * Vector3::Dot(m, a);
    const float A = Vector3::Dot(dp, dp);
    // A ray almost along the axis can enter from outside only through a cap, so the side is
    // skipped and the division by A avoided.
    if (A > kParallel) {
        const float B = Vector3::Dot(mp, dp);
        const float C = Vector3::Dot(mp, mp) - r * r;
        const float disc = B * B - A * C;
        if (disc >= 0.0f) {
            const float t = (-B - std::sqrt(disc)) / A;
            if (t >= 0.0f && t <= maxT) {
                const Vector3 p = o + d * t;
                // Distance along the axis from p0. Outside 0 to 2 * halfSegment the infinite
                // cylinder extends past the capsule, and the caps decide.
                const float s = Vector3::Dot(p - p0, a);
                if (s >= 0.0f && s <= 2.0f * g.halfSegment) {
                    best = t;
                    normal = (p - (p0 + a * s)) / r;
                }
            }
        }
    }
    // Whole spheres can be tested without cutting off their inner halves: a ray from outside
    // reaches such a half only after entering through the side, at a smaller t.
    for (const Vector3& c : {p0, p1}) {
        float t;
        if (RaySphere(c, r, o, d, maxT, t) && t < best) {
            best = t;
            normal = (o + d * t - c) / r;
        }
    }
    if (best == Mathf::Infinity) return false;
    out.distance = best;
    out.normal = normal.normalized();
    return true;
}

// Möller-Trumbore; the front side is the side Cross(b - a, c - a) points to.
bool RayTriangle(const Vector3& o, const Vector3& d, const Vector3& a, const Vector3& b, const Vector3& c,
                 bool backfaces, float maxT, float& t, Vector3& normal) {
    const Vector3 e1 = b - a, e2 = c - a;
    const Vector3 pvec = Vector3::Cross(d, e2);
    // det equals minus the dot of d with Cross(e1, e2), so it is positive when the ray runs
    // against the front side.
    const float det = Vector3::Dot(e1, pvec);
    // The ray lies in the triangle's plane or the triangle has no area, and inv would blow up.
    if (std::fabs(det) < 1e-12f) return false;
    if (det < 0.0f && !backfaces) return false;
    const float inv = 1.0f / det;
    const Vector3 s = o - a;
    // u and v are the weights of b and c at the hit. Zero and one are accepted, so a ray through
    // an edge shared by two triangles can hit either.
    const float u = Vector3::Dot(s, pvec) * inv;
    if (u < 0.0f || u > 1.0f) return false;
    const Vector3 q = Vector3::Cross(s, e1);
    const float v = Vector3::Dot(d, q) * inv;
    if (v < 0.0f || u + v > 1.0f) return false;
    t = Vector3::Dot(e2, q) * inv;
    if (t < 0.0f || t > maxT) return false;
    normal = Vector3::Cross(e1, e2).normalized();
    // A back-face hit reports the normal turned towards the ray's origin.
    if (Vector3::Dot(normal, d) > 0.0f) normal = -normal;
    return true;
}

// Keeps the nearest hit over all triangles it is handed, in whatever order they come. Origin and
// direction must be in the frame of the mesh vertices, and the four input fields must be set
// before the walk.
struct NearestTriangle : btTriangleCallback {
    Vector3 origin, direction;
    float maxT;
    bool backfaces;
    float best = Mathf::Infinity;
    Vector3 normal;
    // Stays -1 until something is hit, which is how RayShape recognises a miss.
    int triangle = -1;

    void processTriangle(btVector3* tri, int /*partId*/, int index) override {
        float t;
        Vector3 n;
        if (RayTriangle(origin, direction, FromBt(tri[0]), FromBt(tri[1]), FromBt(tri[2]), backfaces, maxT, t, n) &&
            t < best) {
            best = t;
            normal = n;
            triangle = index;
        }
    }
};

// Tests a sphere, given in the mesh's frame, against triangle surfaces only; it knows nothing of
// an enclosed volume.
struct TouchTriangle : btTriangleCallback {
    Vector3 center;
    float radiusSq;
    bool touched = false;
    void processTriangle(btVector3* tri, int, int) override {
        // The callback returns nothing that could end the walk, so later triangles are merely made
        // cheap.
        if (touched) return;
        const Vector3 q = ClosestPointOnTriangle(center, FromBt(tri[0]), FromBt(tri[1]), FromBt(tri[2]));
        touched = (q - center).sqrMagnitude() <= radiusSq;
    }
};

// Inside a hull: behind (or on) every outward face plane.
bool InsideHull(const MeshData& m, const Vector3& p) {
    const auto& v = m.vertices;
    for (std::size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
        const Vector3& a = v[m.triangles[i]];
        const Vector3 n = Vector3::Cross(v[m.triangles[i + 1]] - a, v[m.triangles[i + 2]] - a);
        if (Vector3::Dot(n, p - a) > 0.0f) return false;
    }
    // Without triangles no plane rejected the point, yet an empty hull contains nothing.
    return !m.triangles.empty();
}

Vector3 ClosestOnMeshLocal(const MeshData& m, const Vector3& p) {
    // Only a hull has an interior. For other meshes a point enclosed by the triangles still goes
    // to the nearest surface.
    if (m.hull && InsideHull(m, p)) return p;
    Vector3 best = p;
    float bestSq = Mathf::Infinity;
    const auto& v = m.vertices;
    // Visits every triangle and does not use the tree, so the cost grows with the mesh.
    for (std::size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
        const Vector3 q = ClosestPointOnTriangle(p, v[m.triangles[i]], v[m.triangles[i + 1]], v[m.triangles[i + 2]]);
        const float sq = (q - p).sqrMagnitude();
        if (sq < bestSq) {
            bestSq = sq;
            best = q;
        }
    }
    return best;
}

}  // namespace

Vector3 ClosestPointOnSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    const Vector3 ab = b - a;
    const float len = Vector3::Dot(ab, ab);
    // A capsule with halfSegment 0 ends up here; returning a avoids dividing by zero and makes it
    // act as a sphere.
    if (len <= 0.0f) return a;
    // For a = (0,0,0), b = (4,0,0) and p = (1,3,0) this is 4 / 16 = 0.25, giving (1,0,0).
    const float t = Mathf::Clamp01(Vector3::Dot(p - a, ab) / len);
    return a + ab * t;
}

// Ericson, Real-Time Collision Detection, 5.1.5.
Vector3 ClosestPointOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    // Finds which region p projects into, testing corners and edges before the face. The order
    // matters, since each later test assumes that the earlier regions were ruled out.
    const Vector3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    const Vector3 bp = p - b;
    const float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    // vc is the unscaled weight of c; zero or less puts p beyond edge ab. d1 - d3 is the squared
    // length of ab, so the quotient is the position along it.
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    const Vector3 cp = p - c;
    const float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // p projects inside the face, and dividing by the sum turns the three areas into weights that
    // add up to 1.
    const float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

bool RayShape(const ShapeGeom& g, const Vector3& origin, const Vector3& direction, float maxDistance,
              bool backfaces, ShapeRayHit& out) {
    switch (g.type) {
        case ShapeGeom::Type::None:
            return false;
        case ShapeGeom::Type::Box:
            return RayBox(g, origin, direction, maxDistance, out);
        case ShapeGeom::Type::Sphere: {
            // RaySphere leaves the inside test to its caller; RayBox and RayCapsule make their
            // own.
            if ((origin - g.position).sqrMagnitude() <= g.radius * g.radius) return false;
            float t;
            if (!RaySphere(g.position, g.radius, origin, direction, maxDistance, t)) return false;
            out.distance = t;
            out.normal = (origin + direction * t - g.position).normalized();
            return true;
        }
        case ShapeGeom::Type::Capsule:
            return RayCapsule(g, origin, direction, maxDistance, out);
        case ShapeGeom::Type::Mesh: {
            if (!g.mesh) return false;
            const Quaternion inv = Quaternion::Inverse(g.rotation);
            NearestTriangle cb;
            cb.origin = inv * (origin - g.position);
            cb.direction = inv * direction;
            cb.maxT = maxDistance;
            // A hull is solid and the origin is outside it, so a front face always comes first and
            // back faces are ignored whatever the caller asked.
            cb.backfaces = backfaces && !g.mesh->hull;
            if (g.mesh->hull && InsideHull(*g.mesh, cb.origin)) return false;
            if (g.mesh->tree) {
                // Bullet's tree walk wants a finite segment; the exact test above keeps maxT.
                const float reach = std::min(maxDistance, 1e6f);
                g.mesh->tree->performRaycast(&cb, ToBt(cb.origin), ToBt(cb.origin + cb.direction * reach));
            } else {
                const auto& v = g.mesh->vertices;
                const auto& tris = g.mesh->triangles;
                for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
                    btVector3 tri[3] = {ToBt(v[tris[i]]), ToBt(v[tris[i + 1]]), ToBt(v[tris[i + 2]])};
                    // Three indices make one triangle, so i = 6 reports triangle 2.
                    cb.processTriangle(tri, 0, static_cast<int>(i / 3));
                }
            }
            if (cb.triangle < 0) return false;
            out.distance = cb.best;
            out.normal = g.rotation * cb.normal;
            // A hull's triangles were made by BuildHull and do not match those of the source mesh,
            // so no index is given.
            out.triangle = g.mesh->hull ? -1 : cb.triangle;
            return true;
        }
    }
    return false;
}

bool SphereTouchesShape(const ShapeGeom& g, const Vector3& center, float radius) {
    switch (g.type) {
        case ShapeGeom::Type::None:
            return false;
        case ShapeGeom::Type::Sphere: {
            // Growing the shape by the radius reduces the test to a point. Radii 1 and 2 with
            // centres 3 apart give 9 <= 9, so mere contact counts.
            const float r = g.radius + radius;
            return (center - g.position).sqrMagnitude() <= r * r;
        }
        case ShapeGeom::Type::Capsule: {
            const Vector3 a = g.rotation * AxisVector(g.axis) * g.halfSegment;
            const float r = g.radius + radius;
            return (ClosestPointOnSegment(center, g.position - a, g.position + a) - center).sqrMagnitude() <= r * r;
        }
        case ShapeGeom::Type::Box:
            // For a centre inside the box the closest point is the centre itself up to rounding,
            // so the distance is about zero and the sphere touches.
            return (ClosestPointOnShape(g, center) - center).sqrMagnitude() <= radius * radius;
        case ShapeGeom::Type::Mesh: {
            if (!g.mesh) return false;
            const Vector3 local = Quaternion::Inverse(g.rotation) * (center - g.position);
            if (g.mesh->tree) {
                TouchTriangle cb;
                cb.center = local;
                cb.radiusSq = radius * radius;
                const Vector3 r{radius, radius, radius};
                // The tree selects triangles by box only; the callback makes the exact distance
                // test.
                g.mesh->tree->processAllTriangles(&cb, ToBt(local - r), ToBt(local + r));
                return cb.touched;
            }
            // For a hull a centre inside gives distance zero, so a sphere wholly enclosed still
            // touches, unlike on the tree path above, which sees surfaces only.
            return (ClosestOnMeshLocal(*g.mesh, local) - local).sqrMagnitude() <= radius * radius;
        }
    }
    return false;
}

Vector3 ClosestPointOnShape(const ShapeGeom& g, const Vector3& p) {
    switch (g.type) {
        case ShapeGeom::Type::None:
            return p;
        case ShapeGeom::Type::Sphere: {
            const Vector3 d = p - g.position;
            // Besides keeping inner points in place, this keeps a zero vector from being
            // normalised when p is the centre.
            if (d.sqrMagnitude() <= g.radius * g.radius) return p;
            return g.position + d.normalized() * g.radius;
        }
        case ShapeGeom::Type::Capsule: {
            const Vector3 a = g.rotation * AxisVector(g.axis) * g.halfSegment;
            const Vector3 q = ClosestPointOnSegment(p, g.position - a, g.position + a);
            const Vector3 d = p - q;
            if (d.sqrMagnitude() <= g.radius * g.radius) return p;
            return q + d.normalized() * g.radius;
        }
        case ShapeGeom::Type::Box: {
            const Vector3 local = Quaternion::Inverse(g.rotation) * (p - g.position);
            // Clamping leaves coordinates already inside the box alone, so inner points need no
            // separate case.
            const Vector3 clamped{Mathf::Clamp(local.x, -g.half.x, g.half.x), Mathf::Clamp(local.y, -g.half.y, g.half.y),
                                  Mathf::Clamp(local.z, -g.half.z, g.half.z)};
            return g.position + g.rotation * clamped;
        }
        case ShapeGeom::Type::Mesh: {
            if (!g.mesh) return p;
            const Vector3 local = Quaternion::Inverse(g.rotation) * (p - g.position);
            return g.position + g.rotation * ClosestOnMeshLocal(*g.mesh, local);
        }
    }
    return p;
}

Bounds ShapeBounds(const ShapeGeom& g) {
    Bounds b;
    b.center = g.position;
    switch (g.type) {
        case ShapeGeom::Type::None:
            break;
        case ShapeGeom::Type::Sphere:
            b.extents = {g.radius, g.radius, g.radius};
            break;
        case ShapeGeom::Type::Capsule: {
            const Vector3 a = g.rotation * AxisVector(g.axis) * g.halfSegment;
            // A capsule is a sphere swept along its segment, so its reach on each axis is that of
            // the half segment plus the radius.
            b.extents = {std::fabs(a.x) + g.radius, std::fabs(a.y) + g.radius, std::fabs(a.z) + g.radius};
            break;
        }
        case ShapeGeom::Type::Box: {
            // Each world extent sums what the three rotated half edges contribute to it. Half
            // sizes (2,1,1) turned 90 degrees about z give (1,2,1).
            const Vector3 ax = g.rotation * Vector3::right, ay = g.rotation * Vector3::up, az = g.rotation * Vector3::forward;
            for (int i = 0; i < 3; ++i)
                b.extents[i] = std::fabs(ax[i]) * g.half.x + std::fabs(ay[i]) * g.half.y + std::fabs(az[i]) * g.half.z;
            break;
        }
        case ShapeGeom::Type::Mesh: {
            if (!g.mesh || g.mesh->vertices.empty()) break;
            bool first = true;
            for (const Vector3& v : g.mesh->vertices) {
                const Vector3 w = g.position + g.rotation * v;
                if (first) {
                    // The first vertex replaces the starting box; growing that one instead would
                    // include the transform's position even where the mesh lies away from it.
                    b = Bounds(w, Vector3::zero);
                    first = false;
                } else {
                    b.Encapsulate(w);
                }
            }
            break;
        }
    }
    return b;
}

float ShapeVolume(const ShapeGeom& g) {
    switch (g.type) {
        case ShapeGeom::Type::None:
            return 0.0f;
        case ShapeGeom::Type::Box:
            return 8.0f * g.half.x * g.half.y * g.half.z;
        case ShapeGeom::Type::Sphere:
            return 4.0f / 3.0f * Mathf::PI * g.radius * g.radius * g.radius;
        case ShapeGeom::Type::Capsule:
            // The cylinder between the cap centres plus two half spheres, which make one whole
            // sphere.
            return Mathf::PI * g.radius * g.radius * (2.0f * g.halfSegment) +
                   4.0f / 3.0f * Mathf::PI * g.radius * g.radius * g.radius;
        case ShapeGeom::Type::Mesh: {
            if (!g.mesh) return 0.0f;
            // BuildHull does not fill localBounds, so whoever prepares the mesh has to set it for
            // the volume to be meaningful.
            const Vector3 s = g.mesh->localBounds.size();
            return s.x * s.y * s.z;
        }
    }
    return 0.0f;
}

// The mesh is changed only at the end, so every false return leaves it as it was.
bool BuildHull(MeshData& mesh) {
    if (mesh.vertices.size() < 4) return false;
    std::vector<float> coords;
    coords.reserve(mesh.vertices.size() * 3);
    // Copied into a tight array so that the stride of three floats passed below holds whatever the
    // layout of Vector3.
    for (const Vector3& v : mesh.vertices) coords.insert(coords.end(), {v.x, v.y, v.z});
    btConvexHullComputer hull;
    // The two zeros turn off Bullet's shrinking, so the hull passes through the outermost points.
    hull.compute(coords.data(), 3 * static_cast<int>(sizeof(float)), static_cast<int>(mesh.vertices.size()), 0.0f, 0.0f);
    if (hull.faces.size() < 4) return false;
    std::vector<Vector3> verts;
    Vector3 centroid;
    for (int i = 0; i < hull.vertices.size(); ++i) {
        verts.push_back(FromBt(hull.vertices[i]));
        centroid += verts.back();
    }
    // The average of a solid hull's corners lies inside it, which makes it a reference for telling
    // outward from inward.
    centroid /= static_cast<float>(verts.size());
    std::vector<int> tris;
    for (int f = 0; f < hull.faces.size(); ++f) {
        std::vector<int> ring;
        // A face is stored as the index of one of its edges; following the next-edge links yields
        // its corners in order.
        const btConvexHullComputer::Edge* start = &hull.edges[hull.faces[f]];
        const btConvexHullComputer::Edge* e = start;
        do {
            ring.push_back(e->getTargetVertex());
            e = e->getNextEdgeOfFace();
        } while (e != start && ring.size() <= verts.size());
        // Splits the polygon into a fan around its first corner: a ring of four gives corners
        // 0,1,2 and 0,2,3.
        for (std::size_t k = 1; k + 1 < ring.size(); ++k) {
            int a = ring[0], b = ring[k], c = ring[k + 1];
            const Vector3 n = Vector3::Cross(verts[b] - verts[a], verts[c] - verts[a]);
            // Corners in a line span no plane and would add nothing to the inside test.
            if (n.sqrMagnitude() <= 0.0f) continue;
            // The normal points towards the centroid, so two corners trade places to turn it
            // outward.
            if (Vector3::Dot(n, verts[a] - centroid) < 0.0f) std::swap(b, c);
            tris.insert(tris.end(), {a, b, c});
        }
    }
    // Twelve indices are four triangles, the fewest that can enclose a volume.
    if (tris.size() < 12) return false;
    // The new triangles index the hull's own vertex list, so both must be replaced together. Input
    // points that are not hull corners are dropped.
    mesh.vertices = std::move(verts);
    mesh.triangles = std::move(tris);
    mesh.hull = true;
    return true;
}

}  // namespace engine::detail
