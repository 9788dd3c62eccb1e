/*
 * Closing the popup first resets the shop's selection, then has the view-model close, and runs the
 * opener's callback when that close reports back.
 */
#include "economy/inventory/InvertoryModel.h"

#include "core/ui/UIModule.h"
#include "economy/inventory/InvertoryViewModel.h"
#include "economy/shop/ShopViewModel.h"

namespace Models {

InvertoryModel::InvertoryModel() {
    if (auto module = Kalmora::Core::UIModule::Instance()) _invertoryViewModel = module->Get<ViewModels::InvertoryViewModel>();
}

void InvertoryModel::Close() {
    // The shop below shows (and, when owned, wears) its page's first entry again.
    if (auto module = Kalmora::Core::UIModule::Instance())
        if (auto shop = module->Get<ViewModels::ShopViewModel>()) shop->OnSelectionChangeEnd(0);
    ViewModels::InvertoryViewModel* vm = _invertoryViewModel.get();
    if (!vm) return;
    vm->Close([this] {
        // The callback is moved out and the member cleared before the call, so a callback that
        // stores a new CloseAction keeps it.
        auto action = std::move(CloseAction);
        CloseAction = nullptr;
        if (action) action();
    });
}

}  // namespace Models
