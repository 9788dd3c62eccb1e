/*
 * Ties coroutine frames to the scheduler's task. Awaiting a wait type stores its target time or
 * condition in the task and calls SetWait with the suspended frame, which the scheduler resumes
 * later. Awaiting another Routine switches straight into the nested frame, and its final awaiter
 * switches back to the parent. The task pointer must be in the promise before a frame reaches a
 * wait.
 */
#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/World.h"
#include "core/routine/RoutineScheduler.h"

namespace engine {

using detail::RoutineTask;
using detail::WaitKind;

// The source gives up its handle, so exactly one Routine destroys a given frame.
Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Kept in the task for Resume to log after the coroutine has suspended.
void Routine::promise_type::unhandled_exception() noexcept {
    if (task) task->error = std::current_exception();
}

// Returning the nested handle starts its body at once, within the same Resume call and without
// costing a frame.
std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    RoutineTask* task = parent.promise().task;
    handle_.promise().task = task;
    handle_.promise().continuation = parent;
    if (task) task->current = handle_;
    return handle_;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& p = finished.promise();
    RoutineTask* task = p.task;
    // A nested routine hands control back to its parent unless an exception ended it; that
    // ends the whole routine, as if the parent had thrown.
    if (p.continuation && task && !task->error) {
        task->current = p.continuation;
        return p.continuation;
    }
    if (task) task->completed = true;
    return std::noop_coroutine();
}

namespace {
const TimeState& TimeOf(Routine::Handle h) { return h.promise().task->scheduler->world().time(); }
}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    RoutineTask* t = h.promise().task;
    // A negative duration counts as zero, which still waits for a later frame.
    t->until = TimeOf(h).timeExact + std::max(0.0f, seconds);
    t->SetWait(WaitKind::GameTime, h);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    RoutineTask* t = h.promise().task;
    t->until = TimeOf(h).realtimeExact + std::max(0.0f, seconds);
    t->SetWait(WaitKind::Realtime, h);
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    h.promise().task->SetWait(WaitKind::NextFrame, h);
}

void WaitForFixedUpdate::await_suspend(Routine::Handle h) const noexcept {
    h.promise().task->SetWait(WaitKind::Fixed, h);
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const noexcept {
    h.promise().task->SetWait(WaitKind::EndOfFrame, h);
}

void WaitUntil::await_suspend(Routine::Handle h) const noexcept {
    RoutineTask* t = h.promise().task;
    t->predicate = predicate;
    t->SetWait(WaitKind::Until, h);
}

void WaitWhile::await_suspend(Routine::Handle h) const noexcept {
    RoutineTask* t = h.promise().task;
    t->predicate = predicate;
    t->SetWait(WaitKind::While, h);
}

bool RoutineHandle::running() const {
    // A task already dropped by the scheduler counts as not running.
    auto t = task_.lock();
    return t && !t->done;
}

}  // namespace engine
