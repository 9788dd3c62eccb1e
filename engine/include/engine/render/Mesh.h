#pragma once
// Meshes: vertex positions, normals, texture coordinates and triangles, and the built-in
// primitive shapes.
//
// Conventions: left-handed, +Y up. A triangle's front is the side from which its corners run
// clockwise; its outward normal is then Cross(b - a, c - a) normalized. Triangles index the
// vertex arrays in threes. Meshes live in shared ownership (make them with Create or
// Instantiate); mesh filters share the ownership of what they hold.
//
// Primitives, all centred on the origin: Cube 1 x 1 x 1; Sphere of diameter 1; Capsule and
// Cylinder of height 2 and radius 0.5 along Y; Plane 10 x 10 in XZ facing +Y (10 x 10 cells);
// Quad 1 x 1 in XY facing -Z (towards a camera that looks along +Z). Flat faces have their own
// vertices, so normals are exact per face. Primitives are shared and read-only; a filter's
// `mesh()` copies one before it is changed. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"

namespace engine {

enum class PrimitiveType : std::uint8_t { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

class Mesh : public std::enable_shared_from_this<Mesh> {
    struct PassKey {};

public:
    static std::shared_ptr<Mesh> Create(std::string name = "");
    // A copy of SOURCE named SOURCE's name + " (Instance)".
    static std::shared_ptr<Mesh> Instantiate(const Mesh& source);
    Mesh(PassKey, std::string name) : name_(std::move(name)) {}
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }

    // Setting the vertices recalculates the bounds. Normals and texture coordinates are either
    // empty or one per vertex; other counts are refused with an error line.
    const std::vector<Vector3>& vertices() const { return vertices_; }
    void set_vertices(std::vector<Vector3> vertices);
    const std::vector<Vector3>& normals() const { return normals_; }
    void set_normals(std::vector<Vector3> normals);
    const std::vector<Vector2>& uv() const { return uv_; }
    void set_uv(std::vector<Vector2> uv);
    // A count that is not a multiple of three, or an index outside the vertices, is refused with
    // an error line (set the vertices first).
    const std::vector<int>& triangles() const { return triangles_; }
    void set_triangles(std::vector<int> triangles);
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    // Local box around the vertices (empty at the origin for no vertices).
    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();
    // One normal per vertex: the sum of the outward normals of the triangles that use it,
    // weighted by their area, normalized.
    void RecalculateNormals();
    void Clear();

    // Grows with every change, so a renderer knows when to upload again.
    std::uint64_t version() const { return version_; }

private:
    void Touch() { ++version_; }

    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<int> triangles_;
    Bounds bounds_;
    std::uint64_t version_ = 1;
};

// The world box around the local box LOCAL carried through MATRIX (an affine local-to-world
// matrix): it holds all eight transformed corners, so it grows under rotation.
Bounds TransformBounds(const Bounds& local, const Matrix4x4& matrix);

class PrimitiveMeshes {
public:
    // The shared primitive, built on first use and kept for the process.
    static const Mesh& Get(PrimitiveType type);
    static std::shared_ptr<const Mesh> Shared(PrimitiveType type);
    // "Sphere", "Capsule", "Cylinder", "Cube", "Plane", "Quad": also the names content uses.
    static const char* Name(PrimitiveType type);
    static std::optional<PrimitiveType> Parse(std::string_view name);
};

}  // namespace engine
