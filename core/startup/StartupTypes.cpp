#include "core/startup/StartupTypes.h"

#include "core/startup/AppManager.h"
#include "engine/data/Registry.h"

namespace Managers {

void RegisterStartupTypes(engine::Registry& registry) {
    registry.Component<AppManager>("Managers.AppManager");
}

}  // namespace Managers
