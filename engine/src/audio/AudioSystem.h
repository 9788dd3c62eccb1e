#pragma once
// The per-world list of audio sources and listeners. At the start of every frame (after the
// clocks) it advances the sources by the frame's real time and hands their gains to the output.

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

class AudioSource;
class AudioListener;

class AudioSystem final : public WorldSystem {
public:
    // The world's system, made (and added to the world) on first use.
    static AudioSystem& For(World& world);

    void Add(AudioSource& source);
    void Add(AudioListener& listener);
    // The first listener, in the order first enabled, that is active and enabled.
    AudioListener* ActiveListener() const;

    void OnFrameBegin(World& world) override;

private:
    std::vector<Ref<AudioSource>> sources_;
    std::vector<Ref<AudioListener>> listeners_;
};

}  // namespace engine
