#pragma once
// The audio module: clips, sources, the listener, the output.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"

namespace engine {

class Registry;

// Registers AudioSource ("AudioSource"), AudioListener ("AudioListener"), the clip asset type
// ("AudioClip", loaded by name through AudioClips) and the content folder "audio". Call once at
// start-up, before loading content; calling again is harmless.
void RegisterAudioTypes(Registry& registry);

}  // namespace engine
