#include "core/startup/GameTypes.h"

#include "core/data/DataTypes.h"
#include "core/media/MediaTypes.h"
#include "core/startup/StartupTypes.h"
#include "core/ui/UiTypes.h"
#include "core/util/UtilTypes.h"
#include "engine/anim/Anim.h"
#include "engine/audio/Audio.h"
#include "engine/data/Registry.h"
#include "engine/kits/KitTypes.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Ui.h"

namespace Managers {

void RegisterGameTypes(engine::Registry& registry) {
    // Engine modules. UI before the screen framework, which builds on its types.
    engine::RegisterPhysicsTypes(registry);
    engine::RegisterRenderTypes(registry);
    engine::RegisterAnimTypes(registry);
    engine::RegisterAudioTypes(registry);
    engine::RegisterUiTypes(registry);
    engine::RegisterNavTypes(registry);
    engine::RegisterKitTypes(registry);

    // Game folders, each after the folders it uses.
    Utilities::RegisterUtilTypes(registry);
    Datas::RegisterDataTypes(registry);
    Kalmora::RegisterUiFrameworkTypes(registry);
    Managers::RegisterMediaTypes(registry);
    Managers::RegisterStartupTypes(registry);
}

}  // namespace Managers
