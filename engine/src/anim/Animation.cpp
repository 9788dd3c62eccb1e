// Animation: the clip player.

#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "anim/AnimationSystem.h"
#include "anim/PoseWriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

// Plays named clips by keeping one state per clip, holding its time, weight and fade, and blending
// the enabled ones into a single pose. clips_ and states_ are parallel arrays, so an index from
// IndexOf is good for both; SyncStates restores that after a change to the clip list. Play,
// CrossFade and PlayQueued only set up states and the queue. Advance then moves time and weights,
// ends finished clips, starts a queued one when nothing is enabled and writes the pose through
// ApplyPoses. It is driven by Tick once a frame or by Evaluate by hand.
int Animation::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name) return static_cast<int>(i);
    return -1;
}

// IndexOf for callers that treat an unknown name as a mistake: the warning is logged once per
// name, so a call repeated every frame does not flood the log.
int Animation::Require(std::string_view name) {
    const int i = IndexOf(name);
    if (i >= 0) return i;
    if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
        warned_.emplace_back(name);
        const std::string who = ownerWorld() ? "Animation on '" + gameObject().name() + "'" : std::string("Animation");
        log::Warning(who + ": clip '" + std::string(name) + "' does not exist");
    }
    return -1;
}

// Rebuilds states_ in clip order and carries old states over by name, so a clip that is playing
// keeps its time and weight when others are added or removed. Pointers obtained from GetState do
// not survive this.
void Animation::SyncStates() {
    std::vector<AnimationState> old = std::move(states_);
    states_.clear();
    for (const AnimationClip& c : clips_) {
        AnimationState s;
        for (AnimationState& o : old)
            if (o.name_ == c.name) s = o;
        s.name_ = c.name;
        // PoseTime takes a remainder by this length, so it must stay above zero even for an empty
        // clip.
        s.length_ = c.length > 0.0f ? c.length : 0.0001f;
        // A wrap mode set on the state itself outranks the clip's and the component's.
        if (!s.wrapSet_) s.wrap_ = EffectiveWrap(c);
        states_.push_back(std::move(s));
    }
}

void Animation::set_clips(std::vector<AnimationClip> clips) {
    clips_ = std::move(clips);
    SyncStates();
}

void Animation::AddClip(const AnimationClip& clip) {
    const int i = IndexOf(clip.name);
    if (i >= 0) clips_[static_cast<std::size_t>(i)] = clip;
    else clips_.push_back(clip);
    SyncStates();
}

void Animation::RemoveClip(std::string_view name) {
    const int i = IndexOf(name);
    if (i < 0) return;
    clips_.erase(clips_.begin() + i);
    SyncStates();
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
    const int i = IndexOf(name);
    return i < 0 ? nullptr : &clips_[static_cast<std::size_t>(i)];
}

AnimationState* Animation::GetState(std::string_view name) {
    const int i = IndexOf(name);
    return i < 0 ? nullptr : &states_[static_cast<std::size_t>(i)];
}

const AnimationState* Animation::GetState(std::string_view name) const {
    const int i = IndexOf(name);
    return i < 0 ? nullptr : &states_[static_cast<std::size_t>(i)];
}

const AnimationClip* Animation::clip() const { return clipName_.empty() ? nullptr : GetClip(clipName_); }

void Animation::set_clip(const AnimationClip* clip) {
    if (!clip) {
        clipName_.clear();
        return;
    }
    // A clip that already lives in clips_ is only selected by name; adding it again would rebuild
    // the states for nothing.
    const bool ours = !clips_.empty() && clip >= clips_.data() && clip < clips_.data() + clips_.size();
    std::string name = clip->name;
    if (!ours) AddClip(*clip);
    clipName_ = std::move(name);
}

// The clip's own mode wins, then the component's, and Once applies when both are Default.
WrapMode Animation::EffectiveWrap(const AnimationClip& c) const {
    if (c.wrapMode != WrapMode::Default) return c.wrapMode;
    return wrapMode != WrapMode::Default ? wrapMode : WrapMode::Once;
}

// S must be an element of states_, as its clip index is worked out from its address. Time is left
// alone: a running clip goes on from where it is, while a stopped one starts at 0 because
// StopState rewound it.
void Animation::StartState(AnimationState& s) {
    if (!s.wrapSet_) s.wrap_ = EffectiveWrap(clips_[static_cast<std::size_t>(&s - states_.data())]);
    s.enabled_ = true;
}

void Animation::StopState(AnimationState& s) {
    s.enabled_ = false;
    s.time_ = 0.0;
    s.weight_ = 0.0f;
    s.fadeRate_ = 0.0f;
    s.fadeTarget_ = 0.0f;
}

bool Animation::Play(PlayMode mode) {
    if (clipName_.empty()) return false;
    return Play(clipName_, mode);
}

// Legacy clips all live on one layer, so both play modes stop every other clip.
bool Animation::Play(std::string_view name, PlayMode) {
    const int i = Require(name);
    if (i < 0) return false;
    for (std::size_t k = 0; k < states_.size(); ++k)
        if (static_cast<int>(k) != i) StopState(states_[k]);
    AnimationState& s = states_[static_cast<std::size_t>(i)];
    StartState(s);
    s.weight_ = 1.0f;
    s.fadeRate_ = 0.0f;
    s.fadeTarget_ = 1.0f;
    return true;
}

// Weights move at 1 / fadeLength per second: a fade of 0.25 s gives a rate of 4, so a full 0 to 1
// change takes 0.25 s and one starting at 0.5 takes half that. Zero, negative and NaN lengths
// switch at once through Play.
void Animation::CrossFade(std::string_view name, float fadeLength, PlayMode mode) {
    if (!(fadeLength > 0.0f)) {
        Play(name, mode);
        return;
    }
    const int i = Require(name);
    if (i < 0) return;
    const float rate = 1.0f / fadeLength;
    for (std::size_t k = 0; k < states_.size(); ++k) {
        AnimationState& s = states_[k];
        if (static_cast<int>(k) == i) {
            StartState(s);
            s.fadeTarget_ = 1.0f;
            s.fadeRate_ = rate;
        } else if (s.enabled_) {
            s.fadeTarget_ = 0.0f;
            s.fadeRate_ = rate;
        }
    }
}

// The name is checked now, so a wrong one is reported at the call and not when its turn comes.
void Animation::PlayQueued(std::string_view name, QueueMode queue) {
    if (Require(name) < 0) return;
    if (queue == QueueMode::PlayNow || !isPlaying()) {
        Play(name);
        return;
    }
    queue_.emplace_back(name);
}

void Animation::Stop() {
    for (AnimationState& s : states_) StopState(s);
    queue_.clear();
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = GetState(name)) StopState(*s);
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* s = GetState(name);
    return s && s->enabled_;
}

// A clip that is fading out is still enabled and counts here, so a queued clip waits for the fade
// to end.
bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const AnimationState& s) { return s.enabled_; });
}

void Animation::OnEnable() {
    // Registering again on a later enable would make the system tick this player twice a frame.
    if (!registered_) {
        registered_ = true;
        AnimationSystem::For(world()).Add(*this);
    }
    if (playAutomatically && clip() && !isPlaying()) Play(clipName_);
}

void Animation::Tick() {
    const float dt = world().time().deltaTime;
    if (dt > 0.0f) Advance(dt);
}

void Animation::Evaluate(float seconds) {
    if (seconds > 0.0f) Advance(seconds);
}

void Animation::Advance(double seconds) {
    for (AnimationState& s : states_) {
        if (!s.enabled_) continue;
        // A negative speed counts as 0: the clip holds still and does not run backwards.
        s.time_ += seconds * std::max(0.0f, s.speed);
        if (s.fadeRate_ > 0.0f) {
            const float step = s.fadeRate_ * static_cast<float>(seconds);
            // Snapping to the target within one step keeps the weight from overshooting and
            // swinging around it.
            if (std::fabs(s.fadeTarget_ - s.weight_) <= step) {
                s.weight_ = s.fadeTarget_;
                s.fadeRate_ = 0.0f;
                if (s.fadeTarget_ <= 0.0f) {
                    StopState(s);
                    continue;
                }
            } else {
                s.weight_ += s.fadeTarget_ > s.weight_ ? step : -step;
            }
        }
        if (s.wrap_ == WrapMode::Once && s.time_ >= s.length_) StopState(s);
    }
    // One queued clip starts per advance, before the poses are applied, so its first pose shows in
    // this same frame. The name is copied because Play only views it and the queue entry is erased
    // first.
    if (!queue_.empty() && !isPlaying()) {
        const std::string next = queue_.front();
        queue_.erase(queue_.begin());
        Play(next);
    }
    ApplyPoses();
}

namespace {

// Maps running time into the clip. With a length of 2 s, a time of 5 s gives 1 s under Loop; a
// time of 3 s gives 4 - 3 = 1 s under PingPong, on the way back. Other modes hold at the end.
float PoseTime(const AnimationState& s) {
    const double len = s.length();
    const double t = s.time();
    switch (s.wrapMode()) {
        case WrapMode::Loop: return static_cast<float>(std::fmod(t, len));
        case WrapMode::PingPong: {
            const double m = std::fmod(t, 2.0 * len);
            return static_cast<float>(m <= len ? m : 2.0 * len - m);
        }
        default: return static_cast<float>(std::min(t, len));
    }
}

}  // namespace

void Animation::ApplyPoses() {
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].enabled_ && !clips_[i].curves.empty()) order.push_back(i);
    // With no enabled clip that has curves nothing is written, and the objects keep the pose they
    // have.
    if (order.empty()) return;
    // The heaviest clip is blended in last, so it dominates.
    std::stable_sort(order.begin(), order.end(),
                     [this](std::size_t a, std::size_t b) { return states_[a].weight_ < states_[b].weight_; });
    detail::PoseWriter writer;
    for (std::size_t i : order) {
        const float at = PoseTime(states_[i]);
        for (const PoseCurve& c : clips_[i].curves)
            writer.Add(detail::ResolvePosePath(transform(), c.path), c.property, c.Evaluate(at), states_[i].weight_);
    }
    writer.Write();
}

}  // namespace engine
