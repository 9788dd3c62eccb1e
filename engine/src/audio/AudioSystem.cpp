// Advancing audio sources once a frame.

#include "audio/AudioSystem.h"

#include <memory>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace engine {

// Finds or makes the audio system of a world and drives its sources once per frame. OwnService
// keeps the object alive and AddSystem puts it among the world's systems. Sources and listeners
// enter the lists through Add and are held by Ref, so entries whose object is gone read as null
// and are pruned at the end of OnFrameBegin.
AudioSystem& AudioSystem::For(World& world) {
    if (AudioSystem* s = world.GetService<AudioSystem>()) return *s;
    AudioSystem& s = world.OwnService(std::make_unique<AudioSystem>());
    world.AddSystem(&s);
    return s;
}

void AudioSystem::Add(AudioSource& source) { sources_.emplace_back(&source); }
void AudioSystem::Add(AudioListener& listener) { listeners_.emplace_back(&listener); }

AudioListener* AudioSystem::ActiveListener() const {
    for (const Ref<AudioListener>& l : listeners_)
        if (AudioListener* p = l.get(); p && p->isActiveAndEnabled()) return p;
    return nullptr;
}

void AudioSystem::OnFrameBegin(World& world) {
    // A listener pause gives a zero step, so times stand still, but SyncOutput below still runs
    // and tells the mixer to hold the voices.
    const double dt = AudioListener::pause() ? 0.0 : world.time().unscaledDeltaTime;
    // Sources only act on themselves here (no callbacks), so a plain walk is safe.
    for (const Ref<AudioSource>& r : sources_) {
        AudioSource* s = r.get();
        if (!s || !s->isActiveAndEnabled()) continue;
        if (dt > 0.0) s->Advance(dt);
        s->SyncOutput();
    }
    std::erase_if(sources_, [](const Ref<AudioSource>& r) { return !r; });
    std::erase_if(listeners_, [](const Ref<AudioListener>& r) { return !r; });
}

}  // namespace engine
