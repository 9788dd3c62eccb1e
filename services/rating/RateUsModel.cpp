/*
 * Finds the popup's view model through the UI module, if there is one, and runs the opener's close
 * callback.
 */
#include "services/rating/RateUsModel.h"

#include "core/ui/UIModule.h"
#include "services/rating/RateUsViewModel.h"

namespace Models {

RateUsModel::RateUsModel() {
    if (auto module = Kalmora::Core::UIModule::Instance())
        _viewModel = module->Get<ViewModels::RateUsViewModel>();
}

void RateUsModel::Close() {
    // Emptied before the call, so a callback that calls Close again does not re-enter itself.
    auto action = std::move(CloseAction);
    CloseAction = nullptr;
    if (action) action();
}

}  // namespace Models
