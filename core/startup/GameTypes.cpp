#include "core/startup/GameTypes.h"

#include "core/data/DataTypes.h"
#include "core/media/MediaTypes.h"
#include "core/startup/StartupTypes.h"
#include "core/ui/UiTypes.h"
#include "core/util/UtilTypes.h"
#include "engine/data/Registry.h"
#include "engine/types/EngineTypes.h"

namespace Managers {

void RegisterGameTypes(engine::Registry& registry) {
    // Engine modules first: the screen framework builds on the UI types.
    engine::RegisterEngineTypes(registry);

    // Game folders, each after the folders it uses.
    Utilities::RegisterUtilTypes(registry);
    Datas::RegisterDataTypes(registry);
    Kalmora::RegisterUiFrameworkTypes(registry);
    Managers::RegisterMediaTypes(registry);
    Managers::RegisterStartupTypes(registry);
}

}  // namespace Managers
