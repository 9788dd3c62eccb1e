#pragma once
// The audio singleton. Every sound source of the game registers here, so that the player's sound
// setting mutes or unmutes all of them together; it owns the music source, the interface source
// and the clip banks gameplay draws from; and when the game pauses behind a popup it fades the
// music out, and back in when the last popup closes.
//
// Settings (Datas::PlayerData, stored inverted): sound "MutePreference", music
// "MusicMutePreference". Music plays at volume 0.4 in normal play and 0 with music off; the shop
// content's own source at 0.35.
//
// Music fades. With sound and music on, muting or unmuting the music source goes through a fade
// routine that steps in real time (so it runs while the game is paused at time scale 0), about
// one step a frame: behind a popup the music fades down by 0.03 a step to 0 and is then muted;
// when the last popup closes it is unmuted and fades up by 0.023 a step to 0.4; with no popup
// involved (a full-screen ad) the mute switches after one step and the volume returns to 0.4.
// Only the latest request runs: a new mute request (fading or not) stops the fade in progress,
// so an earlier pause can never finish after a resume and leave the music muted or silent. For
// the same reason an unmute that finds the music nearly silent (below 0.01, the tail of a
// replaced fade-down) with no popup open fades it up instead of ending at volume 0. So once the
// last popup has closed and the game resumes with sound and music on, the music ends audible at
// 0.4 unless a later request says otherwise.
//
// Banks left empty at design time are filled from the bank file (`banks`, content/audio/
// banks.json by default), so a manager made on first use has its clips too. The file is the
// record Managers.AudioBanks, clips by name:
//   {"_gameLevelSounds": ["Music/Level1", "Music/Level2"], "_buttonAudios": ["UI/Click"],
//    "_bulletFlySFX": "Sfx/BulletFly", ...}
// A file that is missing, malformed or names a clip nobody provides is logged and changes no
// bank. Sources left unset are made as children ("UIAudio", "GameSound"). At creation the
// manager registers its two sources and sets the music volume from the music setting.
//
// Main thread only.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/SingletonBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioClip;
class AudioSource;
class Registry;
}  // namespace engine

namespace Managers {

// The clip banks as the bank file holds them; the same names as the manager's fields.
struct AudioBanks {
    std::vector<const engine::AudioClip*> _gameLevelSounds;
    std::vector<const engine::AudioClip*> _assaultGameSounds;
    std::vector<const engine::AudioClip*> _radioSounds;
    std::vector<const engine::AudioClip*> _buttonAudios;
    std::vector<const engine::AudioClip*> _explosionAudios;
    std::vector<const engine::AudioClip*> _ImpactShotAudios;
    const engine::AudioClip* _bulletFlySFX = nullptr;
};

class AudioManager : public Utilities::SingletonBehaviour<AudioManager> {
public:
    static constexpr std::string_view SimpleName = "AudioManager";
    // Managers.AudioManager (the banks, _bulletFlySFX, the two sources, banks, sound) and the
    // bank file's record Managers.AudioBanks.
    static void Reflect(engine::Registry& registry);

    static constexpr float kMusicVolume = 0.4f;
    static constexpr float kShopMusicVolume = 0.35f;
    // One fade step: a real-time wait that passes within a frame.
    static constexpr float kFadeStepSeconds = 0.001f;
    static constexpr float kFadeDownStep = 0.03f;
    static constexpr float kFadeUpStep = 0.023f;

    // Clip banks, set at design time or filled from the bank file.
    std::vector<const engine::AudioClip*> _gameLevelSounds;    // level music, one picked per level
    std::vector<const engine::AudioClip*> _assaultGameSounds;  // music of assault-rifle covers
    std::vector<const engine::AudioClip*> _radioSounds;        // helicopter radio
    std::vector<const engine::AudioClip*> _buttonAudios;       // button clicks, one picked per click
    std::vector<const engine::AudioClip*> _explosionAudios;    // users play the first
    std::vector<const engine::AudioClip*> _ImpactShotAudios;   // kept for content; nothing plays it
    const engine::AudioClip* _bulletFlySFX = nullptr;
    // Interface and one-shot effect sounds; the music.
    engine::Ref<engine::AudioSource> _uiAudioSource;
    engine::Ref<engine::AudioSource> _gameSoundAudioSource;
    // Content path of the bank file; empty: no file.
    std::string banks = "audio/banks.json";
    // Index of the level-music clip last chosen.
    int sound = 0;

    // Joins with screens this folder does not own, installed by them and cleared when they go:
    // whether a popup is open (the screen manager), the settings popup's pending sound switch,
    // and the shop content's own music source. Unset: no popup, the stored sound setting, none.
    std::function<bool()> anyPopupActive;
    std::function<bool()> pendingSoundOn;
    engine::Ref<engine::AudioSource> shopContentSource;

    // The sound setting is off. Setting it stores the setting and applies SetMuteStatus.
    static bool Muted();
    void set_Muted(bool value);
    // The music setting is off. Setting it stores the setting and applies SetMusicMuteStatus.
    static bool MusicMuted();
    void set_MusicMuted(bool value);

    // Adds SOURCE once; on adding, its mute follows the sound setting (a second Register changes
    // nothing). An empty or destroyed source is ignored.
    void Register(const engine::Ref<engine::AudioSource>& source);
    // Removes SOURCE when present.
    void Unregister(const engine::Ref<engine::AudioSource>& source);
    // Registers SOURCE when needed, then plays or stops it.
    void Play(const engine::Ref<engine::AudioSource>& source);
    void Stop(const engine::Ref<engine::AudioSource>& source);

    // Mutes (true) or unmutes every registered source, after dropping destroyed ones; the music
    // source fades (see above) when sound and music are both on.
    void SetMuteStatus(bool value);
    // Stores the sound setting as not VALUE, then SetMuteStatus(VALUE).
    void MuteStatusChanged(bool value);
    // Music volume 0 (true) or 0.4; the shop content's source 0 or 0.35.
    void SetMusicMuteStatus(bool value);
    // Stores the music setting as not VALUE, then SetMusicMuteStatus(VALUE).
    void MusicMuteStatusChanged(bool value);
    // SOURCE's volume = VOLUME, only while the music setting is on.
    void VolumeChange(const engine::Ref<engine::AudioSource>& source, float volume);

    // A random click of _buttonAudios on the interface source.
    void ButtonClick();
    void ImpactShotSound(const engine::AudioClip* clip);
    // The interface source with whatever clip it holds.
    void VisionSound();
    void BulletFlySound();
    // Music: entry I of the level (or assault) bank; sound = I. An index outside the bank is
    // refused with a warning.
    void GameSounds(int i);
    void AssaultGameSounds(int i);
    // Music: entry `sound` of the level bank again.
    void GameSounds();

    // Every registered source, destroyed ones included until the next SetMuteStatus.
    const std::vector<engine::Ref<engine::AudioSource>>& audioSources() const { return _audioSources; }
    // True while a music fade runs.
    bool musicFading() const;

    void Awake() override;

private:
    void FillBanksFromFile();
    void EnsureSources();
    void PlayMusic(const std::vector<const engine::AudioClip*>& bank, std::string_view bankName, int i);
    void StopMusicFade();
    bool PopupActive() const;
    bool PendingSoundOn() const;
    engine::Routine MusicFade(engine::Ref<engine::AudioSource> music, bool value);

    std::vector<engine::Ref<engine::AudioSource>> _audioSources;
    engine::RoutineHandle musicFade_;
};

}  // namespace Managers
