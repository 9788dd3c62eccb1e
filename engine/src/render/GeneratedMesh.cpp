/*
 * Builds flat-shaded hills, cones, prisms and rocks from a spec, with no randomness beyond its
 * seed, so equal specs give equal shapes. A component passes its spec to a shared cache, which
 * calls the builder for that shape on a miss; the builders send triangles through FacetBuilder,
 * which fixes winding and normals and fills the Mesh. Height queries do not read the mesh: they
 * evaluate the same corner function on the same grid and interpolate over the same cell diagonal,
 * so those three must change together.
 */
#include "engine/render/GeneratedMesh.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Flat-shaded triangles: each gets its own three vertices and its face normal, wound so that
// its front faces away from INSIDE (a point inside the convex-ish shape) or along UP.
class FacetBuilder {
public:
    void Triangle(Vector3 a, Vector3 b, Vector3 c, Vector2 ua, Vector2 ub, Vector2 uc, const Vector3& outward) {
        // The cross product's direction depends on the corner order, and its length is twice the
        // triangle's area, so it serves both the collapse test and the facing test.
        Vector3 face = Vector3::Cross(b - a, c - a);
        if (face.sqrMagnitude() < 1e-14f) return;  // collapsed at a pole or a pointed tip
        if (Vector3::Dot(face, outward) < 0.0f) {
            // Swapping two corners reverses the winding. Their texture coordinates have to move
            // with them, and the normal is negated to match, so callers may pass corners in either
            // order.
            std::swap(b, c);
            std::swap(ub, uc);
            face = -face;
        }
        const Vector3 n = face.normalized();
        // Taken before the insert, this is the index of the new corner a. Vertices, normals and
        // texture coordinates grow by three together, which keeps one index valid for the three
        // arrays.
        const int first = static_cast<int>(vertices_.size());
        vertices_.insert(vertices_.end(), {a, b, c});
        normals_.insert(normals_.end(), {n, n, n});
        uv_.insert(uv_.end(), {ua, ub, uc});
        triangles_.insert(triangles_.end(), {first, first + 1, first + 2});
    }
    // A triangle of a shape around CENTRE: outward is away from it.
    void Around(const Vector3& centre, Vector3 a, Vector3 b, Vector3 c, Vector2 ua, Vector2 ub, Vector2 uc) {
        // The outward direction runs from the centre to the triangle's centroid. This holds when
        // the centre lies on the inner side of the face's plane, so a builder must pick a point
        // inside its shape.
        Triangle(a, b, c, ua, ub, uc, (a + b + c) / 3.0f - centre);
    }

    // Moves the arrays into the mesh, so a builder object is good for one mesh.
    std::shared_ptr<Mesh> Finish(const char* name) {
        auto mesh = Mesh::Create(name);
        mesh->set_vertices(std::move(vertices_));
        mesh->set_normals(std::move(normals_));
        mesh->set_uv(std::move(uv_));
        mesh->set_triangles(std::move(triangles_));
        return mesh;
    }

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<int> triangles_;
};

// A fixed integer hash of a lattice point, in [0, 1): the same on every machine, unlike the
// standard library's distributions.
float Lattice(int x, int z, int seed) {
    // The products are taken on unsigned values, where overflow wraps by definition; negative
    // coordinates convert the same way on each machine.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343u ^ static_cast<std::uint32_t>(z) * 0xD8163841u ^
                      static_cast<std::uint32_t>(seed) * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    // The low 24 bits fit a float exactly, so the largest result is 16777215 / 16777216, which
    // stays below 1.
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0x1000000u);
}

// Smooth step with zero slope at 0 and 1, so neighbouring noise cells meet without a crease.
// Fade(0.25) is 0.0625 * 2.5 = 0.15625.
float Fade(float t) { return t * t * (3.0f - 2.0f * t); }

// Smooth value noise in [0, 1).
float ValueNoise(float x, float z, int seed) {
    // Floor, not a plain cast, keeps negative coordinates in the right cell: -0.25 gives cell -1
    // and fraction 0.75, where truncation would give cell 0 and fraction -0.25.
    const float fx = std::floor(x), fz = std::floor(z);
    const int ix = static_cast<int>(fx), iz = static_cast<int>(fz);
    const float u = Fade(x - fx), v = Fade(z - fz);
    const float a = Mathf::LerpUnclamped(Lattice(ix, iz, seed), Lattice(ix + 1, iz, seed), u);
    const float b = Mathf::LerpUnclamped(Lattice(ix, iz + 1, seed), Lattice(ix + 1, iz + 1, seed), u);
    return Mathf::LerpUnclamped(a, b, v);
}

// Three octaves, each half as strong and twice as fine, normalized back to [0, 1).
float Hills(float x, float z, int seed) {
    float sum = 0.0f, amplitude = 1.0f, frequency = 1.0f, total = 0.0f;
    for (int octave = 0; octave < 3; ++octave) {
        // Shifting the seed per octave gives each one its own lattice values; otherwise the
        // octaves would repeat one pattern at different scales and line up at the origin.
        sum += amplitude * ValueNoise(x * frequency, z * frequency, seed + octave * 101);
        total += amplitude;
        amplitude *= 0.5f;
        frequency *= 2.0f;
    }
    // The weights 1, 0.5 and 0.25 add up to 1.75, so dividing by that sum keeps the result in the
    // range of a single octave.
    return sum / total;
}

// A square count of cells laid over a rectangle centred on the local origin: (x0, z0) is its
// lowest corner, and dx and dz are the cell sizes.
struct Grid {
    int cells;
    float x0, z0, dx, dz;
};

Grid GridOf(const GeneratedMeshSpec& spec) {
    // At least one cell and a positive size keep dx and dz above zero, which HeightAt divides by.
    // The upper limit bounds the mesh at 256 * 256 * 2 = 131072 triangles.
    const int cells = std::clamp(spec.cells, 1, 256);
    // The spec's size.y is the extent along Z, since the grid lies flat.
    const float sx = std::max(spec.size.x, 0.01f), sz = std::max(spec.size.y, 0.01f);
    return Grid{cells, -sx * 0.5f, -sz * 0.5f, sx / static_cast<float>(cells), sz / static_cast<float>(cells)};
}

// The height at grid corner (I, J): hills, held down to 0 inside the clearing and rising over
// the blend distance with a smooth step.
float CornerHeight(const GeneratedMeshSpec& spec, const Grid& g, int i, int j) {
    // Coordinates come from the index and not from a running sum, so the mesh and a later height
    // query get the same value for the same corner.
    const float x = g.x0 + static_cast<float>(i) * g.dx, z = g.z0 + static_cast<float>(j) * g.dz;
    // Features are at least one unit wide, which also keeps the divisions below away from zero.
    const float feature = std::max(spec.featureSize, 1.0f);
    // Distance from the clearing's spine: the origin, or a segment along Z of flatLength.
    const float half = std::max(spec.flatLength, 0.0f) * 0.5f;
    // Within the spine's length the Z distance is 0, beyond it only the excess counts. With
    // flatLength 20 the half is 10, so the point (3, 14) has dz 4 and r 5.
    const float dz = std::max(std::abs(z) - half, 0.0f);
    const float r = std::sqrt(x * x + dz * dz);
    float rise = 1.0f;
    if (spec.flatRadius > 0.0f) {
        // The ramp starts at the clearing's edge: flatRadius 5 and blend 10 give 0.5 at r = 10 and
        // the full height from r = 15. Without a blend it is a hard step, which also avoids
        // dividing by zero.
        rise = spec.blend > 0.0f ? Mathf::SmoothStep(0.0f, 1.0f, (r - spec.flatRadius) / spec.blend)
                                 : (r > spec.flatRadius ? 1.0f : 0.0f);
    }
    return spec.height * rise * Hills(x / feature, z / feature, spec.seed);
}

std::shared_ptr<Mesh> BuildHeightField(const GeneratedMeshSpec& spec) {
    const Grid g = GridOf(spec);
    // A row of cells has one more corner than it has cells.
    const int n = g.cells + 1;
    // Heights are computed once per corner, because an inner corner is used by six triangles and
    // each evaluation costs three octaves of noise. The index is j * n + i, row by row along Z.
    std::vector<float> heights(static_cast<std::size_t>(n * n));
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) heights[static_cast<std::size_t>(j * n + i)] = CornerHeight(spec, g, i, j);
    auto corner = [&](int i, int j) {
        return Vector3(g.x0 + static_cast<float>(i) * g.dx, heights[static_cast<std::size_t>(j * n + i)],
                       g.z0 + static_cast<float>(j) * g.dz);
    };
    auto uvOf = [&](int i, int j) {
        return Vector2(static_cast<float>(i) / static_cast<float>(g.cells), static_cast<float>(j) / static_cast<float>(g.cells));
    };
    FacetBuilder b;
    const Vector3 up(0.0f, 1.0f, 0.0f);
    // Each cell is split along its (i, j+1)-(i+1, j) diagonal; HeightAt interpolates the same way.
    for (int j = 0; j < g.cells; ++j)
        for (int i = 0; i < g.cells; ++i) {
            // This is the half where u + v <= 1 in HeightAt, the next call the other half.
            // Changing the split here without changing it there would make queried heights leave
            // the surface.
            b.Triangle(corner(i, j), corner(i, j + 1), corner(i + 1, j), uvOf(i, j), uvOf(i, j + 1), uvOf(i + 1, j), up);
            b.Triangle(corner(i + 1, j), corner(i, j + 1), corner(i + 1, j + 1), uvOf(i + 1, j), uvOf(i, j + 1),
                       uvOf(i + 1, j + 1), up);
        }
    return b.Finish("HeightField");
}

// Builds a cone or a cut cone of height 1 and base radius 0.5 around the origin. A topRadius of 0
// gives a point, 1 a cylinder, and values between are a fraction of the base radius.
std::shared_ptr<Mesh> BuildCone(const GeneratedMeshSpec& spec) {
    const int sides = std::clamp(spec.segments, 3, 64);
    const float top = 0.5f * std::clamp(spec.topRadius, 0.0f, 1.0f);
    const Vector3 centre(0.0f, 0.0f, 0.0f);
    FacetBuilder b;
    auto ring = [](float radius, float y, int s, int count) {
        const float a = kTau * static_cast<float>(s) / static_cast<float>(count);
        return Vector3(radius * std::cos(a), y, radius * std::sin(a));
    };
    auto u = [&](int s) { return static_cast<float>(s) / static_cast<float>(sides); };
    const Vector3 tip(0.0f, 0.5f, 0.0f), bottom(0.0f, -0.5f, 0.0f);
    for (int s = 0; s < sides; ++s) {
        const Vector3 b0 = ring(0.5f, -0.5f, s, sides), b1 = ring(0.5f, -0.5f, s + 1, sides);
        // A cut cone needs two triangles per side and a lid; a pointed one needs a single triangle
        // per side and no lid.
        if (top > 0.0f) {
            const Vector3 t0 = ring(top, 0.5f, s, sides), t1 = ring(top, 0.5f, s + 1, sides);
            b.Around(centre, b0, b1, t1, {u(s), 0}, {u(s + 1), 0}, {u(s + 1), 1});
            b.Around(centre, b0, t1, t0, {u(s), 0}, {u(s + 1), 1}, {u(s), 1});
            b.Triangle(tip, t0, t1, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, Vector3(0, 1, 0));
        } else {
            // The tip takes the u of its side's middle, so the texture is not skewed: with 4
            // sides, side 0 spans 0 to 0.25 and its tip sits at 0.125.
            b.Around(centre, b0, b1, tip, {u(s), 0}, {u(s + 1), 0}, {u(s) + 0.5f / static_cast<float>(sides), 1});
        }
        // The floor and the lid are fans around a middle point, facing straight down and up. Their
        // corners share one texture coordinate, so a cap shows a single texel's colour.
        b.Triangle(bottom, b0, b1, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, Vector3(0, -1, 0));
    }
    return b.Finish("Cone");
}

std::shared_ptr<Mesh> BuildPrism() {
    // Corners: the floor's four, then the ridge's two.
    const Vector3 l0(-0.5f, -0.5f, -0.5f), r0(0.5f, -0.5f, -0.5f), l1(-0.5f, -0.5f, 0.5f), r1(0.5f, -0.5f, 0.5f);
    const Vector3 t0(0.0f, 0.5f, -0.5f), t1(0.0f, 0.5f, 0.5f);
    // An inner point for the outward test. The corner order in the calls below therefore decides
    // only how the texture lies, not which way a face looks.
    const Vector3 centre(0.0f, -0.1f, 0.0f);
    FacetBuilder b;
    const Vector2 a{0, 0}, c{1, 0}, d{1, 1}, e{0, 1}, m{0.5f, 1};
    b.Around(centre, l0, l1, t1, a, c, d);  // left slope
    b.Around(centre, l0, t1, t0, a, d, e);
    b.Around(centre, r0, t0, t1, a, e, d);  // right slope
    b.Around(centre, r0, t1, r1, a, d, c);
    b.Around(centre, l0, t0, r0, a, m, c);  // gable ends
    b.Around(centre, l1, r1, t1, a, c, m);
    b.Around(centre, l0, r0, r1, a, c, d);  // floor
    b.Around(centre, l0, r1, l1, a, d, e);
    return b.Finish("Prism");
}

std::shared_ptr<Mesh> BuildRock(const GeneratedMeshSpec& spec) {
    const int rings = std::clamp(spec.segments, 3, 64);
    // Twice as many steps around as from pole to pole, so a step is the same angle in both
    // directions: 180 / rings degrees.
    const int around = rings * 2;
    // Points on a sphere of radius 0.5 pulled in by up to a quarter; the poles are one point each
    // and the seam wraps, so neighbouring facets share their corners exactly.
    auto point = [&](int ring, int s) {
        // A pole must ignore s, or each step around would hash its own radius and the pole would
        // split into several points.
        if (ring == 0 || ring == rings) s = 0;
        // The step after the last returns to 0, so it hashes to the same radius and the seam
        // closes.
        s %= around;
        const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / static_cast<float>(rings);
        const float a = kTau * static_cast<float>(s) / static_cast<float>(around);
        // The hash is in [0, 1), so the radius runs from 0.5 down to just above 0.375.
        const float r = 0.5f * (1.0f - 0.25f * Lattice(ring, s, spec.seed));
        return Vector3(r * std::sin(polar) * std::cos(a), r * std::cos(polar), r * std::sin(polar) * std::sin(a));
    };
    auto uvOf = [&](int ring, int s) {
        // Here s is not wrapped, unlike in point: the last column ends at u = 1. Wrapping it would
        // squeeze the whole texture backwards into that column.
        return Vector2(static_cast<float>(s) / static_cast<float>(around), 1.0f - static_cast<float>(ring) / static_cast<float>(rings));
    };
    const Vector3 centre(0.0f, 0.0f, 0.0f);
    FacetBuilder b;
    for (int ring = 0; ring < rings; ++ring)
        for (int s = 0; s < around; ++s) {
            const Vector3 p00 = point(ring, s), p01 = point(ring, s + 1), p10 = point(ring + 1, s),
                          p11 = point(ring + 1, s + 1);
            // At a pole two of the four points coincide, so one of the two triangles collapses and
            // Triangle drops it. With 3 rings and 6 steps around, 36 triangles become 24.
            b.Around(centre, p00, p10, p11, uvOf(ring, s), uvOf(ring + 1, s), uvOf(ring + 1, s + 1));
            b.Around(centre, p00, p11, p01, uvOf(ring, s), uvOf(ring + 1, s + 1), uvOf(ring, s + 1));
        }
    return b.Finish("Rock");
}

}  // namespace

std::shared_ptr<Mesh> GeneratedMeshes::Build(const GeneratedMeshSpec& spec) {
    switch (spec.shape) {
        case GeneratedShape::HeightField: return BuildHeightField(spec);
        case GeneratedShape::Cone: return BuildCone(spec);
        case GeneratedShape::Prism: return BuildPrism();
        case GeneratedShape::Rock: return BuildRock(spec);
    }
    // Reached when the enum holds a number outside its named values; Name falls back to the prism
    // as well.
    return BuildPrism();
}

std::shared_ptr<const Mesh> GeneratedMeshes::Shared(const GeneratedMeshSpec& spec) {
    using Key = std::tuple<int, float, float, int, float, float, float, float, float, int, float, int>;
    // Weak entries: a mesh lives as long as a filter holds it; the entry is refilled after that.
    static std::map<Key, std::weak_ptr<const Mesh>> cache;
    // The key has to hold each spec value that shapes the mesh. A new one left out here would hand
    // back a mesh built for a different value.
    const Key key{static_cast<int>(spec.shape), spec.size.x, spec.size.y, spec.cells, spec.height, spec.featureSize,
                  spec.flatRadius, spec.flatLength, spec.blend, spec.segments, spec.topRadius, spec.seed};
    // Creates an empty entry on a miss. The reference stays valid during Build, since a std::map
    // does not move its elements.
    std::weak_ptr<const Mesh>& slot = cache[key];
    if (auto alive = slot.lock()) return alive;
    std::shared_ptr<const Mesh> made = Build(spec);
    // The entry holds a weak pointer, so the returned shared pointer is what keeps the new mesh
    // alive.
    slot = made;
    return made;
}

float GeneratedMeshes::HeightAt(const GeneratedMeshSpec& spec, float x, float z) {
    const Grid g = GridOf(spec);
    // Converts to cell units and clamps, so a point outside the grid gets the height of the
    // nearest edge. With size 10 and 10 cells, x = 0.25 gives gx 5.25.
    const float gx = std::clamp((x - g.x0) / g.dx, 0.0f, static_cast<float>(g.cells));
    const float gz = std::clamp((z - g.z0) / g.dz, 0.0f, static_cast<float>(g.cells));
    // At the far edge gx equals the cell count, so the index is held at the last cell and the
    // fraction becomes 1 instead of reaching a corner past the grid.
    const int i = std::min(static_cast<int>(gx), g.cells - 1), j = std::min(static_cast<int>(gz), g.cells - 1);
    const float u = gx - static_cast<float>(i), v = gz - static_cast<float>(j);
    const float h00 = CornerHeight(spec, g, i, j), h10 = CornerHeight(spec, g, i + 1, j);
    const float h01 = CornerHeight(spec, g, i, j + 1), h11 = CornerHeight(spec, g, i + 1, j + 1);
    // The two triangles of the cell, split along the diagonal the mesh uses.
    if (u + v <= 1.0f) return h00 + u * (h10 - h00) + v * (h01 - h00);
    return h11 + (1.0f - u) * (h01 - h11) + (1.0f - v) * (h10 - h11);
}

const char* GeneratedMeshes::Name(GeneratedShape shape) {
    switch (shape) {
        case GeneratedShape::HeightField: return "HeightField";
        case GeneratedShape::Cone: return "Cone";
        case GeneratedShape::Prism: return "Prism";
        case GeneratedShape::Rock: return "Rock";
    }
    return "Prism";
}

// Turns the current field values into a mesh and adds a MeshFilter when the object has none.
// Objects with equal specs end up sharing one mesh.
void GeneratedMesh::Rebuild() {
    MeshFilter* filter = gameObject().GetComponent<MeshFilter>();
    if (!filter) filter = &gameObject().AddComponent<MeshFilter>();
    filter->SetSharedMesh(GeneratedMeshes::Shared(spec()));
}

// Takes a world x and z, looks the height up in local space, and brings the surface point back to
// world space, so the object's position and scale count. Shapes other than a height field answer
// 0.
float GeneratedMesh::GroundHeight(float x, float z) const {
    if (shape != GeneratedShape::HeightField) return 0.0f;
    const Transform& t = transform();
    const Vector3 local = t.InverseTransformPoint(Vector3(x, 0.0f, z));
    const float h = GeneratedMeshes::HeightAt(spec(), local.x, local.z);
    return t.TransformPoint(Vector3(local.x, h, local.z)).y;
}

void GeneratedMesh::Reflect(Registry& r) {
    r.Enum<GeneratedShape>("GeneratedShape", {{"HeightField", GeneratedShape::HeightField},
                                              {"Cone", GeneratedShape::Cone},
                                              {"Prism", GeneratedShape::Prism},
                                              {"Rock", GeneratedShape::Rock}});
    r.Component<GeneratedMesh>("GeneratedMesh")
        .Field("shape", &GeneratedMesh::shape)
        .Field("size", &GeneratedMesh::size)
        .Field("cells", &GeneratedMesh::cells)
        .Field("height", &GeneratedMesh::height)
        .Field("featureSize", &GeneratedMesh::featureSize)
        .Field("flatRadius", &GeneratedMesh::flatRadius)
        .Field("flatLength", &GeneratedMesh::flatLength)
        .Field("blend", &GeneratedMesh::blend)
        .Field("segments", &GeneratedMesh::segments)
        .Field("topRadius", &GeneratedMesh::topRadius)
        .Field("seed", &GeneratedMesh::seed)
        .Method("Rebuild", &GeneratedMesh::Rebuild);
}

}  // namespace engine
