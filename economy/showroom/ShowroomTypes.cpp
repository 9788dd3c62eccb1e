/*
 * Passes one registry to the showroom's view and then its view model, each of which registers its
 * own type.
 */
#include "economy/showroom/ShowroomTypes.h"

#include "economy/showroom/ShowAnimView.h"
#include "economy/showroom/ShowAnimViewModel.h"
#include "engine/data/Registry.h"

namespace Registration {

void RegisterShowroomTypes(engine::Registry& registry) {
    Views::ShowAnimView::Reflect(registry);
    ViewModels::ShowAnimViewModel::Reflect(registry);
}

}  // namespace Registration
