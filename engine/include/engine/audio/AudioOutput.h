#pragma once
// Where sound goes: SDL2's mixer when an audio device opens, otherwise nowhere. Sources keep the
// same state either way (AudioSource.h), so a silent run behaves exactly like one with sound.
//
// The device is opened on first need (the first source that plays), unless the output was
// forced silent: by ForceSilent(true), or by the environment variable HF_AUDIO=off (tests and
// headless runs). SDL's own SDL_AUDIODRIVER picks the driver ("dummy" opens a device that plays
// nothing, useful to run the mixer path without a sound card).

namespace engine {

class AudioOutput {
public:
    // True from now on: the device is closed if open and never opened again (until false).
    static void ForceSilent(bool silent);
    static bool forcedSilent();
    // Opens the device now if it is not open; false when it cannot (the reason is logged once,
    // at info level) or output is forced silent.
    static bool Open();
    // True while a device is open.
    static bool active();
    // Stops every voice and closes the device; sources keep their state.
    static void Close();
};

}  // namespace engine
