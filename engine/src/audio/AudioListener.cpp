// AudioListener and the output switches.

#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioSystem.h"
#include "audio/Mixer.h"
#include "engine/audio/AudioOutput.h"

namespace engine {

namespace {

// The listener's master volume and pause are process-wide by design, like the device.
struct ListenerSwitches {
    float volume = 1.0f;
    bool pause = false;

    // Built on the first call and shared by every world in the process.
    static ListenerSwitches& Get() {
        static ListenerSwitches switches;
        return switches;
    }
};

}  // namespace

float AudioListener::volume() { return ListenerSwitches::Get().volume; }

// The finite test comes first because clamp would let NaN through: NaN gives 1, 1.7 gives 1 and
// -0.2 gives 0.
void AudioListener::set_volume(float v) { ListenerSwitches::Get().volume = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; }

bool AudioListener::pause() { return ListenerSwitches::Get().pause; }

// Only sets the flag. AudioSystem and each source's SyncOutput read it on the next frame.
void AudioListener::set_pause(bool paused) { ListenerSwitches::Get().pause = paused; }

// Only looks the system up, without making one, so a world with no audio yet gives null.
AudioListener* AudioListener::Active(World& world) {
    AudioSystem* system = world.GetService<AudioSystem>();
    return system ? system->ActiveListener() : nullptr;
}

void AudioListener::OnEnable() {
    // Enabling again must not add a second entry; the listener keeps its first place in the order.
    if (registered_) return;
    registered_ = true;
    AudioSystem::For(world()).Add(*this);
}

void AudioOutput::ForceSilent(bool silent) { detail::Mixer::Get().SetForcedSilent(silent); }
bool AudioOutput::forcedSilent() { return detail::Mixer::Get().forcedSilent(); }
bool AudioOutput::Open() { return detail::Mixer::Get().Open(); }
bool AudioOutput::active() { return detail::Mixer::Get().active(); }
void AudioOutput::Close() { detail::Mixer::Get().Close(); }

}  // namespace engine
