/*
 * Looks up the target view-model once at construction and passes the close request to it, handing
 * over a callback that captures this model.
 */
#include "progression/targets/TargetModel.h"

#include <utility>

#include "core/ui/UIModule.h"
#include "progression/targets/TargetViewModel.h"

namespace Models {

TargetModel::TargetModel() {
    if (auto module = Kalmora::Core::UIModule::Instance()) _targetViewModel = module->Get<ViewModels::TargetViewModel>();
}

void TargetModel::Close() {
    ViewModels::TargetViewModel* vm = _targetViewModel.get();
    if (!vm) return;
    vm->Close([this] {
        // Emptied before the call, so a CloseAction stored by the callback itself survives.
        auto action = std::exchange(CloseAction, nullptr);
        if (action) action();
    });
}

}  // namespace Models
