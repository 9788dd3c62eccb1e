#pragma once
// A mesh filter holds the mesh of an object; a mesh renderer draws it with its materials
// (Renderer.h) at the object's transform.
//
// In content a filter names a primitive: {"type": "MeshFilter", "mesh": "Cube"} (any name of
// PrimitiveMeshes::Name). Shared and instance meshes follow the material rule: sharedMesh is
// the mesh as assigned (a shared primitive, or a mesh code made); mesh() gives the filter its own
// copy on first access, so changing it never reaches the primitive or other objects.

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshFilter : public Component {
public:
    const Mesh* sharedMesh() const { return mesh_.get(); }
    // MESH must live in shared ownership (Mesh::Create, a primitive); another one is refused with
    // an error line and leaves the filter without a mesh. nullptr clears.
    void set_sharedMesh(const Mesh* mesh);
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh);
    void SetPrimitive(PrimitiveType type) { SetSharedMesh(PrimitiveMeshes::Shared(type)); }
    // This filter's own mesh (a copy of the shared one made on first access, an empty mesh when
    // there is none); never nullptr.
    Mesh* mesh();

private:
    std::shared_ptr<const Mesh> mesh_;
    // The same object as mesh_ when it is this filter's own copy.
    std::shared_ptr<Mesh> own_;
};

class MeshRenderer : public Renderer {
public:
    // The mesh of the MeshFilter on the same object; nullptr when there is none.
    const Mesh* drawnMesh() const;
    // The mesh's box carried into the world by the transform; a point box at the object's
    // position without a mesh.
    Bounds bounds() const override;
    // The mesh's own box (empty without a mesh).
    Bounds localBounds() const;
};

}  // namespace engine
