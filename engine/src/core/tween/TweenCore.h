#pragma once
// One tween's clock, loops and callbacks, independent of the value it drives. The value comes
// from a subclass (ValueTween<T>, the punch and shake tweens) through four hooks.
//
// Every entry point that runs user code (getter, setter, callbacks) is guarded: an exception is
// logged as "[Tween]: message" and kills the tween, so nothing crosses into the caller.

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Tween.h"

namespace engine::detail {

class TweenCore {
public:
    explicit TweenCore(float duration);
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings, written through TweenHandle.
    void SetDuration(float seconds);
    void SetDelay(float seconds);
    void SetLoops(int loops, LoopType type);
    void SetTarget(const Object& target) { targetToken_ = target.lifeToken(); }
    void SetId(const void* id) { id_ = id; }

    Ease ease = tween::kDefaultEase;
    bool realTime = false;
    TweenKind kind = TweenKind::Ordinary;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill, onPause, onPlay;

    // Queries.
    bool active() const { return active_; }
    bool paused() const { return paused_; }
    bool started() const { return started_; }
    bool IsTarget(const Object& target) const { return targetToken_ && targetToken_ == target.lifeToken(); }
    bool HasId(const void* id) const { return id != nullptr && id_ == id; }
    bool TargetDestroyed() const { return targetToken_ && !targetToken_->alive; }
    double Elapsed() const;
    double duration() const { return duration_; }
    int completedLoops() const { return completedLoops_; }

    // One tween phase: STEP seconds of the tween's own clock (the manager picks scaled or
    // unscaled time and passes 0 on the first phase that sees the tween).
    void Tick(float step);
    // True once the tween has taken part in a tween phase.
    bool seen = false;

    void Kill(bool complete);
    // Killed without any callback: the target is gone, or the world is shutting down.
    void KillSilently() { active_ = false; }
    void Pause();
    void Play();
    void Restart(bool includeDelay);

protected:
    // Reads the start value (the getter). Called once, when the delay is over.
    virtual void ReadStart() = 0;
    // Writes the value for eased fraction E of the current loop (0 and 1 are the loop's ends).
    virtual void Write(float e) = 0;
    // An Incremental loop just ended and the next one begins where it stopped.
    virtual void ShiftLoop() {}
    // Back to the first loop (Restart).
    virtual void ResetLoops() {}

    LoopType loopType() const { return loopType_; }

private:
    template <class F>
    void Guarded(F&& body);
    void Fail(std::string_view message);
    // Runs FN when set; returns whether the tween is still active afterwards.
    bool Fire(const std::function<void()>& fn);
    bool Start();
    // Eased fraction at progress P of loop LOOP (Yoyo plays odd loops backwards).
    float Fraction(double p, int loop) const;
    int EffectiveLoops() const;
    void Advance(double step);
    void JumpToEnd();
    void Finish(int loopsEnded, bool finished);

    double duration_ = 0.0;
    double delay_ = 0.0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    std::shared_ptr<LifeToken> targetToken_;
    const void* id_ = nullptr;

    bool active_ = true;
    bool paused_ = false;
    bool delayDone_ = false;
    bool started_ = false;
    bool completing_ = false;
    double delayElapsed_ = 0.0;
    double pos_ = 0.0;  // seconds into the current loop
    int completedLoops_ = 0;
};

}  // namespace engine::detail
