/*
 * Registers the victory and defeat popups' views and view-models with the engine registry through
 * their own Reflect functions, in a fixed order with the view before its view-model.
 */
#include "progression/results/ResultsTypes.h"

#include "engine/data/Registry.h"
#include "progression/results/DefeatView.h"
#include "progression/results/DefeatViewModel.h"
#include "progression/results/VictoryView.h"
#include "progression/results/VictoryViewModel.h"

namespace Registration {

void RegisterResultsTypes(engine::Registry& registry) {
    Views::VictoryView::Reflect(registry);
    ViewModels::VictoryViewModel::Reflect(registry);
    Views::DefeatView::Reflect(registry);
    ViewModels::DefeatViewModel::Reflect(registry);
}

}  // namespace Registration
