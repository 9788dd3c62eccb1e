/*
 * Gathers the target list's reflection into one call, covering the entry, the view and the
 * view-model; TargetModel has no Reflect and is not registered here.
 */
#include "progression/targets/TargetsTypes.h"

#include "engine/data/Registry.h"
#include "progression/targets/TargetItemElement.h"
#include "progression/targets/TargetView.h"
#include "progression/targets/TargetViewModel.h"

namespace Registration {

void RegisterTargetsTypes(engine::Registry& registry) {
    Elements::TargetItemElement::Reflect(registry);
    Views::TargetView::Reflect(registry);
    ViewModels::TargetViewModel::Reflect(registry);
}

}  // namespace Registration
