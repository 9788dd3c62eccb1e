#pragma once
// Audio clips: named sample data, and the process-wide table that finds them by name.
//
// A clip holds float samples in [-1, 1], interleaved by channel. Clips are found by name, in
// this order: clips added in code (AudioClips::Add); the built-in synthesized ones ("beep",
// "shot", "explosion", "music"); clips defined in content/audio/clips.synth; a WAV file
// content/audio/<name>.wav. A clip is made once, on first use, and lives for the process.
// Content names a clip as a template field {"asset": "<name>"} of type const AudioClip*. Main
// thread only, like the rest of the engine's content.
//
// content/audio/clips.synth is JSON text (its own extension keeps it apart from templates); every
// member but "synth" is optional, unknown members are errors:
//   {"clips": {"UI/Click":      {"synth": "beep", "length": 0.06, "tone": 1200, "volume": 0.5},
//              "Sfx/Explosion": {"synth": "explosion", "length": 1.4, "seed": 3},
//              "Music/Level1":  {"synth": "music", "length": 8, "tone": 220, "tempo": 104}}}
// Synth kinds: "beep" (a sine tone), "shot" (a short noise crack with a falling thump),
// "explosion" (low, decaying noise), "music" (a looping arpeggio over a bass line), "silence".

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
public:
    std::string name;
    // Samples per second and channels (1 mono, 2 stereo).
    int frequency = 22050;
    int channels = 1;
    // Interleaved, frames * channels values.
    std::vector<float> data;

    // Sample frames (per channel).
    int samples() const { return channels > 0 ? static_cast<int>(data.size()) / channels : 0; }
    // Seconds at pitch 1.
    float length() const { return frequency > 0 ? static_cast<float>(samples()) / static_cast<float>(frequency) : 0.0f; }

    // A silent clip of FRAMES sample frames.
    static std::unique_ptr<AudioClip> Create(std::string name, int frames, int channels, int frequency);
};

enum class SynthKind : std::uint8_t { Beep, Shot, Explosion, Music, Silence };

struct SynthSpec {
    SynthKind kind = SynthKind::Beep;
    // Seconds.
    float length = 0.2f;
    // Hz: the beep's tone, the music's root note; 0 picks the kind's own.
    float tone = 0.0f;
    // Peak level, 0 to 1.
    float volume = 0.8f;
    // Beats per minute of the music.
    float tempo = 0.0f;
    // Noise seed; the same spec always makes the same samples.
    std::uint32_t seed = 1;
};

class AudioClips {
public:
    // The clip called NAME, made on first use (see the order above). nullptr, with a warning
    // once per name, when nothing provides it.
    static const AudioClip* Get(std::string_view name);
    // The same without the warning; ERROR (when given) says why it failed.
    static const AudioClip* Find(std::string_view name, std::string* error = nullptr);
    // Adds CLIP under its name for the process. A name that is already taken is refused with an
    // error line and the existing clip is returned.
    static const AudioClip* Add(std::unique_ptr<AudioClip> clip);
    // Mono samples at 22050 Hz.
    static std::unique_ptr<AudioClip> Synthesize(std::string name, const SynthSpec& spec);
    // Names of the clips made so far, sorted.
    static std::vector<std::string> Loaded();
};

}  // namespace engine
