/*
 * Finds the popup's view-model once, at construction; without a splash module the reference stays
 * empty and Close does nothing.
 */
#include "core/startup/ForceOfferUpdateModel.h"

#include "core/startup/ForceOfferUpdateViewModel.h"
#include "core/ui/SplashUIModule.h"

namespace Models {

ForceOfferUpdateModel::ForceOfferUpdateModel() {
    if (auto module = Kalmora::Core::SplashUIModule::Instance())
        _viewModel = module->Get<ViewModels::ForceOfferUpdateViewModel>();
}

void ForceOfferUpdateModel::Close() {
    if (auto* vm = _viewModel.get()) vm->Close(CloseAction);
}

}  // namespace Models
