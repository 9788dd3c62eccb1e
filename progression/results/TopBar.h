#pragma once
// The in-game top bar as the progression screens reach it: its model through the game scene's
// screen registry. Screens refresh the bar's money and diamonds after a payment and slide its
// money counter in; without a registered top bar (a screen used on its own) there is nothing to
// refresh.

#include "core/ui/UIModule.h"
#include "gameplay/hud/TopBarModel.h"
#include "gameplay/hud/TopBarViewModel.h"

namespace Progression {

class TopBar {
public:
    // The top bar's model, or nullptr.
    static Models::TopBarModel* Model() {
        auto module = Kalmora::Core::UIModule::Instance();
        if (!module) return nullptr;
        auto bar = module->Get<ViewModels::TopBarViewModel>();
        return bar ? bar->Model() : nullptr;
    }
    static void SetMoney(int coins) {
        if (Models::TopBarModel* m = Model()) m->Money.set_Value(coins);
    }
    static void SetDiamond(int diamonds) {
        if (Models::TopBarModel* m = Model()) m->Diamond.set_Value(diamonds);
    }
    static void ShowMoney() {
        if (Models::TopBarModel* m = Model()) m->ShowMoney.set_Value(true);
    }
    // Slides the money counter in, as its own change handler does on a fresh subscription.
    static void SlideMoneyIn() {
        auto module = Kalmora::Core::UIModule::Instance();
        auto bar = module ? module->Get<ViewModels::TopBarViewModel>() : engine::Ref<ViewModels::TopBarViewModel>();
        if (bar) bar->OnShowMoneyChanged(true, true);
    }
};

}  // namespace Progression
