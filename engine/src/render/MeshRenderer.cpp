/*
 * Connects a mesh to its object: the filter holds either a shared mesh or its own editable copy,
 * and the renderer looks the filter up on each call to find what to draw and how large it is.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

void MeshFilter::set_sharedMesh(const Mesh* mesh) {
    std::shared_ptr<const Mesh> shared;
    if (mesh) {
        // A mesh without a shared owner locks to null, and the filter then ends up empty instead
        // of keeping its former mesh.
        shared = mesh->weak_from_this().lock();
        if (!shared)
            log::Error("[MeshFilter]: refused mesh '" + mesh->name() +
                       "', which is not in shared ownership (make it with Mesh::Create)");
    }
    SetSharedMesh(std::move(shared));
}

void MeshFilter::SetSharedMesh(std::shared_ptr<const Mesh> mesh) {
    mesh_ = std::move(mesh);
    if (own_ && own_.get() != mesh_.get()) own_.reset();
}

Mesh* MeshFilter::mesh() {
    // Later calls return the same copy; the first one clones, so edits do not reach other users of
    // the shared mesh.
    if (own_ && own_.get() == mesh_.get()) return own_.get();
    own_ = mesh_ ? Mesh::Instantiate(*mesh_) : Mesh::Create();
    mesh_ = own_;
    return own_.get();
}

const Mesh* MeshRenderer::drawnMesh() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh() : nullptr;
}

Bounds MeshRenderer::localBounds() const {
    const Mesh* mesh = drawnMesh();
    return mesh ? mesh->bounds() : Bounds();
}

Bounds MeshRenderer::bounds() const {
    const Mesh* mesh = drawnMesh();
    if (!mesh) return Bounds(transform().position(), Vector3::zero);
    return TransformBounds(mesh->bounds(), transform().localToWorldMatrix());
}

}  // namespace engine
