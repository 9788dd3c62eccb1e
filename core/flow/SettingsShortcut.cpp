/*
 * Polls Escape each frame and turns a press into closing or opening the settings popup, depending
 * on what UIManager holds in front.
 */
#include "core/flow/SettingsShortcut.h"

#include "core/flow/UIManager.h"
#include "core/media/SettingsViewModel.h"
#include "core/ui/UIModule.h"
#include "engine/data/Registry.h"
#include "engine/input/Input.h"

namespace Managers {

void SettingsShortcut::Reflect(engine::Registry& registry) {
    registry.Component<SettingsShortcut>("Managers.SettingsShortcut");
}

void SettingsShortcut::Update() {
    if (!engine::Input::GetKeyDown(engine::Key::Escape)) return;
    auto ui = UIManager::Instance();
    auto module = Kalmora::Core::UIModule::Instance();
    auto settings = module ? module->Get<ViewModels::SettingsViewModel>() : engine::Ref<ViewModels::SettingsViewModel>();
    if (!ui || !settings) return;
    // UIManager keeps currentViewModel after that popup closes, so IsActive is needed to tell open
    // settings from settings closed earlier.
    if (ui->currentViewModel.get() == settings.get() && ui->IsActive(*settings)) {
        if (auto* model = settings->Model()) model->Close();
    } else if (!ui->AnyPopupActive()) {
        settings->Open();
    }
}

}  // namespace Managers
