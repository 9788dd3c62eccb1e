#pragma once
// The sound output behind AudioSource: voices on SDL2's mixer when a device is open, and no-ops
// otherwise. Sources never depend on what happens here; they only report what should sound.

#include <memory>
#include <string>

namespace engine {
class AudioClip;
namespace detail {

class Mixer {
public:
    static Mixer& Get();

    void SetForcedSilent(bool silent);
    bool forcedSilent() const { return forcedSilent_; }
    // Opens the device when it is not open and was not refused before.
    bool Open();
    bool active() const { return open_; }
    void Close();

    // A new voice playing CLIP at PITCH (once or looping) with GAIN (0 to 1); -1 when nothing
    // sounds (no device, no free channel, pitch near 0).
    int Start(const AudioClip& clip, float pitch, bool loop, float gain);
    void SetGain(int voice, float gain);
    void SetPaused(int voice, bool paused);
    void Stop(int voice);

private:
    Mixer();
    ~Mixer();
    struct Device;
    std::unique_ptr<Device> device_;
    bool forcedSilent_ = false;
    bool open_ = false;
    bool refused_ = false;
};

// A WAV file as a clip of float samples; nullptr with ERROR when it cannot be read.
std::unique_ptr<AudioClip> LoadWav(const std::string& name, const std::string& file, std::string& error);

}  // namespace detail
}  // namespace engine
