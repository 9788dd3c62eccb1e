/*
 * Registers the missions popup's view and view-model with the registry; the model has no
 * registration here.
 */
#include "progression/missions/MissionsTypes.h"

#include "engine/data/Registry.h"
#include "progression/missions/MissionView.h"
#include "progression/missions/MissionViewModel.h"

namespace Registration {

void RegisterMissionsTypes(engine::Registry& registry) {
    Views::MissionView::Reflect(registry);
    ViewModels::MissionViewModel::Reflect(registry);
}

}  // namespace Registration
