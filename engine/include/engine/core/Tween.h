#pragma once
// Tweens: a value driven from where it is to an end value over a duration, along an ease curve.
//
//   tween::To([&] { return bar.value; }, [&](float v) { bar.value = v; }, 100.0f, 11.0f)
//       .SetEase(Ease::Linear)
//       .OnComplete([] { ... });
//
// Every world has its own tween list, made on first use for World::Current() and updated in the
// tween phase of the frame (after Update and the waiting routines, before LateUpdate). Main
// thread only.
//
// Timing. A tween's clock starts in the first tween phase that sees it: that phase advances it
// by 0 (so a tween made during Update first shows its start value in the same frame), every
// later phase by the frame's delta time: the scaled one for game-time tweens (the default; they
// stand still at time scale 0) or the unscaled one for real-time tweens (SetUpdate(true); they
// go on while the game is paused). A tween made inside another tween's callback joins the same
// phase with that zero first step, so chained tweens follow each other without a gap. Ends are
// compared within 10 microseconds, so 60 frames of 1/60 s complete a one-second tween.
//
// Life of a tween: waiting out its delay, then started (the start value is read through the
// getter at that moment and OnStart runs), then playing its loops, then completed (OnComplete)
// and killed (OnKill). Killing removes it for good; every TweenHandle to it then reads as
// inactive and ignores calls. There is no way to keep a completed tween alive.
//
// Callbacks run in this order in the frame that ends a tween: the setter with the end value,
// OnUpdate, OnStepComplete, OnComplete, OnKill. A callback may create, kill or pause tweens,
// this one included; once it is killed no further callback of it runs. An exception escaping a
// getter, setter or callback is caught, logged at error level as "[Tween]: message", and the
// tween is killed (OnKill still runs unless it was the one that threw).
//
// Targets. SetTarget ties a tween to an object: tween::Kill(target) and tween::IsTweening(target)
// find it, and once the object is destroyed the tween is killed silently (no callbacks at all)
// at its next update, before anything touches the object. The helpers in TweenHelpers.h set
// the target and hold the object by Ref, never by raw pointer. A plain id (SetId) serves values
// that are not objects.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/core/Math.h"

namespace engine {

class Object;
class World;

// Shapes of the curve from 0 to 1. In speeds up from rest, Out slows down into the end, InOut
// does both. Back overshoots (by about 10 %), Elastic rings around the end, Bounce bounces.
enum class Ease : std::uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// What a new loop does. Restart jumps back to the start value; Yoyo plays every second loop
// backwards (time reversed, so the ease is mirrored too); Incremental starts each loop where the
// last one ended and goes on by the same change.
enum class LoopType : std::uint8_t { Restart, Yoyo, Incremental };

// What a tween is for, as far as tween::KillAll is concerned (see the header comment).
enum class TweenKind : std::uint8_t {
    // The game's own animations (the default): tween::KillAll kills them.
    Ordinary,
    // A screen's open or close transition, the fade cover, a carousel's slide: spared by KillAll.
    Transition,
    // A number animator's count: spared by KillAll.
    Counter,
};

namespace detail {
class TweenCore;
}

// Weak handle to a tween: copyable, cheap, and safe to use after the tween ended (every call on
// an ended or empty handle does nothing and every query answers as for a killed tween). The
// setters return a copy of the handle so they chain; settings are meant to be made right after
// creation, before the tween's first update, but they take effect whenever they are made.
class TweenHandle {
public:
    TweenHandle() = default;

    // Ease of the curve (default Ease::OutQuad).
    TweenHandle SetEase(Ease ease) const;
    // Seconds to wait before starting (game or real time, as the tween updates). Negative is 0.
    TweenHandle SetDelay(float seconds) const;
    // LOOPS plays: 1 (the default) plays once, -1 (any negative) loops for ever, 0 counts as 1.
    TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart) const;
    // true: real time (unscaled, independent of the time scale); false: game time (default).
    TweenHandle SetUpdate(bool realTime) const;
    // Ties the tween to TARGET (see the header comment). The object is never dereferenced.
    TweenHandle SetTarget(const Object& target) const;
    // A plain id for tween::KillById and tween::IsTweeningId; never dereferenced.
    TweenHandle SetId(const void* id) const;
    // Which world-wide kills reach the tween (default TweenKind::Ordinary).
    TweenHandle SetKind(TweenKind kind) const;

    // Callbacks; each setter replaces the previous one. OnStart: once, when the delay is over
    // and the start value has been read. OnUpdate: after every update that set a value.
    // OnStepComplete: at the end of each loop (the last one included), before OnComplete.
    // OnComplete: when the last loop ends or Kill(true) completes it. OnKill: whenever the tween
    // is killed, also after completing (but not when its target was destroyed or its world
    // ended). OnPause/OnPlay: when Pause/Play change the state.
    TweenHandle OnStart(std::function<void()> fn) const;
    TweenHandle OnUpdate(std::function<void()> fn) const;
    TweenHandle OnStepComplete(std::function<void()> fn) const;
    TweenHandle OnComplete(std::function<void()> fn) const;
    TweenHandle OnKill(std::function<void()> fn) const;
    TweenHandle OnPause(std::function<void()> fn) const;
    TweenHandle OnPlay(std::function<void()> fn) const;

    // Removes the tween at once. With COMPLETE it first jumps to where its last loop ends (for an
    // endless tween: where the current loop ends), starting it first when its delay was still
    // running, and runs OnUpdate, OnStepComplete once for every loop left (they count as ended)
    // and OnComplete. OnKill runs either way. Asked again from inside those callbacks, it is a
    // plain kill.
    void Kill(bool complete = false) const;
    // Kill(true).
    void Complete() const;
    // Stops the clock (delay included); the value stays where it is.
    void Pause() const;
    void Play() const;
    // Back to the first loop's start: the start value is set at once when the tween had started
    // (it is not read again, OnStart does not run again) and the tween plays. INCLUDEDELAY waits
    // the delay again.
    void Restart(bool includeDelay = true) const;

    // Not yet killed (paused counts as active).
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    // The delay is over and the start value was read.
    bool IsStarted() const;
    // Seconds played since the start, over all loops, not counting the delay.
    float Elapsed() const;
    // Seconds of one loop.
    float Duration() const;
    int CompletedLoops() const;
    // The tween's kind (Ordinary for an ended or empty handle).
    TweenKind Kind() const;

    explicit operator bool() const { return IsActive(); }
    // Same tween (two empty handles are equal).
    friend bool operator==(const TweenHandle& a, const TweenHandle& b);
    friend bool operator!=(const TweenHandle& a, const TweenHandle& b) { return !(a == b); }

    // For the engine: wraps a tween core.
    explicit TweenHandle(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

private:
    std::shared_ptr<detail::TweenCore> Lock() const { return core_.lock(); }
    std::weak_ptr<detail::TweenCore> core_;
};

// The value types a tween can drive.
template <class T>
concept TweenValue = std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vector2> ||
                     std::is_same_v<T, Vector3> || std::is_same_v<T, Color> || std::is_same_v<T, Quaternion>;

namespace detail {
// One per value type; defined in the engine. Use tween::To.
TweenHandle MakeTween(std::function<float()> get, std::function<void(float)> set, float end, float duration);
TweenHandle MakeTween(std::function<int()> get, std::function<void(int)> set, int end, float duration);
TweenHandle MakeTween(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end,
                      float duration);
TweenHandle MakeTween(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end,
                      float duration);
TweenHandle MakeTween(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);
TweenHandle MakeTween(std::function<Quaternion()> get, std::function<void(Quaternion)> set, Quaternion end,
                      float duration);
}  // namespace detail

namespace tween {

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased fraction for T (clamped to [0, 1]). Every ease gives exactly 0 at 0 and exactly 1 at 1.
float Evaluate(Ease ease, float t);
// "Linear", "InOutSine", ...
const char* EaseName(Ease ease);
// An ease from its name, ignoring case, '-', '_' and spaces ("OutBack", "out-back", "OUT_BACK");
// nothing for an unknown name.
std::optional<Ease> ParseEase(std::string_view name);

// A tween of a value read by GETTER (when the tween starts) and written by SETTER (every update)
// to END over DURATION seconds (0 or less: it ends at its first update). The value type is the
// type of END: pass 100.0f for a float, 100 for an int. Between the start and the end the value
// is start + (end - start) * eased fraction; the ends themselves are set exactly. An int tween
// interpolates in double precision and rounds to the nearest integer, halves to even (so 0 to 5
// passes 2.5 as 2). A Quaternion tween turns along the shorter arc (spherical interpolation,
// unclamped so Back and Elastic overshoot). Without a current world nothing is made: an error is
// logged and the handle is empty.
template <class Get, class Set, TweenValue T>
TweenHandle To(Get&& getter, Set&& setter, const T& end, float duration) {
    return engine::detail::MakeTween(std::function<T()>(std::forward<Get>(getter)),
                        std::function<void(T)>(std::forward<Set>(setter)), end, duration);
}

// The same with an explicit start value instead of a getter.
template <class Set, TweenValue T>
TweenHandle FromTo(Set&& setter, const T& start, const T& end, float duration) {
    return engine::detail::MakeTween(std::function<T()>([start] { return start; }),
                        std::function<void(T)>(std::forward<Set>(setter)), end, duration);
}

// These act on the tweens of the current world (and do nothing without one).

// Kills every tween tied to TARGET (see TweenHandle::Kill for COMPLETE); returns how many.
int Kill(const Object& target, bool complete = false);
// Kills every tween with the id ID; returns how many.
int KillById(const void* id, bool complete = false);
// Kills every Ordinary tween of the current world that exists when the call starts (tweens
// that their callbacks create meanwhile live on); transitions and counters go on (see
// TweenKind). Returns how many were killed.
int KillAll(bool complete = false);
// The same for tweens of every kind: for tearing a whole world's animation down.
int KillEvery(bool complete = false);
// Some active tween is tied to TARGET (with ONLYPLAYING: some active, unpaused one).
bool IsTweening(const Object& target, bool onlyPlaying = false);
bool IsTweeningId(const void* id, bool onlyPlaying = false);
// Pause or play every tween of the current world; return how many changed state.
int PauseAll();
int PlayAll();
// Active tweens of the current world (0 without a world).
int ActiveCount();

}  // namespace tween
}  // namespace engine
