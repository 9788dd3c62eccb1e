#include "engine/types/EngineTypes.h"

#include "engine/anim/Anim.h"
#include "engine/audio/Audio.h"
#include "engine/data/Registry.h"
#include "engine/kits/KitTypes.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Ui.h"

namespace engine {

void RegisterEngineTypes(Registry& registry) {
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
