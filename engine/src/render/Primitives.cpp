// The built-in primitive meshes, built once on first use.

#include <array>
#include <cmath>

#include "engine/render/Mesh.h"

namespace engine {

namespace {

// Changing either count changes the detail of the round meshes; Capsule halves kRings to find its
// equator, so that one should stay even.
constexpr int kSegments = 24;  // around the Y axis
constexpr int kRings = 16;     // pole to pole on a sphere

// Collects vertices and triangles; every triangle is wound so that its front faces the way its
// vertex normals point, whatever order the caller names the corners in.
class MeshBuilder {
public:
    // Returns the new vertex's index; indices are consecutive, which Ring and Cylinder rely on
    // when they compute neighbours by addition.
    int Vertex(const Vector3& p, const Vector3& n, const Vector2& uv) {
        vertices_.push_back(p);
        normals_.push_back(n);
        uv_.push_back(uv);
        return static_cast<int>(vertices_.size()) - 1;
    }

    void Triangle(int a, int b, int c) {
        const Vector3& pa = vertices_[static_cast<std::size_t>(a)];
        const Vector3 face = Vector3::Cross(vertices_[static_cast<std::size_t>(b)] - pa,
                                            vertices_[static_cast<std::size_t>(c)] - pa);
        // At a pole a whole ring shares one point, so one of the two triangles in each quad there
        // has no area.
        if (face.sqrMagnitude() < 1e-12f) return;  // collapsed at a pole
        const Vector3 wanted = normals_[static_cast<std::size_t>(a)] + normals_[static_cast<std::size_t>(b)] +
                               normals_[static_cast<std::size_t>(c)];
        // A negative dot product means the face looks away from its normals; swapping two corners
        // flips it. Callers can therefore list corners in either direction.
        if (Vector3::Dot(face, wanted) < 0.0f) std::swap(b, c);
        triangles_.insert(triangles_.end(), {a, b, c});
    }

    // Split along the a-c diagonal, so the corners must go around the quad, not across it.
    void Quad(int a, int b, int c, int d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // A flat face: four corners in order around it, one normal.
    void Face(const std::array<Vector3, 4>& corners, const Vector3& normal) {
        static constexpr Vector2 kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        int ids[4];
        for (int i = 0; i < 4; ++i) ids[i] = Vertex(corners[static_cast<std::size_t>(i)], normal, kUv[i]);
        Quad(ids[0], ids[1], ids[2], ids[3]);
    }

    // Rings of kSegments + 1 vertices (the seam doubled for the texture) joined in order.
    void Rings(const std::vector<int>& firstOfRing) {
        for (std::size_t r = 0; r + 1 < firstOfRing.size(); ++r)
            for (int s = 0; s < kSegments; ++s) {
                // The same s on two rings lies at the same angle, so a and b are above each other
                // and the + 1 corners are the next step around.
                const int a = firstOfRing[r] + s, b = firstOfRing[r + 1] + s;
                Quad(a, b, b + 1, a + 1);
            }
    }

    // A ring at height Y of radius R; normals from NORMALY and the ring's own outward direction
    // scaled by NORMALR.
    int Ring(float y, float r, float normalY, float normalR, float v) {
        const int first = static_cast<int>(vertices_.size());
        // Runs to kSegments inclusive: vertex 24 sits where vertex 0 does but has u = 1 instead of
        // 0, so the texture does not run backwards across the last segment.
        for (int s = 0; s <= kSegments; ++s) {
            const float phi = 2.0f * Mathf::PI * static_cast<float>(s) / kSegments;
            const float cx = std::cos(phi), cz = std::sin(phi);
            Vertex({r * cx, y, r * cz}, Vector3(normalR * cx, normalY, normalR * cz).normalized(),
                   {static_cast<float>(s) / kSegments, v});
        }
        return first;
    }

    // Moves the lists out, so a builder makes one mesh. Vertices go first because the other
    // setters check against their count.
    std::shared_ptr<Mesh> Build(const char* name) {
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

std::shared_ptr<Mesh> Cube() {
    MeshBuilder b;
    const float h = 0.5f;
    // Each of the six faces gets four vertices of its own, 24 in all, so that normals stay flat
    // and edges sharp.
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            Vector3 n;
            n[axis] = side;
            // The two axes that span the face: for axis 1 (Y) these are 2 (Z) and 0 (X).
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            std::array<Vector3, 4> corners;
            const float su[4] = {-h, h, h, -h}, sv[4] = {-h, -h, h, h};
            for (int i = 0; i < 4; ++i) {
                Vector3 p;
                p[axis] = side * h;
                p[u] = su[i];
                p[v] = sv[i];
                corners[static_cast<std::size_t>(i)] = p;
            }
            b.Face(corners, n);
        }
    return b.Build("Cube");
}

std::shared_ptr<Mesh> Sphere() {
    MeshBuilder b;
    std::vector<int> rings;
    // 17 rings from the top pole (theta 0) to the bottom one (theta pi). The unit-circle values y
    // and r serve as the normal, and half of them as the position, for a radius of 0.5.
    for (int k = 0; k <= kRings; ++k) {
        const float theta = Mathf::PI * static_cast<float>(k) / kRings;
        const float y = std::cos(theta), r = std::sin(theta);
        rings.push_back(b.Ring(0.5f * y, 0.5f * r, y, r, 1.0f - static_cast<float>(k) / kRings));
    }
    b.Rings(rings);
    return b.Build("Sphere");
}

std::shared_ptr<Mesh> Capsule() {
    // A sphere cut at its equator, the halves moved 0.5 up and down; the band between the two
    // equator rings is the straight part.
    MeshBuilder b;
    std::vector<int> rings;
    const int half = kRings / 2;
    // One ring more than the sphere, because the equator appears twice: k = 8 and k = 9 both give
    // step 8, at heights 0.5 and -0.5.
    for (int k = 0; k <= kRings + 1; ++k) {
        const int step = k <= half ? k : k - 1;
        const float theta = Mathf::PI * static_cast<float>(step) / kRings;
        const float y = std::cos(theta), r = std::sin(theta);
        const float height = 0.5f * y + (k <= half ? 0.5f : -0.5f);
        // The texture follows height instead of angle, so the straight part gets its share:
        // heights 1, 0.5, -0.5 and -1 map to v = 1, 0.75, 0.25 and 0.
        rings.push_back(b.Ring(height, 0.5f * r, y, r, (height + 1.0f) * 0.5f));
    }
    b.Rings(rings);
    return b.Build("Capsule");
}

std::shared_ptr<Mesh> Cylinder() {
    MeshBuilder b;
    // The side has normals pointing straight outward. The caps below add their own rim vertices
    // with vertical normals, which keeps the edge between them sharp.
    b.Rings({b.Ring(1.0f, 0.5f, 0.0f, 1.0f, 1.0f), b.Ring(-1.0f, 0.5f, 0.0f, 1.0f, 0.0f)});
    for (float side : {1.0f, -1.0f}) {
        const int centre = b.Vertex({0, side, 0}, {0, side, 0}, {0.5f, 0.5f});
        // The rim vertices are added right after the centre, so they start at the next index.
        const int rim = centre + 1;
        for (int s = 0; s <= kSegments; ++s) {
            const float phi = 2.0f * Mathf::PI * static_cast<float>(s) / kSegments;
            b.Vertex({0.5f * std::cos(phi), side, 0.5f * std::sin(phi)}, {0, side, 0},
                     {0.5f + 0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi)});
        }
        for (int s = 0; s < kSegments; ++s) b.Triangle(centre, rim + s, rim + s + 1);
    }
    return b.Build("Cylinder");
}

// A 10 by 10 plane centred on the origin, made of 11 x 11 vertices at a spacing of 1.
std::shared_ptr<Mesh> Plane() {
    MeshBuilder b;
    constexpr int kCells = 10;
    for (int z = 0; z <= kCells; ++z)
        for (int x = 0; x <= kCells; ++x)
            b.Vertex({static_cast<float>(x) - 5.0f, 0.0f, static_cast<float>(z) - 5.0f}, Vector3::up,
                     {static_cast<float>(x) / kCells, static_cast<float>(z) / kCells});
    for (int z = 0; z < kCells; ++z)
        for (int x = 0; x < kCells; ++x) {
            // Rows are 11 vertices long: cell x = 2, z = 1 has a = 13 and the corners 13, 14, 25
            // and 24.
            const int a = z * (kCells + 1) + x;
            b.Quad(a, a + 1, a + kCells + 2, a + kCells + 1);
        }
    return b.Build("Plane");
}

// One square of side 1 in the XY plane; the normal passed to Face decides that its front looks
// toward Vector3::back.
std::shared_ptr<Mesh> QuadMesh() {
    MeshBuilder b;
    b.Face({Vector3{-0.5f, -0.5f, 0}, Vector3{0.5f, -0.5f, 0}, Vector3{0.5f, 0.5f, 0}, Vector3{-0.5f, 0.5f, 0}},
           Vector3::back);
    return b.Build("Quad");
}

std::shared_ptr<const Mesh> Make(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Sphere: return Sphere();
        case PrimitiveType::Capsule: return Capsule();
        case PrimitiveType::Cylinder: return Cylinder();
        case PrimitiveType::Cube: return Cube();
        case PrimitiveType::Plane: return Plane();
        case PrimitiveType::Quad: return QuadMesh();
    }
    return Cube();
}

// Sets the number of cache slots in Shared and the names Parse can find, so a new type has to be
// added here as well as in Make and Name.
constexpr std::array<PrimitiveType, 6> kAll = {PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder,
                                               PrimitiveType::Cube,   PrimitiveType::Plane,   PrimitiveType::Quad};

}  // namespace

std::shared_ptr<const Mesh> PrimitiveMeshes::Shared(PrimitiveType type) {
    // Built on first use; the process keeps them (they are read-only).
    static std::array<std::shared_ptr<const Mesh>, kAll.size()> built;
    // The enumerator's value is the slot index, so values must run from 0 to 5.
    auto& slot = built[static_cast<std::size_t>(type)];
    if (!slot) slot = Make(type);
    return slot;
}

// The reference outlives the temporary pointer because the cache keeps its own share of the mesh.
const Mesh& PrimitiveMeshes::Get(PrimitiveType type) { return *Shared(type); }

const char* PrimitiveMeshes::Name(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Sphere: return "Sphere";
        case PrimitiveType::Capsule: return "Capsule";
        case PrimitiveType::Cylinder: return "Cylinder";
        case PrimitiveType::Cube: return "Cube";
        case PrimitiveType::Plane: return "Plane";
        case PrimitiveType::Quad: return "Quad";
    }
    return "Cube";
}

// Matches exactly, including case: "Cube" is found, "cube" gives nullopt.
std::optional<PrimitiveType> PrimitiveMeshes::Parse(std::string_view name) {
    for (PrimitiveType t : kAll)
        if (name == Name(t)) return t;
    return std::nullopt;
}

}  // namespace engine
