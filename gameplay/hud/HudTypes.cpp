/*
 * Hands the given registry to the Reflect function of each listed HUD type, so that one call makes
 * the views, view model and distance record known.
 */
#include "gameplay/hud/HudTypes.h"

#include "engine/data/Registry.h"
#include "gameplay/hud/DistanceGUIManager.h"
#include "gameplay/hud/TargetIndicatorView.h"
#include "gameplay/hud/TopBarView.h"
#include "gameplay/hud/TopBarViewModel.h"

namespace Registration {

void RegisterHudTypes(engine::Registry& registry) {
    Views::TopBarView::Reflect(registry);
    ViewModels::TopBarViewModel::Reflect(registry);
    DistanceGUIManager::Reflect(registry);
    Views::TargetIndicatorView::Reflect(registry);
}

}  // namespace Registration
