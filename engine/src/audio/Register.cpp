// Registration of the audio module's types, clip loader and content folder.

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/data/Assets.h"
#include "engine/data/Content.h"
#include "engine/data/Registry.h"

namespace engine {

void AudioSource::Reflect(Registry& registry) {
    registry.Component<AudioSource>("AudioSource")
        .Property("clip", &AudioSource::clip, &AudioSource::set_clip)
        .Property("volume", &AudioSource::volume, &AudioSource::set_volume)
        .Property("pitch", &AudioSource::pitch, &AudioSource::set_pitch)
        .Field("mute", &AudioSource::mute)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
}

void AudioListener::Reflect(Registry& registry) { registry.Component<AudioListener>("AudioListener"); }

void RegisterAudioTypes(Registry& registry) {
    // Clips are made by AudioClips; the record registration makes the asset type known to the
    // registry's checks, the loader below hands out the table's clips.
    registry.Record<AudioClip>("AudioClip");
    Assets::RegisterLoaderErased(typeid(AudioClip), [](std::string_view path, std::string& error) -> std::shared_ptr<void> {
        const AudioClip* clip = AudioClips::Find(path, &error);
        if (!clip) return nullptr;
        // The clip table owns the clip for the process.
        return std::shared_ptr<void>(const_cast<AudioClip*>(clip), [](void*) {});
    });
    AudioSource::Reflect(registry);
    AudioListener::Reflect(registry);
    Content::AddDataFolder("audio");
}

}  // namespace engine
