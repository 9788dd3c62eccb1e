#pragma once
// Registration of the start-up folder's types with the engine registry. Call once at start-up,
// before any content is loaded; calling it again changes nothing.
//
// Registered names:
//   components  Managers.AppManager (no serialized fields), Managers.SplashUIManager,
//               Utilities.AppInitializer, Views.ForceOfferUpdateView,
//               ViewModels.ForceOfferUpdateViewModel

namespace engine {
class Registry;
}

namespace Managers {

void RegisterStartupTypes(engine::Registry& registry);

}  // namespace Managers
