// The frame loop. The phase order is the contract game code is written against (see World.h);
// each phase is its own function so the order reads in Step alone.

#include <algorithm>
#include <cmath>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "core/routine/RoutineScheduler.h"
#include "core/world/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/World.h"

namespace engine {

namespace {

constexpr int kMaxFixedStepsPerFrame = 8;
// Tolerance for "the accumulator holds a whole step" and for due times: sums of float frame
// times land a hair below round values.
constexpr double kTimeSlack = 1e-5;

// Makes the stepping world current for the frame, so the static facades see it.
class CurrentScope {
public:
    explicit CurrentScope(World& w) : previous_(World::CurrentOrNull()) {
        if (previous_ != &w) w.MakeCurrent();
        else previous_ = nullptr;
    }
    ~CurrentScope() {
        if (previous_) previous_->MakeCurrent();
    }
    CurrentScope(const CurrentScope&) = delete;
    CurrentScope& operator=(const CurrentScope&) = delete;

private:
    World* previous_;
};

template <class Hook>
void CallSystems(std::vector<WorldSystem*>& systems, Hook&& hook) {
    for (std::size_t i = 0; i < systems.size(); ++i) {
        WorldSystem* s = systems[i];
        if (!s) continue;
        try {
            hook(*s);
        } catch (const std::exception& e) {
            log::Error("[" + detail::Demangle(typeid(*s)) + "]: " + e.what());
        } catch (...) {
            log::Error("[" + detail::Demangle(typeid(*s)) + "]: unknown exception");
        }
    }
}

}  // namespace

void World::Step() { Step(driver_->NextFrameSeconds()); }

void World::Step(float unscaledSeconds) {
    if (inFrame_) {
        log::Error("[World]: Step called from inside a frame; ignored");
        return;
    }
    CurrentScope scope(*this);
    inFrame_ = true;
    BeginFrame(unscaledSeconds);
    RunPendingStarts();
    RunFixedSteps();
    RunUpdate();
    routines_->RunFramePhase();
    CallSystems(systems_, [this](WorldSystem& s) { s.OnAfterUpdate(*this); });
    RunLateUpdate();
    RunEndOfFrame();
    RunDestruction();
    if (sceneRequested_) {
        sceneRequested_ = false;
        LoadSceneNow(std::string(pendingScene_));
    }
    inFrame_ = false;
    graveyard_.clear();
    CompactRegistries();
}

void World::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Step();
}

void World::RunFor(float seconds) {
    const double end = time_.realtimeExact + seconds - kTimeSlack;
    while (time_.realtimeExact < end) {
        const double before = time_.realtimeExact;
        Step();
        if (time_.realtimeExact <= before) {
            log::Error("[World]: RunFor stopped: the frame driver returns no time");
            return;
        }
    }
}

// Phase 1. Real time is the driver's, uncapped; game time is the capped time scaled.
void World::BeginFrame(float realSeconds) {
    if (!(realSeconds >= 0.0f)) realSeconds = 0.0f;
    ++time_.frameCount;
    time_.unscaledDeltaTime = std::min(realSeconds, time_.maximumDeltaTime);
    time_.deltaTime = time_.unscaledDeltaTime * time_.timeScale;
    time_.unscaledTimeExact += time_.unscaledDeltaTime;
    time_.timeExact += time_.deltaTime;
    time_.realtimeExact += realSeconds;
    time_.unscaledTime = static_cast<float>(time_.unscaledTimeExact);
    time_.time = static_cast<float>(time_.timeExact);
    time_.realtimeSinceStartup = static_cast<float>(time_.realtimeExact);
    if (manualClock_ && !driver_->realtime()) manualClock_->AdvanceSeconds(realSeconds);
    MainThread::DeliverPending();
    CallSystems(systems_, [this](WorldSystem& s) { s.OnFrameBegin(*this); });
}

// Phase 2. Components enabled by a Start join the queue and start in this same phase.
void World::RunPendingStarts() {
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i].get();
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || c->destroying_ || !c->awoken_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        Guard(*c, &Component::Start);
    }
    pendingStarts_.clear();
}

// Phase 3. Whole steps only; at most kMaxFixedStepsPerFrame, the rest of a long frame is dropped
// so that a slow frame does not make the next one slower.
void World::RunFixedSteps() {
    fixedAccumulator_ += time_.deltaTime;
    int steps = 0;
    while (time_.fixedDeltaTime > 0.0f && time_.timeScale > 0.0f &&
           fixedAccumulator_ + kTimeSlack >= time_.fixedDeltaTime) {
        if (steps == kMaxFixedStepsPerFrame) {
            fixedAccumulator_ = std::fmod(fixedAccumulator_, static_cast<double>(time_.fixedDeltaTime));
            break;
        }
        fixedAccumulator_ -= time_.fixedDeltaTime;
        ++steps;
        RunFixedStep();
    }
    if (time_.fixedDeltaTime <= 0.0f) fixedAccumulator_ = 0.0;
}

void World::RunFixedStep() {
    const float dt = time_.fixedDeltaTime;
    time_.inFixedTimeStep = true;
    time_.fixedTime += dt;
    time_.fixedUnscaledDeltaTime = dt / time_.timeScale;
    CallSystems(systems_, [this](WorldSystem& s) { s.OnFixedStepBegin(*this); });
    ForEachTicking(Component::kNoFixedUpdate, [this](Component& c) { Guard(c, &Component::FixedUpdate); });
    routines_->RunFixedPhase();
    CallSystems(systems_, [this, dt](WorldSystem& s) { s.OnPhysicsStep(*this, dt); });
    time_.inFixedTimeStep = false;
}

// Per-frame callbacks reach components created before the phase began that have started, are
// enabled and sit on an active object. Holes left by destruction are skipped, and so are
// components whose type has no hook for the phase (SKIP, learnt from the first call).
template <class F>
void World::ForEachTicking(unsigned char skip, F&& f) {
    if (tickersStale_) RebuildTickers();
    // The list is fixed for the phase: components registered during it are not in it, and one
    // destroyed during it reads as a hole. A killed component's memory lives until the frame
    // ends, so it can still be read after its hook.
    for (const std::uint32_t index : tickers_) {
        Component* c = components_[index];
        if (!c || (c->noTick_ & skip) || !c->started_ || !c->enabled_ || !c->gameObject_->activeInHierarchy_)
            continue;
        f(*c);
        if (c->noTick_ & skip) LearnHookless(*c);
    }
}

void World::RebuildTickers() {
    constexpr unsigned char all = Component::kNoFixedUpdate | Component::kNoUpdate | Component::kNoLateUpdate;
    tickers_.clear();
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (const Component* c = components_[i]; c && !c->passive_ && (c->noTick_ & all) != all)
            tickers_.push_back(static_cast<std::uint32_t>(i));
    tickersStale_ = false;
}

void World::LearnHookless(Component& c) {
    constexpr unsigned char all = Component::kNoFixedUpdate | Component::kNoUpdate | Component::kNoLateUpdate;
    hooklessTypes_[std::type_index(typeid(c))] |= c.noTick_;
    if ((c.noTick_ & all) == all) tickersStale_ = true;
}

void World::RunUpdate() {
    ForEachTicking(Component::kNoUpdate, [this](Component& c) { Guard(c, &Component::Update); });
}

void World::RunLateUpdate() {
    ForEachTicking(Component::kNoLateUpdate, [this](Component& c) { Guard(c, &Component::LateUpdate); });
    CallSystems(systems_, [this](WorldSystem& s) { s.OnLateUpdate(*this); });
}

void World::RunEndOfFrame() {
    CallSystems(systems_, [this](WorldSystem& s) { s.OnRender(*this); });
    routines_->RunEndOfFramePhase();
    CallSystems(systems_, [this](WorldSystem& s) { s.OnEndOfFrame(*this); });
}

// Phase 9. Destructions requested by OnDestroy calls of this phase, when due, run in it too.
void World::RunDestruction() {
    for (std::size_t i = 0; i < pendingDestroys_.size(); ++i) {
        PendingDestroy entry = pendingDestroys_[i];
        if (!entry.object || !entry.token->alive) {
            pendingDestroys_[i].object = nullptr;
            continue;
        }
        if (entry.dueTime > time_.timeExact + kTimeSlack) continue;
        pendingDestroys_[i].object = nullptr;
        DestroyImmediate(*entry.object);
    }
    std::erase_if(pendingDestroys_, [](const PendingDestroy& e) { return !e.object || !e.token->alive; });
}

// Holes are squeezed out once they are a noticeable share, so destruction stays O(1) and
// iteration stays dense.
void World::CompactRegistries() {
    if (componentHoles_ > 0 && componentHoles_ * 8 >= components_.size()) {
        std::erase(components_, nullptr);
        for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = static_cast<int>(i);
        componentHoles_ = 0;
        tickersStale_ = true;
    }
    if (objectHoles_ > 0 && objectHoles_ * 8 >= objects_.size()) {
        std::erase(objects_, nullptr);
        for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->registryIndex_ = static_cast<int>(i);
        objectHoles_ = 0;
    }
    if (!inFrame_) std::erase(systems_, nullptr);
}

// Application notifications go to every active, enabled component in creation order; the list
// is read by index, so components added by a hook are notified too.
template <class F>
static void NotifyEnabled(const std::vector<Component*>& components, F&& call) {
    for (std::size_t i = 0; i < components.size(); ++i)
        if (Component* c = components[i]; c && c->IsAlive() && c->isActiveAndEnabled())
            detail::GuardCall(*c, [&] { call(*c); });
}

void World::NotifyApplicationPause(bool paused) {
    NotifyEnabled(components_, [paused](Component& c) { c.OnApplicationPause(paused); });
    applicationPaused.Invoke(paused);
}

void World::NotifyApplicationFocus(bool focused) {
    NotifyEnabled(components_, [focused](Component& c) { c.OnApplicationFocus(focused); });
    applicationFocused.Invoke(focused);
}

void World::NotifyApplicationQuit() {
    NotifyEnabled(components_, [](Component& c) { c.OnApplicationQuit(); });
    applicationQuitting.Invoke();
}

}  // namespace engine
