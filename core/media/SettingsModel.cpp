/*
 * Connects the settings popup to the stored player settings, the audio manager and the services
 * behind its buttons. The sound and music setters store the value first and then apply it to the
 * audio manager. LocalAudio stays apart from the stored sound setting until the view model's
 * Unbind passes it to set_Sounds. Singletons and the view model are tested before use, so an
 * absent one just skips its step.
 */
#include "core/media/SettingsModel.h"

#include "core/data/PlayerData.h"
#include "core/flow/GameManager.h"
#include "core/flow/UIManager.h"
#include "core/media/AudioManager.h"
#include "core/media/SettingsViewModel.h"
#include "core/ui/UIModule.h"
#include "economy/purchases/IApController.h"
#include "engine/core/GameObject.h"
#include "gameplay/hud/TopBarViewModel.h"
#include "services/ads/AdManager.h"

namespace Models {

using Datas::PlayerData;

SettingsModel::SettingsModel() : LocalAudio(PlayerData::SoundEnabled()) {
    // Without a UI module viewModel stays empty, and the actions below then have no popup to
    // close.
    if (auto module = Kalmora::Core::UIModule::Instance()) viewModel = module->Get<ViewModels::SettingsViewModel>();
}

bool SettingsModel::Sounds() const { return PlayerData::SoundEnabled(); }

void SettingsModel::set_Sounds(bool value) {
    PlayerData::SetSoundEnabled(value);
    // The manager takes "muted", the opposite of "on": value true passes false, which unmutes the
    // sources.
    if (auto audio = Managers::AudioManager::Instance()) audio->SetMuteStatus(!value);
}

bool SettingsModel::Musics() const { return PlayerData::MusicEnabled(); }

void SettingsModel::set_Musics(bool value) {
    PlayerData::SetMusicEnabled(value);
    if (auto audio = Managers::AudioManager::Instance()) audio->SetMusicMuteStatus(!value);
}

bool SettingsModel::Vibrations() const { return PlayerData::VibrationEnabled(); }
void SettingsModel::set_Vibrations(bool value) { PlayerData::SetVibrationEnabled(value); }
bool SettingsModel::Restore() const { return PlayerData::RestoreButton(); }
void SettingsModel::set_Restore(bool value) { PlayerData::SetRestoreButton(value); }

namespace {
Models::TopBarModel* TopBar() {
    // Gives null when the module, the top bar's view model or its model is absent, so callers need
    // a single test.
    auto module = Kalmora::Core::UIModule::Instance();
    auto bar = module ? module->Get<ViewModels::TopBarViewModel>() : engine::Ref<ViewModels::TopBarViewModel>();
    return bar ? bar->Model() : nullptr;
}
}  // namespace

void SettingsModel::Close() {
    if (Models::TopBarModel* bar = TopBar()) bar->ShowNoads.set_Value(true);
    if (auto* vm = viewModel.get()) vm->Close();
}

void SettingsModel::RestorePurchase() {
    if (auto& store = Controller::IApController::instance) store->RestorePurchases();
    // Must come before the button is updated, because SetActive below reads the flag back through
    // Restore().
    set_Restore(false);
    // Shown only while "RestoreButton" is set, which the restore has just cleared: it stays hidden
    // on later openings too, since the popup's bind does not touch it.
    if (auto* vm = viewModel.get())
        if (auto* view = vm->View())
            if (auto* button = view->restorePurchaseButton.get()) button->gameObject().SetActive(Restore());
}

void SettingsModel::Restart() {
    if (auto gm = Managers::GameManager::Instance()) gm->SettingsRestart();
    if (auto* vm = viewModel.get()) vm->Close();
}

void SettingsModel::OpenShop() {
    auto* vm = viewModel.get();
    if (!vm) return;
    // The shop steps are handed to Close as a callback, so they follow the closing instead of
    // racing it. The lambda captures nothing and therefore does not depend on this model still
    // existing when it runs.
    vm->Close([] {
        if (auto ui = Managers::UIManager::Instance()) ui->ShowShopPopup({});
        if (auto banner = Managers::AdManager::Instance()) banner->HideBanner();
        if (auto gm = Managers::GameManager::Instance()) gm->OnLevel = false;
    });
}

}  // namespace Models
