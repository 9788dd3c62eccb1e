#include "core/startup/SplashUIManager.h"

#include <utility>

#include "core/startup/ForceOfferUpdateViewModel.h"
#include "core/ui/SplashUIModule.h"
#include "services/consent/GDPRPermissionViewModel.h"
#include "engine/core/Log.h"
#include "engine/data/Registry.h"

namespace Managers {

void SplashUIManager::Reflect(engine::Registry& registry) {
    registry.Component<SplashUIManager>("Managers.SplashUIManager");
}

void SplashUIManager::Initialize() {
    if (auto module = Kalmora::Core::SplashUIModule::Instance()) module->InitializeModule();
}

void SplashUIManager::ShowGDPRPopup(std::function<void()> onPopupClosed) {
    auto module = Kalmora::Core::SplashUIModule::Instance();
    auto vm = module ? module->Get<ViewModels::GDPRPermissionViewModel>() : nullptr;
    if (!vm || !vm->Model()) {
        engine::log::Error("[SplashUIManager]: the consent popup is not in the splash registry.");
        return;
    }
    vm->Model()->CloseAction = std::move(onPopupClosed);
    vm->Open();
}

void SplashUIManager::OpenUpdatePopup(std::function<void()> onPopupClosed) {
    auto module = Kalmora::Core::SplashUIModule::Instance();
    auto vm = module ? module->Get<ViewModels::ForceOfferUpdateViewModel>() : nullptr;
    if (!vm || !vm->Model()) {
        engine::log::Error("[SplashUIManager]: the update popup is not in the splash registry.");
        return;
    }
    vm->Model()->CloseAction = std::move(onPopupClosed);
    vm->Open();
}

}  // namespace Managers
