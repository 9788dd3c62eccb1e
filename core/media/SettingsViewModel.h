#pragma once
// The settings popup, one of the popups that pause the game. Opening it sets the three switches
// from the stored settings and listens to them; closing it stops listening and applies the
// pending sound switch.

#include "core/media/SettingsModel.h"
#include "core/media/SettingsView.h"
#include "core/ui/ViewModel.h"

namespace engine {
class Registry;
}

namespace ViewModels {

class SettingsViewModel : public Kalmora::Core::ViewModel<Views::SettingsView, Models::SettingsModel> {
public:
    static void Reflect(engine::Registry& registry);

    // The framework's initialization, then the audio manager learns to read the pending sound
    // switch for its music fade.
    void Initialize() override;

    // The switches' handlers: the sound switch only records the pending value; music and
    // vibration apply at once.
    void OnAudioToggleChanged(bool isOn);
    void OnMusicToggleChanged(bool isOn);
    void OnVibrationToggleChanged(bool isOn);

protected:
    void Bind() override;
    void Unbind() override;
    void OnDestroy() override;

private:
    void CloseClicked();
    void RestoreClicked();
    void RestartClicked();
    void ShopClicked();
};

}  // namespace ViewModels
