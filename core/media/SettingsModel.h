#pragma once
// The settings popup's model: the player's sound, music and vibration settings and the popup's
// four actions. The music and vibration switches take effect at once; the sound switch only
// records a pending value (LocalAudio) that is applied when the popup closes, whichever way it
// closes.

#include "engine/core/Object.h"

namespace ViewModels {
class SettingsViewModel;
}

namespace Models {

class SettingsModel {
public:
    SettingsModel();

    engine::Ref<ViewModels::SettingsViewModel> viewModel;
    // The sound switch's pending value (true: sound on); also read by the music fade. Starts as
    // the stored setting.
    bool LocalAudio = true;

    // Sound on ("MutePreference", stored inverted). Setting it stores it and mutes or unmutes
    // every registered sound source.
    bool Sounds() const;
    void set_Sounds(bool value);
    // Music on ("MusicMutePreference", stored inverted). Setting it changes the music volume.
    bool Musics() const;
    void set_Musics(bool value);
    // Vibration on ("VbrtnPreference").
    bool Vibrations() const;
    void set_Vibrations(bool value);
    // "RestoreButton"; the popup does not read it.
    bool Restore() const;
    void set_Restore(bool value);

    // The close button: the top bar's no-ads badge shows again; the popup closes.
    void Close();
    // The restore button: the store controller restores purchases, "RestoreButton" is cleared
    // and the button hidden.
    void RestorePurchase();
    // The restart button: the game manager's settings restart, then the popup closes.
    void Restart();
    // The shop button: the popup closes; then the shop opens, the banner hides and the game
    // manager's OnLevel is cleared.
    void OpenShop();
};

}  // namespace Models
