#include "core/startup/StartupTypes.h"

#include "core/startup/AppInitializer.h"
#include "core/startup/AppManager.h"
#include "core/startup/ForceOfferUpdateView.h"
#include "core/startup/ForceOfferUpdateViewModel.h"
#include "core/startup/SplashUIManager.h"
#include "engine/data/Registry.h"

namespace Managers {

void RegisterStartupTypes(engine::Registry& registry) {
    registry.Component<AppManager>("Managers.AppManager");
    SplashUIManager::Reflect(registry);
    Views::ForceOfferUpdateView::Reflect(registry);
    ViewModels::ForceOfferUpdateViewModel::Reflect(registry);
    Utilities::AppInitializer::Reflect(registry);
}

}  // namespace Managers
