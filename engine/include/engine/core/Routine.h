#pragma once
// Timed routines as C++20 coroutines. A routine is a function returning Routine that co_awaits
// waits; the world resumes it in the frame phase its wait belongs to:
//
//   Routine Blink(Ref<Light> light) {
//       while (light) {
//           light->set_enabled(!light->enabled());
//           co_await WaitForSeconds{0.5f};
//       }
//   }
//   handle = StartCoroutine(Blink(light));
//
// A routine's frame must not keep raw pointers to other objects across a wait: take Refs, they
// read empty when the object went away meanwhile. A lambda's captures live in the lambda object,
// not in the coroutine frame, so a lambda routine started from a temporary must capture nothing
// and take what it needs as parameters (those are copied into the frame).

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

namespace detail {
struct RoutineTask;
}

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // Ends a nested routine by handing control back to the routine that awaited it.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        // Lazy: nothing runs until StartCoroutine (or an awaiting routine) starts it.
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        // The exception ends the whole routine (nested parents included); the scheduler logs it.
        void unhandled_exception() noexcept;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // True when this holds a coroutine that has not been handed to the scheduler yet.
    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it as a nested step: it starts at once and the awaiting routine
    // continues after it has finished (stopping the outer one stops the inner one too).
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

    Handle handle() const noexcept { return handle_; }
    Handle release() noexcept {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Game time: scaled by the time scale, stands still at time scale 0. A wait of 0 (or less)
// resumes at the next frame's routine phase.
struct WaitForSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Real time (the driver's unscaled, uncapped frame time), so it goes on while the game is paused.
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes in the next frame's routine phase (after Update), whatever the time scale.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes after the FixedUpdate of the next physics step (the one in progress when awaited from
// FixedUpdate), before the simulation. Waits as long as no step runs (time scale 0).
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes after rendering of the current frame (of the next one when awaited at that point).
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Tested at once (no wait when it already holds), then in every later frame's routine phase.
// The predicate runs inside the routine's error boundary: a throw ends the routine.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate || predicate(); }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate || !predicate(); }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Names a started routine. Copyable; default-constructed names none. Holding a handle does not
// keep the routine alive.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineTask> task) : task_(std::move(task)) {}
    // True while the routine has neither finished, failed nor been stopped.
    bool running() const;
    explicit operator bool() const { return running(); }
    bool operator==(const RoutineHandle& other) const {
        return !task_.owner_before(other.task_) && !other.task_.owner_before(task_);
    }
    const std::weak_ptr<detail::RoutineTask>& task() const { return task_; }

private:
    std::weak_ptr<detail::RoutineTask> task_;
};

}  // namespace engine
