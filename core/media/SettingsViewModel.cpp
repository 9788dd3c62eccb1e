/*
 * Joins the settings view to its model. Bind copies the stored settings into the switches and
 * attaches the handlers; switch handlers write to the model, and button handlers call its actions,
 * which close the popup through this object where needed. Unbind detaches the handlers and commits
 * the pending sound value. Between Initialize and OnDestroy the audio manager can also ask for
 * that pending value through a callback.
 */
#include "core/media/SettingsViewModel.h"

#include "core/data/PlayerData.h"
#include "core/media/AudioManager.h"
#include "engine/data/Registry.h"

namespace ViewModels {

void SettingsViewModel::Reflect(engine::Registry& registry) {
    ReflectFields(registry.Component<SettingsViewModel>("ViewModels.SettingsViewModel"));
}

void SettingsViewModel::Initialize() {
    ViewModel::Initialize();
    // The music fade asks for the pending sound value (stored setting until the popup changes it).
    if (auto audio = Managers::AudioManager::Instance()) {
        engine::Ref<SettingsViewModel> self(this);
        // Evaluated at each call, so it follows the switch: with sound stored as on and the switch
        // turned off, it answers false before the popup closes. When the view model or its model
        // is absent, the stored setting answers.
        audio->pendingSoundOn = [self] {
            const SettingsViewModel* vm = self.get();
            return vm && vm->Model() ? vm->Model()->LocalAudio : Datas::PlayerData::SoundEnabled();
        };
    }
}

void SettingsViewModel::Bind() {
    Views::SettingsView* v = View();
    Models::SettingsModel* m = Model();
    // Both are needed: the view supplies the elements, the model the values. Unbind makes the same
    // test, so the two skip under the same condition.
    if (!v || !m) return;
    if (auto* b = v->bottomCloseButton.get()) b->onClick.Add(engine::Delegate<>(this, &SettingsViewModel::CloseClicked));
    if (auto* b = v->restorePurchaseButton.get())
        b->onClick.Add(engine::Delegate<>(this, &SettingsViewModel::RestoreClicked));
    if (auto* b = v->restartButton.get()) b->onClick.Add(engine::Delegate<>(this, &SettingsViewModel::RestartClicked));
    if (auto* b = v->shopButton.get()) b->onClick.Add(engine::Delegate<>(this, &SettingsViewModel::ShopClicked));

    // Started again from the stored setting at every bind, because Unbind writes LocalAudio back;
    // a stale value would overwrite a setting changed elsewhere in the meantime.
    m->LocalAudio = m->Sounds();
    if (auto* t = v->audioToggle.get()) t->Set(m->LocalAudio);
    if (auto* t = v->musicToggle.get()) t->Set(m->Musics());
    if (auto* t = v->vibrationToggle.get()) t->Set(m->Vibrations());

    // Listening starts after the switches were set, so setting them applies nothing.
    if (auto* t = v->audioToggle.get())
        t->StateChanged.Add(engine::Delegate<bool>(this, &SettingsViewModel::OnAudioToggleChanged));
    if (auto* t = v->musicToggle.get())
        t->StateChanged.Add(engine::Delegate<bool>(this, &SettingsViewModel::OnMusicToggleChanged));
    if (auto* t = v->vibrationToggle.get())
        t->StateChanged.Add(engine::Delegate<bool>(this, &SettingsViewModel::OnVibrationToggleChanged));

}

void SettingsViewModel::Unbind() {
    Views::SettingsView* v = View();
    Models::SettingsModel* m = Model();
    if (!v || !m) return;
    // Each Remove names the same object and method that Bind added. A handler added in Bind needs
    // its counterpart here, or it stays attached after the popup has closed.
    if (auto* t = v->audioToggle.get())
        t->StateChanged.Remove(engine::Delegate<bool>(this, &SettingsViewModel::OnAudioToggleChanged));
    if (auto* t = v->musicToggle.get())
        t->StateChanged.Remove(engine::Delegate<bool>(this, &SettingsViewModel::OnMusicToggleChanged));
    if (auto* t = v->vibrationToggle.get())
        t->StateChanged.Remove(engine::Delegate<bool>(this, &SettingsViewModel::OnVibrationToggleChanged));
    if (auto* b = v->bottomCloseButton.get())
        b->onClick.Remove(engine::Delegate<>(this, &SettingsViewModel::CloseClicked));
    if (auto* b = v->restorePurchaseButton.get())
        b->onClick.Remove(engine::Delegate<>(this, &SettingsViewModel::RestoreClicked));
    if (auto* b = v->restartButton.get()) b->onClick.Remove(engine::Delegate<>(this, &SettingsViewModel::RestartClicked));
    if (auto* b = v->shopButton.get()) b->onClick.Remove(engine::Delegate<>(this, &SettingsViewModel::ShopClicked));
    // Here the pending sound value takes effect: it is stored and the registered sources are muted
    // or unmuted. This also runs when the switch was not touched, and then writes the value read
    // in Bind.
    m->set_Sounds(m->LocalAudio);
}

void SettingsViewModel::OnDestroy() {
    // The callback holds a reference to this object, so it is dropped here; the manager then goes
    // by the stored sound setting.
    if (auto audio = Managers::AudioManager::Instance()) audio->pendingSoundOn = nullptr;
}

void SettingsViewModel::OnAudioToggleChanged(bool isOn) {
    // Only recorded, so nothing is muted or unmuted while the popup is open.
    if (auto* m = Model()) m->LocalAudio = isOn;
}

void SettingsViewModel::OnMusicToggleChanged(bool isOn) {
    // Unlike sound, this is stored at once and changes the music volume, so the player hears the
    // result with the popup still open.
    if (auto* m = Model()) m->set_Musics(isOn);
}

void SettingsViewModel::OnVibrationToggleChanged(bool isOn) {
    if (auto* m = Model()) m->set_Vibrations(isOn);
}

void SettingsViewModel::CloseClicked() {
    // Goes through the model instead of closing directly, so that the top bar's badge is shown
    // again before the popup closes.
    if (auto* m = Model()) m->Close();
}
void SettingsViewModel::RestoreClicked() {
    if (auto* m = Model()) m->RestorePurchase();
}
void SettingsViewModel::RestartClicked() {
    if (auto* m = Model()) m->Restart();
}
void SettingsViewModel::ShopClicked() {
    if (auto* m = Model()) m->OpenShop();
}

}  // namespace ViewModels
