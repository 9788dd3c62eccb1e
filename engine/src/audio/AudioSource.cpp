// AudioSource: exact playback state, and what the output should hear of it.

#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioSystem.h"
#include "audio/Mixer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

// Keeps the playback state of a source by its own clock and mirrors it to the mixer. Play and
// PlayOneShot start voices, Advance moves the times forward, and SyncOutput passes gain and pause
// on to the voices. The state does not depend on sound coming out: a voice of -1 means nothing is
// audible, yet time still runs and clips still end. The main clip has a single voice, while
// one-shots pile up in a list with a voice each.
AudioSource::~AudioSource() {
    // A voice must not outlive its source, whichever way the source goes.
    StopVoice();
    // StopVoice covers the main voice only.
    for (const OneShot& o : oneShots_) detail::Mixer::Get().Stop(o.voice);
}

// Setting the same clip again leaves playback running; a different one stops everything, one-shots
// included.
void AudioSource::set_clip(const AudioClip* clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = clip;
}

void AudioSource::set_volume(float v) { volume_ = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; }

void AudioSource::set_pitch(float p) { pitch_ = std::isfinite(p) ? std::clamp(p, 0.0f, 3.0f) : 1.0f; }

// Without a clip the length is 0, so the time can only be 0.
void AudioSource::set_time(float seconds) {
    const double length = clip_ ? clip_->length() : 0.0;
    time_ = std::isfinite(seconds) ? std::clamp(static_cast<double>(seconds), 0.0, length) : 0.0;
}

// Warns once per source, so calling Play every frame does not flood the log.
bool AudioSource::CanPlay() {
    if (isActiveAndEnabled()) return true;
    if (!warnedInactive_) {
        warnedInactive_ = true;
        const std::string who = ownerWorld() ? " on '" + gameObject().name() + "'" : std::string();
        log::Warning("AudioSource" + who + ": a disabled or inactive source cannot play");
    }
    return false;
}

void AudioSource::Play() {
    if (!clip_) {
        if (!warnedNoClip_) {
            warnedNoClip_ = true;
            const std::string who = ownerWorld() ? " on '" + gameObject().name() + "'" : std::string();
            log::Warning("AudioSource" + who + ": Play without a clip");
        }
        return;
    }
    if (!CanPlay()) return;
    // StopVoice instead of Stop, so a restart leaves running one-shots alone.
    StopVoice();
    time_ = 0.0;
    playing_ = true;
    paused_ = false;
    voice_ = detail::Mixer::Get().Start(*clip_, pitch_, loop, audibleVolume());
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (!clip || !CanPlay()) return;
    OneShot o;
    o.clip = clip;
    // A scale above 1 is allowed, but the product is capped: 0.4 * 2 plays at 0.8, and 0.7 * 2
    // plays at 1.
    o.volumeScale = std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 1.0f;
    o.voice = detail::Mixer::Get().Start(*clip, pitch_, false, std::min(1.0f, audibleVolume() * o.volumeScale));
    oneShots_.push_back(o);
}

void AudioSource::StopVoice() {
    if (voice_ >= 0) detail::Mixer::Get().Stop(voice_);
    voice_ = -1;
}

void AudioSource::Stop() {
    StopVoice();
    playing_ = false;
    paused_ = false;
    time_ = 0.0;
    for (const OneShot& o : oneShots_) detail::Mixer::Get().Stop(o.voice);
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    SyncOutput();
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    SyncOutput();
}

float AudioSource::audibleVolume() const {
    if (mute) return 0.0f;
    World* world = ownerWorld();
    AudioSystem* system = world ? world->GetService<AudioSystem>() : nullptr;
    AudioListener* listener = system ? system->ActiveListener() : nullptr;
    // With no active listener nobody hears the source, so it is silent even when it is not
    // spatial.
    if (!listener) return 0.0f;
    float gain = volume_ * AudioListener::volume();
    if (spatialBlend > 0.0f) {
        const float d = Vector3::Distance(transform().position(), listener->transform().position());
        // The floor avoids a division by zero when maxDistance is not above minDistance.
        const float span = std::max(maxDistance - minDistance, 1e-4f);
        const float rolloff = d <= minDistance ? 1.0f : std::clamp(1.0f - (d - minDistance) / span, 0.0f, 1.0f);
        // Blends between full gain and the rolloff. With distances 1 to 11 and d = 6 the rolloff
        // is 0.5; a spatialBlend of 0.5 then scales the gain by 0.75.
        gain *= 1.0f + (rolloff - 1.0f) * std::clamp(spatialBlend, 0.0f, 1.0f);
    }
    return gain;
}

void AudioSource::Advance(double seconds) {
    // Pausing freezes the one-shots' clocks too, matching SyncOutput, which holds their voices.
    if (paused_) return;
    const double step = seconds * pitch_;
    if (playing_ && clip_) {
        time_ += step;
        const double length = clip_->length();
        if (time_ >= length) {
            if (loop && length > 0.0) {
                // The remainder keeps the loop in step: a 2 second clip that reaches 2.2 goes on
                // from 0.2, and a step longer than the clip works as well.
                time_ = std::fmod(time_, length);
            } else {
                playing_ = false;
                time_ = 0.0;
                StopVoice();
            }
        }
    }
    for (OneShot& o : oneShots_) o.played += step;
    std::erase_if(oneShots_, [](const OneShot& o) {
        if (o.played < o.clip->length()) return false;
        // Stopping a voice that has run out also drops its entry in the mixer.
        detail::Mixer::Get().Stop(o.voice);
        return true;
    });
}

void AudioSource::SyncOutput() {
    if (voice_ < 0 && oneShots_.empty()) return;
    detail::Mixer& mixer = detail::Mixer::Get();
    const float gain = audibleVolume();
    const bool held = paused_ || AudioListener::pause();
    if (voice_ >= 0) {
        mixer.SetGain(voice_, gain);
        mixer.SetPaused(voice_, held);
    }
    for (const OneShot& o : oneShots_) {
        mixer.SetGain(o.voice, std::min(1.0f, gain * o.volumeScale));
        mixer.SetPaused(o.voice, held);
    }
}

void AudioSource::OnEnable() {
    if (!registered_) {
        registered_ = true;
        AudioSystem::For(world()).Add(*this);
    }
    // Runs on every enable, and since OnDisable stops the source, the clip starts over from 0.
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

// Stop can be repeated: after OnDisable there is no voice and no one-shot left.
void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
