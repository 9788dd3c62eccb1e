#include "engine/types/EngineTypes.h"

#include "engine/anim/Anim.h"
#include "engine/audio/Audio.h"
#include "engine/data/Registry.h"
#include "engine/kits/KitTypes.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

// The collision copy of the mesh drawn on GO. Made afresh at each call: physics asks only when
// it builds a shape or a box, and a cache keyed by mesh address could hand out a freed mesh's
// triangles after the address is reused.
std::shared_ptr<const TriangleMesh> RenderMeshOf(const GameObject& go) {
    const auto* filter = go.GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
    if (!mesh || mesh->triangles().empty()) return nullptr;
    auto out = std::make_shared<TriangleMesh>();
    out->vertices = mesh->vertices();
    out->triangles = mesh->triangles();
    return out;
}

}  // namespace

void RegisterEngineTypes(Registry& registry) {
    MeshCollider::SetMeshProvider(RenderMeshOf);
    RegisterPhysicsTypes(registry);
    RegisterRenderTypes(registry);
    RegisterAnimTypes(registry);
    RegisterAudioTypes(registry);
    // UI after render: raw images name render textures.
    RegisterUiTypes(registry);
    RegisterNavTypes(registry);
    RegisterKitTypes(registry);
}

}  // namespace engine
