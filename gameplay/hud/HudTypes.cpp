#include "gameplay/hud/HudTypes.h"

#include "core/ui/UIModule.h"
#include "engine/data/Registry.h"
#include "gameplay/enemies/BattleLinks.h"
#include "gameplay/hud/TopBarView.h"
#include "gameplay/hud/TopBarViewModel.h"

namespace Registration {

void RegisterHudTypes(engine::Registry& registry) {
    BattleLinks::hitMarker = [](float seconds) {
        if (auto module = Kalmora::Core::UIModule::Instance())
            if (auto bar = module->Get<ViewModels::TopBarViewModel>()) bar->ShowHitMarker(seconds);
    };
    Views::TopBarView::Reflect(registry);
    ViewModels::TopBarViewModel::Reflect(registry);
}

}  // namespace Registration
