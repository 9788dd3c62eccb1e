// Sound output on SDL2's mixer. The mixer plays pre-converted chunks on numbered channels; a
// voice is our name for one playback, so a channel reused by a later sound is never stopped in
// the name of an earlier one.

#include "audio/Mixer.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

#if HF_AUDIO_SDL
#include <SDL.h>
#include <SDL_mixer.h>
#endif

namespace engine::detail {

namespace {
// Plays clips through one process-wide mixer that opens its device on the first Start. Start
// converts the clip to the device format at the wanted pitch, plays it on a free channel and
// returns a voice above 0, or -1 when nothing plays; the other calls accept -1 and do nothing. A
// failed Open is remembered in refused_, so it is not retried for each sound. Without HF_AUDIO_SDL
// the same interface exists but stays silent. LoadWav stands apart and turns a file into a clip of
// float samples.
constexpr int kChannels = 32;

// The match is exact and case-sensitive: "off" silences, "OFF" does not, and an unset variable
// leaves sound on.
bool SilentByEnvironment() {
    const char* v = std::getenv("HF_AUDIO");
    return v && (std::strcmp(v, "off") == 0 || std::strcmp(v, "0") == 0 || std::strcmp(v, "silent") == 0);
}
}  // namespace

#if HF_AUDIO_SDL

struct Mixer::Device {
    // These three are starting values; Open overwrites them with what the mixer reports.
    int frequency = 44100;
    Uint16 format = AUDIO_S16SYS;
    int channels = 2;
    // Converted sample data per clip and pitch (in hundredths), kept while the device is open.
    struct Converted {
        std::vector<Uint8> bytes;
        // Points into bytes, so the two must live and go together.
        Mix_Chunk* chunk = nullptr;
    };
    std::map<std::pair<const AudioClip*, int>, Converted> chunks;
    // The voice last started on each channel, or -1. Together with channelOf it tells whether a
    // voice still holds its channel.
    std::vector<int> owner = std::vector<int>(kChannels, -1);
    std::unordered_map<int, int> channelOf;
    int nextVoice = 0;

    // A 44100 Hz clip at pitch 1.5 has key 150 and is declared as 66150 Hz, so one second of it
    // becomes two thirds of a second at a 44100 Hz device. Returns null if the conversion fails or
    // leaves no data.
    Mix_Chunk* ChunkFor(const AudioClip& clip, int pitchKey) {
        auto key = std::make_pair(&clip, pitchKey);
        if (auto it = chunks.find(key); it != chunks.end()) return it->second.chunk;
        // Resampling from a pretended rate of frequency * pitch plays the clip faster or slower.
        const int sourceRate = std::max(1, static_cast<int>(std::lround(clip.frequency * pitchKey / 100.0)));
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(clip.channels), sourceRate, format,
                              static_cast<Uint8>(channels), frequency) < 0)
            return nullptr;
        Converted c;
        const int bytes = static_cast<int>(clip.data.size() * sizeof(float));
        // SDL converts in place and may need up to len_mult times the input size on the way.
        c.bytes.resize(static_cast<std::size_t>(bytes) * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
        if (bytes > 0) std::memcpy(c.bytes.data(), clip.data.data(), static_cast<std::size_t>(bytes));
        cvt.buf = c.bytes.data();
        cvt.len = bytes;
        if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return nullptr;
        // If no conversion is needed the samples are already in the device's format, and their
        // size stands.
        const int length = cvt.needed ? cvt.len_cvt : bytes;
        c.bytes.resize(static_cast<std::size_t>(length));
        if (c.bytes.empty()) return nullptr;
        // The chunk uses these bytes without copying them, so the vector must not be resized from
        // here on.
        c.chunk = Mix_QuickLoad_RAW(c.bytes.data(), static_cast<Uint32>(c.bytes.size()));
        if (!c.chunk) return nullptr;
        // Moving the vector hands over its heap buffer, so the chunk's pointer stays valid inside
        // the map.
        return chunks.emplace(key, std::move(c)).first->second.chunk;
    }
    // If voice 5 played on channel 2 and voice 9 has since taken that channel, owner[2] is 9 and
    // voice 5 gives -1.
    int Channel(int voice) const {
        auto it = channelOf.find(voice);
        if (it == channelOf.end() || owner[static_cast<std::size_t>(it->second)] != voice) return -1;
        return it->second;
    }
};

Mixer::Mixer() = default;
// The mixer's thread reads the converted chunks: stop it before they go.
Mixer::~Mixer() { Close(); }

bool Mixer::Open() {
    if (open_) return true;
    if (forcedSilent_ || refused_) return false;
    if (SilentByEnvironment()) {
        // Remembered, so the environment is not read again for every sound.
        refused_ = true;
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        log::Info(std::string("Audio: no sound (") + SDL_GetError() + ")");
        refused_ = true;
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) < 0) {
        log::Info(std::string("Audio: no sound device (") + Mix_GetError() + ")");
        // Balances the SDL_InitSubSystem above, as Close will not run for a device that never
        // opened.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        refused_ = true;
        return false;
    }
    device_ = std::make_unique<Device>();
    // ChunkFor converts to the values read here, so they must be known before the first chunk is
    // made.
    Mix_QuerySpec(&device_->frequency, &device_->format, &device_->channels);
    // Must match the size of owner, which is indexed by channel.
    Mix_AllocateChannels(kChannels);
    open_ = true;
    return true;
}

// The order matters: halt playback so nothing reads the chunks, free the chunks, drop the bytes
// they point to, and then close the device.
void Mixer::Close() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [key, c] : device_->chunks) Mix_FreeChunk(c.chunk);
    device_.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

int Mixer::Start(const AudioClip& clip, float pitch, bool loop, float gain) {
    // Pitches under 0.05, including 0, give no voice; the source keeps its own time regardless.
    if (!Open() || pitch < 0.05f || clip.data.empty()) return -1;
    Mix_Chunk* chunk = device_->ChunkFor(clip, static_cast<int>(std::lround(pitch * 100.0f)));
    if (!chunk) return -1;
    // The first -1 asks for any free channel, and the call fails when all are busy. A loop count
    // of -1 repeats without end.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return -1;
    const int voice = ++device_->nextVoice;
    // Overwriting the owner is what cuts an earlier voice off from this channel.
    device_->owner[static_cast<std::size_t>(channel)] = voice;
    device_->channelOf[voice] = channel;
    // A channel keeps the volume of its previous sound, so it is set on every start. A gain of 0.5
    // becomes 64 of 128.
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    return voice;
}

void Mixer::SetGain(int voice, float gain) {
    if (!open_) return;
    const int channel = device_->Channel(voice);
    if (channel >= 0) Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void Mixer::SetPaused(int voice, bool paused) {
    if (!open_) return;
    const int channel = device_->Channel(voice);
    if (channel < 0) return;
    // Acts only on a change, since SyncOutput repeats the same state every frame.
    if (paused && !Mix_Paused(channel)) Mix_Pause(channel);
    if (!paused && Mix_Paused(channel)) Mix_Resume(channel);
}

void Mixer::Stop(int voice) {
    if (!open_) return;
    const int channel = device_->Channel(voice);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        device_->owner[static_cast<std::size_t>(channel)] = -1;
    }
    // Erased even if the channel has passed to another voice, so the map does not keep ended
    // voices.
    device_->channelOf.erase(voice);
}

std::unique_ptr<AudioClip> LoadWav(const std::string& name, const std::string& file, std::string& error) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &buffer, &length)) {
        error = file + ": not a readable WAV file (" + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_AudioCVT cvt;
    // Channels and rate are the same on both sides: only the sample format changes, to float.
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, spec.channels, spec.freq) < 0) {
        error = file + ": unsupported sample format (" + SDL_GetError() + ")";
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    std::vector<Uint8> bytes(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    if (length > 0) std::memcpy(bytes.data(), buffer, length);
    // The data has been copied, so the later returns have nothing left to free.
    SDL_FreeWAV(buffer);
    cvt.buf = bytes.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        error = file + ": conversion failed (" + SDL_GetError() + ")";
        return nullptr;
    }
    const std::size_t converted = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
    const int channels = std::max<int>(1, spec.channels);
    // One second of 16-bit stereo at 44100 Hz is 176400 bytes, or 352800 as floats, which gives
    // 88200 samples and 44100 frames. Rounding down drops an incomplete last frame.
    const int frames = static_cast<int>(converted / sizeof(float)) / channels;
    auto clip = AudioClip::Create(name, frames, channels, spec.freq);
    std::memcpy(clip->data.data(), bytes.data(), clip->data.size() * sizeof(float));
    return clip;
}

#else  // no SDL2 mixer in this build: silent

struct Mixer::Device {};
Mixer::Mixer() = default;
Mixer::~Mixer() = default;
// Setting refused_ keeps the message from being logged on every call.
bool Mixer::Open() {
    if (!refused_ && !forcedSilent_) log::Info("Audio: built without SDL2's mixer; no sound");
    refused_ = true;
    return false;
}
void Mixer::Close() {}
// -1 is the same answer as a failed start, so callers need no special case for a silent build.
int Mixer::Start(const AudioClip&, float, bool, float) { return -1; }
void Mixer::SetGain(int, float) {}
void Mixer::SetPaused(int, bool) {}
void Mixer::Stop(int) {}

std::unique_ptr<AudioClip> LoadWav(const std::string&, const std::string& file, std::string& error) {
    error = file + ": WAV files need SDL2, which this build lacks";
    return nullptr;
}

#endif

Mixer& Mixer::Get() {
    static Mixer mixer;
    return mixer;
}

// Forcing silence closes the device and ends all voices. Lifting it clears refused_, so the next
// Start tries to open the device again.
void Mixer::SetForcedSilent(bool silent) {
    forcedSilent_ = silent;
    if (silent) Close();
    else refused_ = false;
}

}  // namespace engine::detail
