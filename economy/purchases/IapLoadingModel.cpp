/*
 * Connects the purchase overlay's model to its view model, looked up through the UI module, and
 * hands over the stored close action when the overlay closes.
 */
#include "economy/purchases/IapLoadingModel.h"

#include "core/ui/UIModule.h"
#include "economy/purchases/IapLoadingViewModel.h"

namespace Models {

IapLoadingModel::IapLoadingModel() {
    if (auto module = Kalmora::Core::UIModule::Instance()) _iapLoadingViewModel = module->Get<ViewModels::IapLoadingViewModel>();
}

void IapLoadingModel::Close() {
    ViewModels::IapLoadingViewModel* vm = _iapLoadingViewModel.get();
    if (!vm) return;
    vm->Close([this] {
        // Cleared before the call, so the action runs once and may itself set a new CloseAction.
        auto action = std::move(CloseAction);
        CloseAction = nullptr;
        if (action) action();
    });
}

}  // namespace Models
