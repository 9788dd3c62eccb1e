#pragma once
// AudioSource: plays clips on its object.
//
// State is kept exactly, whether or not sound reaches a device (AudioOutput.h): a playing
// source's time advances by the frame's real time (Time::unscaledDeltaTime) times its pitch, at
// the start of every frame, so sound is independent of the time scale, as players expect of
// game audio (the game mutes what it wants silent while paused). A clip that is not looping stops
// when its time reaches the clip's length; looping clips play until stopped. While
// AudioListener::pause() is set, no source advances. One-shots (PlayOneShot) are voices of their
// own: they do not change clip, time or isPlaying, and end after their pitch-scaled length.
// Disabling the source (or its object) stops it; enabling it plays the clip when playOnAwake.

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class AudioClip;
class Registry;

class AudioSource : public Component {
public:
    ~AudioSource() override;
    static void Reflect(Registry& registry);

    // Setting another clip stops the source; the same clip changes nothing.
    const AudioClip* clip() const { return clip_; }
    void set_clip(const AudioClip* clip);

    // 0 to 1 (clamped).
    float volume() const { return volume_; }
    void set_volume(float v);
    // Speed and tone factor, 0 to 3 (clamped; 0 holds the sound where it is).
    float pitch() const { return pitch_; }
    void set_pitch(float p);
    // Silences the output only: time goes on.
    bool mute = false;
    bool loop = false;
    bool playOnAwake = true;
    // 0: heard the same everywhere (2D); 1: fades with the distance to the listener between
    // minDistance and maxDistance (linear roll-off).
    float spatialBlend = 0.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;

    // Starts the clip from the beginning (also when already playing). Without a clip: a warning
    // once per source, nothing plays.
    void Play();
    // Plays CLIP once on a voice of its own, at volume * VOLUMESCALE. Null is ignored.
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1.0f);
    // Stops the clip and every one-shot, and rewinds.
    void Stop();
    // Holds the clip where it is (isPlaying reads false) until UnPause.
    void Pause();
    void UnPause();
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }
    // Seconds into the clip (at pitch 1 units: 0 to the clip's length). Setting it seeks, clamped.
    float time() const { return static_cast<float>(time_); }
    void set_time(float seconds);
    // One-shot voices still sounding.
    int oneShotCount() const { return static_cast<int>(oneShots_.size()); }

    // The gain the output gets for the clip: volume, mute, the listener's volume and switch, and
    // the distance roll-off. 0 when nothing would be heard.
    float audibleVolume() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    struct OneShot {
        const AudioClip* clip = nullptr;
        double played = 0.0;  // clip seconds played so far
        float volumeScale = 1.0f;
        int voice = -1;
    };
    // The frame's advance by SECONDS of real time (AudioSystem).
    void Advance(double seconds);
    // Gain of the output now, for the backend.
    void SyncOutput();
    void StopVoice();
    bool CanPlay();

    const AudioClip* clip_ = nullptr;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    double time_ = 0.0;
    bool playing_ = false;
    bool paused_ = false;
    bool registered_ = false;
    bool warnedNoClip_ = false;
    bool warnedInactive_ = false;
    int voice_ = -1;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
