#include "core/media/AudioManager.h"

#include <algorithm>

#include "core/data/PlayerData.h"
#include "core/util/ListExtensions.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Content.h"
#include "engine/data/JsonUtility.h"
#include "engine/data/Registry.h"

namespace Managers {

using engine::AudioClip;
using engine::AudioSource;
using engine::Ref;

void AudioManager::Reflect(engine::Registry& registry) {
    registry.Record<AudioBanks>("Managers.AudioBanks")
        .Field("_gameLevelSounds", &AudioBanks::_gameLevelSounds)
        .Field("_assaultGameSounds", &AudioBanks::_assaultGameSounds)
        .Field("_radioSounds", &AudioBanks::_radioSounds)
        .Field("_buttonAudios", &AudioBanks::_buttonAudios)
        .Field("_explosionAudios", &AudioBanks::_explosionAudios)
        .Field("_ImpactShotAudios", &AudioBanks::_ImpactShotAudios)
        .Field("_bulletFlySFX", &AudioBanks::_bulletFlySFX);
    registry.Component<AudioManager>("Managers.AudioManager")
        .Field("_gameLevelSounds", &AudioManager::_gameLevelSounds)
        .Field("_assaultGameSounds", &AudioManager::_assaultGameSounds)
        .Field("_radioSounds", &AudioManager::_radioSounds)
        .Field("_buttonAudios", &AudioManager::_buttonAudios)
        .Field("_explosionAudios", &AudioManager::_explosionAudios)
        .Field("_ImpactShotAudios", &AudioManager::_ImpactShotAudios)
        .Field("_bulletFlySFX", &AudioManager::_bulletFlySFX)
        .Field("_uiAudioSource", &AudioManager::_uiAudioSource)
        .Field("_gameSoundAudioSource", &AudioManager::_gameSoundAudioSource)
        .Field("banks", &AudioManager::banks)
        .Field("sound", &AudioManager::sound)
        .Method("ButtonClick", &AudioManager::ButtonClick)
        .Method("VisionSound", &AudioManager::VisionSound)
        .Method("BulletFlySound", &AudioManager::BulletFlySound)
        .Method("MuteStatusChanged", &AudioManager::MuteStatusChanged)
        .Method("MusicMuteStatusChanged", &AudioManager::MusicMuteStatusChanged);
}

// ---- settings ------------------------------------------------------------------------------------

bool AudioManager::Muted() { return !Datas::PlayerData::SoundEnabled(); }

void AudioManager::set_Muted(bool value) { MuteStatusChanged(value); }

bool AudioManager::MusicMuted() { return !Datas::PlayerData::MusicEnabled(); }

void AudioManager::set_MusicMuted(bool value) { MusicMuteStatusChanged(value); }

void AudioManager::MuteStatusChanged(bool value) {
    Datas::PlayerData::SetSoundEnabled(!value);
    SetMuteStatus(value);
}

void AudioManager::MusicMuteStatusChanged(bool value) {
    Datas::PlayerData::SetMusicEnabled(!value);
    SetMusicMuteStatus(value);
}

// ---- the source registry -----------------------------------------------------------------------

void AudioManager::Register(const Ref<AudioSource>& source) {
    if (!source) return;
    if (std::find(_audioSources.begin(), _audioSources.end(), source) != _audioSources.end()) return;
    _audioSources.push_back(source);
    source->mute = Muted();
}

void AudioManager::Unregister(const Ref<AudioSource>& source) {
    if (!source) return;
    const auto it = std::find(_audioSources.begin(), _audioSources.end(), source);
    if (it != _audioSources.end()) _audioSources.erase(it);
}

void AudioManager::Play(const Ref<AudioSource>& source) {
    if (!source) return;
    Register(source);
    source->Play();
}

void AudioManager::Stop(const Ref<AudioSource>& source) {
    if (!source) return;
    Register(source);
    source->Stop();
}

void AudioManager::SetMuteStatus(bool value) {
    // A destroyed source reads as empty; it leaves the list here and nowhere else.
    std::erase_if(_audioSources, [](const Ref<AudioSource>& s) { return !s; });
    // A fade is a routine of this component: with its object inactive, the mute switches at once.
    const bool fade = Datas::PlayerData::SoundEnabled() && Datas::PlayerData::MusicEnabled() &&
                      gameObject().activeInHierarchy();
    for (const Ref<AudioSource>& source : _audioSources) {
        if (source == _gameSoundAudioSource) {
            // The latest request decides the music: a fade still running for an earlier one
            // would otherwise apply its own outcome after this one.
            StopMusicFade();
            if (fade) {
                musicFade_ = StartCoroutine(MusicFade(source, value));
                continue;
            }
        }
        source->mute = value;
    }
}

void AudioManager::SetMusicMuteStatus(bool value) {
    if (_gameSoundAudioSource) _gameSoundAudioSource->set_volume(value ? 0.0f : kMusicVolume);
    if (shopContentSource) shopContentSource->set_volume(value ? 0.0f : kShopMusicVolume);
}

void AudioManager::VolumeChange(const Ref<AudioSource>& source, float volume) {
    if (!source || MusicMuted()) return;
    source->set_volume(volume);
}

bool AudioManager::musicFading() const { return musicFade_.running(); }

void AudioManager::StopMusicFade() {
    if (musicFade_.running()) StopCoroutine(musicFade_);
    musicFade_ = {};
}

bool AudioManager::PopupActive() const { return anyPopupActive && anyPopupActive(); }

bool AudioManager::PendingSoundOn() const {
    return pendingSoundOn ? pendingSoundOn() : Datas::PlayerData::SoundEnabled();
}

// The fade in two phases. "Down" runs first: while the volume is above 0 it steps down behind a
// popup, or ends at once when none is open; at 0 with no popup it applies VALUE and goes "up".
// VALUE is applied to the source's mute when the fade ends with an outcome; the ends without one
// leave the mute as it was. Every wait is a fresh look at the settings and the popups, so the
// routine may be stopped at any wait (a newer request does that) without leaving a half-state
// that the next request cannot read: the volume and the mute are all there is.
engine::Routine AudioManager::MusicFade(Ref<AudioSource> music, bool value) {
    for (;;) {
        if (!music) co_return;
        if (music->volume() > 0.0f) {
            co_await engine::WaitForSecondsRealtime{kFadeStepSeconds};
            if (!music) co_return;
            if (MusicMuted() || !PendingSoundOn()) {
                music->set_volume(0.0f);
                music->mute = value;
                co_return;
            }
            if (music->volume() < 0.01f) {
                // Nearly silent: the tail of a fade-down this request replaced. Unmuting with no
                // popup open brings the music back up rather than ending it silent.
                if (!value && !PopupActive()) {
                    music->mute = false;
                    break;
                }
                music->set_volume(0.0f);
                music->mute = value;
                co_return;
            }
            music->set_volume(music->volume() - kFadeDownStep);
            if (PopupActive()) {
                if (music->volume() > 0.0f) continue;
                // A step that lands on silence (the volume cannot go below 0) ends the fade with
                // its outcome, as the step below 0.01 does.
                music->mute = value;
                co_return;
            }
            music->set_volume(kMusicVolume);
            music->mute = value;
            co_return;
        }
        // Silent: with sound and music on and no popup, apply VALUE and come up.
        if (!Muted() && !MusicMuted() && !PopupActive()) {
            music->mute = value;
            break;
        }
        co_return;
    }
    while (music && music->volume() < kMusicVolume) {
        co_await engine::WaitForSecondsRealtime{kFadeStepSeconds};
        if (!music) co_return;
        if (PopupActive()) {
            music->set_volume(0.0f);
            music->mute = value;
            co_return;
        }
        if (music->volume() > 0.33f) {
            music->set_volume(kMusicVolume);
            music->mute = value;
            co_return;
        }
        music->set_volume(music->volume() + kFadeUpStep);
    }
}

// ---- clips ---------------------------------------------------------------------------------------

void AudioManager::ButtonClick() {
    if (!_uiAudioSource) return;
    const AudioClip* const* pick = Extensions::ListExtensions::Random(_buttonAudios);
    _uiAudioSource->set_clip(pick ? *pick : nullptr);
    Play(_uiAudioSource);
}

void AudioManager::ImpactShotSound(const AudioClip* clip) {
    if (!_uiAudioSource) return;
    _uiAudioSource->set_clip(clip);
    Play(_uiAudioSource);
}

void AudioManager::VisionSound() { Play(_uiAudioSource); }

void AudioManager::BulletFlySound() {
    if (!_uiAudioSource) return;
    _uiAudioSource->set_clip(_bulletFlySFX);
    Play(_uiAudioSource);
}

void AudioManager::GameSounds(int i) { PlayMusic(_gameLevelSounds, "_gameLevelSounds", i); }

void AudioManager::AssaultGameSounds(int i) { PlayMusic(_assaultGameSounds, "_assaultGameSounds", i); }

void AudioManager::GameSounds() { PlayMusic(_gameLevelSounds, "_gameLevelSounds", sound); }

void AudioManager::PlayMusic(const std::vector<const AudioClip*>& bank, std::string_view bankName, int i) {
    if (i < 0 || i >= static_cast<int>(bank.size())) {
        engine::log::Warning("[AudioManager]: no clip " + std::to_string(i) + " in " + std::string(bankName) +
                             " (" + std::to_string(bank.size()) + " clips)");
        return;
    }
    sound = i;
    if (!_gameSoundAudioSource) return;
    _gameSoundAudioSource->set_clip(bank[static_cast<std::size_t>(i)]);
    Play(_gameSoundAudioSource);
}

// ---- set-up ----------------------------------------------------------------------------------------

void AudioManager::Awake() {
    FillBanksFromFile();
    EnsureSources();
    Register(_uiAudioSource);
    Register(_gameSoundAudioSource);
    SetMusicMuteStatus(MusicMuted());
}

void AudioManager::FillBanksFromFile() {
    if (banks.empty()) return;
    std::string text, error;
    AudioBanks file;
    if (!engine::Content::ReadText(banks, text, &error) || !engine::JsonUtility::FromJson(text, file, &error)) {
        engine::log::Warning("[AudioManager]: " + banks + ": " + error + "; banks left as they are");
        return;
    }
    const auto fill = [](std::vector<const AudioClip*>& bank, std::vector<const AudioClip*>& from) {
        if (bank.empty()) bank = std::move(from);
    };
    fill(_gameLevelSounds, file._gameLevelSounds);
    fill(_assaultGameSounds, file._assaultGameSounds);
    fill(_radioSounds, file._radioSounds);
    fill(_buttonAudios, file._buttonAudios);
    fill(_explosionAudios, file._explosionAudios);
    fill(_ImpactShotAudios, file._ImpactShotAudios);
    if (!_bulletFlySFX) _bulletFlySFX = file._bulletFlySFX;
}

void AudioManager::EnsureSources() {
    const auto make = [this](const char* name, bool loop) {
        engine::GameObject& go = world().CreateGameObject(name);
        go.transform().SetParent(&transform(), false);
        AudioSource& source = go.AddComponent<AudioSource>();
        source.playOnAwake = false;
        source.loop = loop;
        return Ref<AudioSource>(source);
    };
    if (!_uiAudioSource) _uiAudioSource = make("UIAudio", false);
    if (!_gameSoundAudioSource) _gameSoundAudioSource = make("GameSound", true);
}

}  // namespace Managers
