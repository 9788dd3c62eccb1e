#pragma once
// The world's routine scheduler: one task per started routine, resumed in the frame phase its
// current wait belongs to, in start order.

#include <array>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {
class Component;
class World;
}  // namespace engine

namespace engine::detail {

class RoutineScheduler;

enum class WaitKind : std::uint8_t { Running, NextFrame, GameTime, Realtime, Until, While, Fixed, EndOfFrame, Count };

struct RoutineTask {
    RoutineScheduler* scheduler = nullptr;
    // Null for world routines.
    Component* owner = nullptr;
    // Owns the outermost coroutine frame; nested frames are owned by their awaiting frames.
    Routine root;
    // The innermost frame, the one to resume.
    std::coroutine_handle<> current;
    WaitKind wait = WaitKind::Running;
    // Frame count or phase number when the wait began: a wait never ends in the phase it began.
    std::int64_t setAt = 0;
    // Target game or real time (exact sums) for timed waits.
    double until = 0.0;
    std::function<bool()> predicate;
    std::exception_ptr error;
    // The outermost frame ran to its end (or an exception ended it).
    bool completed = false;
    // Finished: frames destroyed, no longer scheduled.
    bool done = false;
    bool running = false;
    bool stopRequested = false;

    void SetWait(WaitKind kind, std::coroutine_handle<> at);
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(World& world) : world_(world) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine to its first wait; OWNER may be null.
    RoutineHandle Start(Routine routine, Component* owner);
    // A running task ends at its next wait; a suspended one ends now.
    void Stop(RoutineTask& task);
    void StopOwnedBy(Component& owner);
    void StopAll();

    // Phase 5: frame, timed and condition waits.
    void RunFramePhase();
    // After FixedUpdate of each physics step.
    void RunFixedPhase();
    // After rendering.
    void RunEndOfFramePhase();

    std::size_t count() const;
    World& world() const { return world_; }
    std::int64_t fixedPhase() const { return fixedPhase_; }
    std::int64_t endPhase() const { return endPhase_; }

private:
    friend struct RoutineTask;

    template <class Ready>
    void RunPhase(Ready&& ready);
    bool FrameWaitOver(RoutineTask& task);
    void Resume(RoutineTask& task);
    void Finish(RoutineTask& task);
    void LogError(RoutineTask& task, const char* message);
    void Compact();

    World& world_;
    std::vector<std::shared_ptr<RoutineTask>> tasks_;
    // Tasks per wait kind, so phases with no waiters cost nothing.
    std::array<std::size_t, static_cast<std::size_t>(WaitKind::Count)> waiting_{};
    std::int64_t fixedPhase_ = 0;
    std::int64_t endPhase_ = 0;
    std::size_t finished_ = 0;
    int depth_ = 0;
};

}  // namespace engine::detail
