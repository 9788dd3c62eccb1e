/*
 * Holds a mesh's vertices, normals, texture coordinates, triangles and local bounds, and turns
 * local boxes into transformed ones. Each accepted change ends in Touch(), while a refused one
 * logs an error and leaves the old data in place. Normals, texture coordinates and triangles are
 * checked against the vertices present at that moment, so the vertices have to be set first.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Log.h"

namespace engine {

Bounds TransformBounds(const Bounds& local, const Matrix4x4& matrix) {
    // Centre through the whole matrix; extents through the absolute linear part, which gives the
    // box around all eight corners without visiting them.
    Bounds out;
    out.center = matrix.MultiplyPoint3x4(local.center);
    // Without Abs a turned axis would count negatively: after a 90 degree turn about Z, row 0 is
    // (0, -1, 0), and extents (1, 2, 3) give an x extent of 2, not -2.
    for (int row = 0; row < 3; ++row)
        out.extents[row] = Mathf::Abs(matrix(row, 0)) * local.extents.x + Mathf::Abs(matrix(row, 1)) * local.extents.y +
                           Mathf::Abs(matrix(row, 2)) * local.extents.z;
    return out;
}

// Shared ownership from birth is what lets MeshFilter::set_sharedMesh turn a plain pointer back
// into a shared one.
std::shared_ptr<Mesh> Mesh::Create(std::string name) { return std::make_shared<Mesh>(PassKey{}, std::move(name)); }

std::shared_ptr<Mesh> Mesh::Instantiate(const Mesh& source) {
    auto copy = Create(source.name_ + " (Instance)");
    copy->vertices_ = source.vertices_;
    copy->normals_ = source.normals_;
    copy->uv_ = source.uv_;
    copy->triangles_ = source.triangles_;
    copy->bounds_ = source.bounds_;
    return copy;
}

void Mesh::set_vertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    RecalculateBounds();
}

void Mesh::set_normals(std::vector<Vector3> normals) {
    // An empty list passes and removes the normals; any other must have one entry per vertex.
    if (!normals.empty() && normals.size() != vertices_.size()) {
        log::Error("[Mesh]: '" + name_ + "': refused " + std::to_string(normals.size()) + " normals for " +
                   std::to_string(vertices_.size()) + " vertices");
        return;
    }
    normals_ = std::move(normals);
    Touch();
}

void Mesh::set_uv(std::vector<Vector2> uv) {
    if (!uv.empty() && uv.size() != vertices_.size()) {
        log::Error("[Mesh]: '" + name_ + "': refused " + std::to_string(uv.size()) + " texture coordinates for " +
                   std::to_string(vertices_.size()) + " vertices");
        return;
    }
    uv_ = std::move(uv);
    Touch();
}

void Mesh::set_triangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        log::Error("[Mesh]: '" + name_ + "': refused a triangle list of " + std::to_string(triangles.size()) +
                   " indices (not a multiple of three)");
        return;
    }
    // The whole list is checked before it is stored, so one bad index rejects it all; with 4
    // vertices, 0 to 3 pass.
    for (int index : triangles) {
        if (index < 0 || index >= vertexCount()) {
            log::Error("[Mesh]: '" + name_ + "': refused a triangle index " + std::to_string(index) + " outside " +
                       std::to_string(vertexCount()) + " vertices");
            return;
        }
    }
    triangles_ = std::move(triangles);
    Touch();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
    } else {
        // Starting from a real vertex instead of zero keeps the origin out of a box that does not
        // contain it.
        Vector3 lo = vertices_.front(), hi = vertices_.front();
        for (const Vector3& v : vertices_) {
            lo = Vector3::Min(lo, v);
            hi = Vector3::Max(hi, v);
        }
        bounds_.SetMinMax(lo, hi);
    }
    Touch();
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(vertices_.size());
    // Written as t + 2 < size() because size() - 2 would wrap around on an empty list.
    for (std::size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        const int ia = triangles_[t], ib = triangles_[t + 1], ic = triangles_[t + 2];
        const Vector3& a = vertices_[static_cast<std::size_t>(ia)];
        const Vector3& b = vertices_[static_cast<std::size_t>(ib)];
        const Vector3& c = vertices_[static_cast<std::size_t>(ic)];
        // Twice the triangle's area along its outward normal: the area weighting for free.
        const Vector3 n = Vector3::Cross(b - a, c - a);
        // A vertex shared by several triangles sums their normals, so larger faces pull harder: a
        // right angle with legs of 2 adds length 4, one with legs of 1 adds 1.
        for (int i : {ia, ib, ic}) sums[static_cast<std::size_t>(i)] += n;
    }
    for (Vector3& n : sums) n = n.normalized();
    normals_ = std::move(sums);
    Touch();
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    triangles_.clear();
    bounds_ = Bounds();
    Touch();
}

}  // namespace engine
