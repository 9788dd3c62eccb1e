/*
 * Keeps the started routines in a list and resumes each when the phase matching its wait comes
 * round. Start runs a routine to its first wait, SetWait records what it waits for, and the phase
 * runners pass ready tasks to Resume, which ends in Finish on completion, error or a requested
 * stop. Finished tasks stay in the list until Compact removes them, which happens only while no
 * phase or routine is executing.
 */
#include "core/routine/RoutineScheduler.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine::detail {

namespace {

// Sums of float frame times drift below round values (50 x 0.02f < 1.0); a wait must not cost an
// extra frame for that.
constexpr double kTimeSlack = 1e-5;

std::size_t Slot(WaitKind k) { return static_cast<std::size_t>(k); }

bool IsFrameWait(WaitKind k) {
    return k == WaitKind::NextFrame || k == WaitKind::GameTime || k == WaitKind::Realtime ||
           k == WaitKind::Until || k == WaitKind::While;
}

}  // namespace

// The start mark comes from the clock of the wait's own phase, because the phase checks compare
// setAt with that same counter.
void RoutineTask::SetWait(WaitKind kind, std::coroutine_handle<> at) {
    current = at;
    wait = kind;
    if (kind == WaitKind::Fixed) setAt = scheduler->fixedPhase();
    else if (kind == WaitKind::EndOfFrame) setAt = scheduler->endPhase();
    else setAt = scheduler->world().time().frameCount;
    ++scheduler->waiting_[Slot(kind)];
}

// Stopping here, before the members go away, lets destructors of routine locals still use the
// scheduler.
RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    if (!routine.valid()) return {};
    auto task = std::make_shared<RoutineTask>();
    task->scheduler = this;
    task->owner = owner;
    task->current = routine.handle();
    // Must precede Resume, since the first wait inside the body finds the task through its
    // promise.
    routine.handle().promise().task = task.get();
    task->root = std::move(routine);
    if (owner) ++owner->routineCount_;
    tasks_.push_back(task);
    Resume(*task);
    // Cleans up when over 16 tasks, and more than half the list, are finished: 17 of 33 qualifies,
    // 17 of 34 does not. The local pointer keeps this task valid for the handle even if it is
    // dropped here.
    if (depth_ == 0 && finished_ > 16 && finished_ * 2 > tasks_.size()) Compact();
    return RoutineHandle(task);
}

void RoutineScheduler::Stop(RoutineTask& task) {
    if (task.done) return;
    if (!task.running) {
        Finish(task);
        return;
    }
    // A routine cannot be destroyed while its code is on the stack: it ends at its next wait.
    // It no longer counts as its owner's, so the owner may go away meanwhile.
    task.stopRequested = true;
    if (task.owner) {
        --task.owner->routineCount_;
        task.owner = nullptr;
    }
}

void RoutineScheduler::StopOwnedBy(Component& owner) {
    if (owner.routineCount_ == 0) return;
    // The size is read on each pass because destructors run by Stop may start routines. The loop
    // ends early once the owner has none left.
    for (std::size_t i = 0; i < tasks_.size() && owner.routineCount_ > 0; ++i) {
        RoutineTask& t = *tasks_[i];
        if (t.owner == &owner && !t.done) Stop(t);
    }
}

void RoutineScheduler::StopAll() {
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask& t = *tasks_[i];
        if (!t.done) Stop(t);
    }
}

// The raised depth holds off Compact, so indexes stay valid while routines start or stop others.
// Appending may move the list's storage, but the tasks are separate heap objects, so references to
// them hold.
template <class Ready>
void RoutineScheduler::RunPhase(Ready&& ready) {
    ++depth_;
    // Routines started during the phase wait at least until the next one.
    const std::size_t n = tasks_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineTask& t = *tasks_[i];
        if (t.done || t.running || !ready(t)) continue;
        Resume(t);
    }
    --depth_;
    if (depth_ == 0 && finished_ > 0) Compact();
}

void RoutineScheduler::RunFramePhase() {
    std::size_t waiters = 0;
    for (WaitKind k : {WaitKind::NextFrame, WaitKind::GameTime, WaitKind::Realtime, WaitKind::Until, WaitKind::While})
        waiters += waiting_[Slot(k)];
    if (waiters == 0) return;
    RunPhase([this](RoutineTask& t) { return FrameWaitOver(t); });
}

void RoutineScheduler::RunFixedPhase() {
    // Advances even without waiters. A wait begun between phases 4 and 5 has setAt 4 and ends in
    // phase 5; one begun during phase 5 has setAt 5 and must wait for phase 6.
    ++fixedPhase_;
    if (waiting_[Slot(WaitKind::Fixed)] == 0) return;
    RunPhase([this](RoutineTask& t) { return t.wait == WaitKind::Fixed && t.setAt < fixedPhase_; });
}

void RoutineScheduler::RunEndOfFramePhase() {
    ++endPhase_;
    if (waiting_[Slot(WaitKind::EndOfFrame)] == 0) return;
    RunPhase([this](RoutineTask& t) { return t.wait == WaitKind::EndOfFrame && t.setAt < endPhase_; });
}

bool RoutineScheduler::FrameWaitOver(RoutineTask& t) {
    const TimeState& time = world_.time();
    if (!IsFrameWait(t.wait) || t.setAt >= time.frameCount) return false;
    switch (t.wait) {
        case WaitKind::NextFrame: return true;
        // With a target of 1.0, an accumulated time of 0.999995 already ends the wait.
        case WaitKind::GameTime: return time.timeExact + kTimeSlack >= t.until;
        case WaitKind::Realtime: return time.realtimeExact + kTimeSlack >= t.until;
        default: break;
    }
    // Conditions run game code: inside the routine's error boundary.
    try {
        // An empty condition counts as false, so it keeps Until waiting and ends While.
        const bool holds = t.predicate && t.predicate();
        return t.wait == WaitKind::Until ? holds : !holds;
    } catch (const std::exception& e) {
        LogError(t, e.what());
    } catch (...) {
        LogError(t, "unknown exception");
    }
    // A throwing condition ends the routine; returning false then keeps RunPhase from resuming its
    // destroyed frame.
    Finish(t);
    return false;
}

void RoutineScheduler::Resume(RoutineTask& t) {
    // Leaves the old wait's count before running, as the next SetWait adds the task to a count
    // again.
    if (t.wait != WaitKind::Running) {
        --waiting_[Slot(t.wait)];
        t.wait = WaitKind::Running;
    }
    t.predicate = nullptr;
    t.running = true;
    ++depth_;
    t.current.resume();
    --depth_;
    t.running = false;
    if (t.error) {
        try {
            std::rethrow_exception(t.error);
        } catch (const std::exception& e) {
            LogError(t, e.what());
        } catch (...) {
            LogError(t, "unknown exception");
        }
        // After a requested stop the body has suspended at a new wait that SetWait already
        // counted; Finish takes that count back.
        Finish(t);
    } else if (t.completed || t.stopRequested) {
        Finish(t);
    }
}

void RoutineScheduler::Finish(RoutineTask& t) {
    if (t.done) return;
    // Set before anything is destroyed, so a nested Stop or Finish on this task returns at once
    // and the counts drop only once.
    t.done = true;
    ++finished_;
    if (t.wait != WaitKind::Running) --waiting_[Slot(t.wait)];
    t.wait = WaitKind::Running;
    t.predicate = nullptr;
    if (t.owner) {
        --t.owner->routineCount_;
        t.owner = nullptr;
    }
    // Destroying the frames runs the destructors of the routine's locals (nested routines too);
    // they may call back into the scheduler, which is fine: this task is already done.
    Routine frames = std::move(t.root);
}

void RoutineScheduler::LogError(RoutineTask& t, const char* message) {
    // A task stopped while running has lost its owner, so its errors appear under the generic
    // name.
    const std::string type = (t.owner && t.owner->IsAlive()) ? t.owner->TypeName() : "Routine";
    log::Error("[" + type + "]: " + message);
}

void RoutineScheduler::Compact() {
    std::erase_if(tasks_, [](const std::shared_ptr<RoutineTask>& t) { return t->done; });
    finished_ = 0;
}

std::size_t RoutineScheduler::count() const {
    std::size_t n = 0;
    for (const auto& t : tasks_)
        if (!t->done) ++n;
    return n;
}

}  // namespace engine::detail
