/*
 * Links the popup's model back to its view model, found once at construction; if that lookup
 * fails, Close does nothing and CloseAction is not run.
 */
#include "services/consent/GDPRPermissionModel.h"

#include "core/ui/SplashUIModule.h"
#include "services/consent/GDPRPermissionViewModel.h"

namespace Models {

GDPRPermissionModel::GDPRPermissionModel() {
    if (auto module = Kalmora::Core::SplashUIModule::Instance())
        _viewModel = module->Get<ViewModels::GDPRPermissionViewModel>();
}

void GDPRPermissionModel::Close() {
    if (auto* vm = _viewModel.get()) vm->Close(CloseAction);
}

}  // namespace Models
