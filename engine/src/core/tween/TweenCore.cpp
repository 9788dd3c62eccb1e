#include "core/tween/TweenCore.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine::detail {
namespace {

// Float frame times summed in double still land a hair short of round totals now and then
// (time scales like 0.3 are not exact); ends within this many seconds count as reached.
constexpr double kEndTolerance = 1e-5;

}  // namespace

TweenCore::TweenCore(float duration) { SetDuration(duration); }

void TweenCore::SetDuration(float seconds) { duration_ = seconds > 0.0f ? seconds : 0.0; }

void TweenCore::SetDelay(float seconds) { delay_ = seconds > 0.0f ? seconds : 0.0; }

void TweenCore::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
}

double TweenCore::Elapsed() const { return completedLoops_ * duration_ + pos_; }

template <class F>
void TweenCore::Guarded(F&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        Fail(e.what());
    } catch (...) {
        Fail("unknown exception");
    }
}

void TweenCore::Fail(std::string_view message) {
    log::Error("[Tween]: " + std::string(message));
    if (!active_) return;  // OnKill itself threw, or the tween was already gone
    active_ = false;
    try {
        if (onKill) onKill();
    } catch (const std::exception& e) {
        log::Error("[Tween]: " + std::string(e.what()));
    } catch (...) {
        log::Error("[Tween]: unknown exception");
    }
}

bool TweenCore::Fire(const std::function<void()>& fn) {
    if (fn) fn();
    return active_;
}

bool TweenCore::Start() {
    started_ = true;
    ReadStart();
    return active_ && Fire(onStart);
}

float TweenCore::Fraction(double p, int loop) const {
    const bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    return tween::Evaluate(ease, static_cast<float>(backwards ? 1.0 - p : p));
}

// A tween without length cannot loop for ever: it plays its loops at once, an endless one once.
int TweenCore::EffectiveLoops() const {
    if (loops_ < 0 && duration_ <= kEndTolerance) return 1;
    return loops_;
}

void TweenCore::Tick(float step) {
    if (!active_ || paused_) return;
    seen = true;
    Guarded([&] { Advance(step); });
}

void TweenCore::Advance(double step) {
    if (!delayDone_) {
        delayElapsed_ += step;
        if (delayElapsed_ + kEndTolerance < delay_) return;
        delayDone_ = true;
        step = std::max(0.0, delayElapsed_ - delay_);
        if (!started_ && !Start()) return;
    }
    const int loops = EffectiveLoops();
    const bool zeroLength = duration_ <= kEndTolerance;
    pos_ = zeroLength ? duration_ : pos_ + step;
    int ended = 0;
    bool finished = false;
    while (pos_ + kEndTolerance >= duration_) {
        ++completedLoops_;
        ++ended;
        if (loops >= 0 && completedLoops_ >= loops) {
            finished = true;
            break;
        }
        pos_ = std::max(0.0, pos_ - duration_);
        if (loopType_ == LoopType::Incremental) ShiftLoop();
    }
    if (finished) {
        pos_ = 0.0;
        Write(Fraction(1.0, completedLoops_ - 1));
    } else {
        Write(Fraction(pos_ / duration_, completedLoops_));
    }
    if (!active_) return;
    Finish(ended, finished);
}

// The callbacks of an update that wrote a value: OnUpdate, one OnStepComplete per loop that
// ended, then on the last loop OnComplete and the kill.
void TweenCore::Finish(int loopsEnded, bool finished) {
    if (!Fire(onUpdate)) return;
    for (int i = 0; i < loopsEnded; ++i)
        if (!Fire(onStepComplete)) return;
    if (!finished) return;
    completing_ = true;
    if (!Fire(onComplete)) return;
    active_ = false;
    Fire(onKill);
}

void TweenCore::JumpToEnd() {
    int loops = EffectiveLoops();
    if (loops < 0) loops = completedLoops_ + 1;  // an endless tween ends its current loop
    if (loopType_ == LoopType::Incremental)
        for (int i = completedLoops_ + 1; i < loops; ++i) ShiftLoop();
    const int ended = std::max(1, loops - completedLoops_);
    completedLoops_ = loops;
    pos_ = 0.0;
    Write(Fraction(1.0, loops - 1));
    if (!active_) return;
    Finish(ended, true);
}

void TweenCore::Kill(bool complete) {
    if (!active_) return;
    if (TargetDestroyed()) {
        KillSilently();
        return;
    }
    Guarded([&] {
        // A second completion asked for from inside the first one's callbacks is a plain kill.
        if (complete && !completing_) {
            completing_ = true;
            delayDone_ = true;
            if (!started_ && !Start()) return;
            JumpToEnd();
            if (!active_) return;
        }
        active_ = false;
        Fire(onKill);
    });
}

void TweenCore::Pause() {
    if (!active_ || paused_) return;
    paused_ = true;
    Guarded([&] { Fire(onPause); });
}

void TweenCore::Play() {
    if (!active_ || !paused_) return;
    paused_ = false;
    Guarded([&] { Fire(onPlay); });
}

void TweenCore::Restart(bool includeDelay) {
    if (!active_ || TargetDestroyed()) return;
    const bool wasPaused = paused_;
    paused_ = false;
    pos_ = 0.0;
    completedLoops_ = 0;
    if (includeDelay) {
        delayElapsed_ = 0.0;
        delayDone_ = false;
    }
    Guarded([&] {
        ResetLoops();
        if (started_) Write(Fraction(0.0, 0));
        if (active_ && wasPaused) Fire(onPlay);
    });
}

}  // namespace engine::detail
