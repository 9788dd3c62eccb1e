#pragma once
// Animation: the simple clip player for objects that need no state machine (a gun's shoot, bolt
// and reload, a patrolling character's run and idle).
//
// Clips are named, with a length in seconds and a wrap mode, and belong to the component
// ("clips" in content). Each clip has one AnimationState: whether it plays, its time and its
// blend weight. Time is game time (it stands still at time scale 0) times the state's speed; the
// player advances with the animators, after Update (see Animator.h). Per advance: every playing
// state's time grows; a fading weight moves toward its target and a state faded out to 0 stops;
// a Once clip that reaches its end stops and rewinds; then queued clips start when nothing else
// plays; then the poses of the playing clips are written (heaviest weight last).
// Unknown clip names log a warning once per player and name, and change nothing.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Pose.h"
#include "engine/core/Component.h"

namespace engine {

class Registry;

enum class WrapMode : std::uint8_t {
    Default,       // the clip's mode, or the player's when the clip says Default; Once when both do
    Once,          // stops and rewinds at the end
    Loop,          // starts over; time keeps growing (normalized time 2.5 is halfway through pass 3)
    PingPong,      // forth and back
    ClampForever,  // holds the last pose and keeps playing
};

enum class PlayMode : std::uint8_t { StopSameLayer, StopAll };
enum class QueueMode : std::uint8_t { CompleteOthers, PlayNow };

struct AnimationClip {
    std::string name;
    // Seconds; above 0.
    float length = 1.0f;
    WrapMode wrapMode = WrapMode::Default;
    std::vector<PoseCurve> curves;
};

class AnimationState {
public:
    const std::string& name() const { return name_; }
    float length() const { return length_; }
    // Seconds since the clip started (past length for loops).
    float time() const { return static_cast<float>(time_); }
    void set_time(float seconds) { time_ = seconds; }
    float normalizedTime() const { return length_ > 0.0f ? static_cast<float>(time_ / length_) : 0.0f; }
    void set_normalizedTime(float value) { time_ = static_cast<double>(value) * length_; }
    float speed = 1.0f;
    float weight() const { return weight_; }
    void set_weight(float w) { weight_ = w; }
    // True while the clip plays (fading out included).
    bool enabled() const { return enabled_; }
    // The effective mode (never Default).
    WrapMode wrapMode() const { return wrap_; }
    // Overrides the clip's mode for this state from now on.
    void set_wrapMode(WrapMode mode) {
        wrap_ = mode == WrapMode::Default ? WrapMode::Once : mode;
        wrapSet_ = true;
    }

private:
    friend class Animation;
    std::string name_;
    float length_ = 1.0f;
    double time_ = 0.0;
    float weight_ = 0.0f;
    float fadeTarget_ = 0.0f;
    float fadeRate_ = 0.0f;  // weight per second; 0: no fade
    bool enabled_ = false;
    WrapMode wrap_ = WrapMode::Once;
    bool wrapSet_ = false;
};

class Animation : public Component {
public:
    static void Reflect(Registry& registry);

    // Default clip (by name) and whether it starts when the player is enabled.
    const std::string& clipName() const { return clipName_; }
    void set_clipName(std::string name) { clipName_ = std::move(name); }
    // The default clip; nullptr when unset or unknown. Setting it to a clip of this player makes
    // it the default (a clip of another player is added first).
    const AnimationClip* clip() const;
    void set_clip(const AnimationClip* clip);
    bool playAutomatically = true;
    // Used by clips whose own mode is Default.
    WrapMode wrapMode = WrapMode::Default;

    // Plays the default clip.
    bool Play(PlayMode mode = PlayMode::StopSameLayer);
    // Starts NAME at weight 1 and stops every other clip. A clip already playing goes on from
    // its time (it is not rewound). False when there is no such clip.
    bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    // Fades NAME in to weight 1 and every other clip out over FADELENGTH seconds; the others stop
    // (and rewind) when faded out. 0 or less is Play.
    void CrossFade(std::string_view name, float fadeLength = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
    // Plays NAME once nothing else plays (CompleteOthers: after Once clips have ended; a looping
    // clip holds the queue for as long as it plays), or now (PlayNow).
    void PlayQueued(std::string_view name, QueueMode queue = QueueMode::CompleteOthers);
    // Stops and rewinds every clip (and empties the queue), or just NAME.
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    // Some clip plays.
    bool isPlaying() const;

    // The clip's state, or nullptr (no warning).
    AnimationState* GetState(std::string_view name);
    const AnimationState* GetState(std::string_view name) const;
    AnimationState* operator[](std::string_view name) { return GetState(name); }
    const AnimationClip* GetClip(std::string_view name) const;
    // Adds CLIP (replacing a clip of the same name) / removes NAME.
    void AddClip(const AnimationClip& clip);
    void RemoveClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(clips_.size()); }
    const std::vector<AnimationClip>& clips() const { return clips_; }
    void set_clips(std::vector<AnimationClip> clips);

    // Advances by SECONDS now (the frame's own advance is separate).
    void Evaluate(float seconds);

    void OnEnable() override;

private:
    friend class AnimationSystem;
    void Tick();
    void Advance(double seconds);
    int IndexOf(std::string_view name) const;
    int Require(std::string_view name);
    void StartState(AnimationState& s);
    void StopState(AnimationState& s);
    WrapMode EffectiveWrap(const AnimationClip& c) const;
    void ApplyPoses();
    void SyncStates();

    std::vector<AnimationClip> clips_;
    std::vector<AnimationState> states_;
    std::vector<std::string> queue_;
    std::vector<std::string> warned_;
    std::string clipName_;
    bool registered_ = false;
};

}  // namespace engine
