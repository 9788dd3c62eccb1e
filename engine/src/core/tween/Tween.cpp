// TweenHandle, the tween constructors and the world-wide operations.

#include "engine/core/Tween.h"

#include "core/tween/TweenManager.h"
#include "core/tween/ValueTween.h"
#include "engine/core/Log.h"

namespace engine {

using detail::TweenCore;
using detail::TweenManager;

namespace detail {
namespace {

// T is deduced from the getter, the setter and the end value together, so the three must agree;
// the MakeTween overloads below guarantee that by taking finished std::function objects.
template <class T>
TweenHandle Register(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    return AddTween(std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end, duration));
}

}  // namespace

// The manager owns the tween and the caller gets only a weak handle. Without a current world the
// core is dropped on return, and the empty handle turns chained setters into no-ops, so callers
// need no check.
TweenHandle AddTween(std::shared_ptr<TweenCore> core) {
    // Passing true creates the manager if the world has none yet; the queries and bulk operations
    // below pass false, because without a manager there are no tweens to act on.
    TweenManager* manager = TweenManager::Current(true);
    if (!manager) {
        log::Error("[Tween]: no current world; the tween is not made");
        return {};
    }
    // The handle must be taken before the core is moved into the manager, since the move leaves
    // the local pointer empty.
    TweenHandle handle{std::weak_ptr<TweenCore>(core)};
    manager->Add(std::move(core));
    return handle;
}

TweenHandle MakeTween(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return Register(std::move(get), std::move(set), end, duration);
}
TweenHandle MakeTween(std::function<int()> get, std::function<void(int)> set, int end, float duration) {
    return Register(std::move(get), std::move(set), end, duration);
}
TweenHandle MakeTween(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end,
                      float duration) {
    return Register(std::move(get), std::move(set), end, duration);
}
TweenHandle MakeTween(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end,
                      float duration) {
    return Register(std::move(get), std::move(set), end, duration);
}
TweenHandle MakeTween(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
    return Register(std::move(get), std::move(set), end, duration);
}
TweenHandle MakeTween(std::function<Quaternion()> get, std::function<void(Quaternion)> set, Quaternion end,
                      float duration) {
    return Register(std::move(get), std::move(set), end, duration);
}

}  // namespace detail

// Handle setters: each works on a live tween and hands back a copy for chaining.

TweenHandle TweenHandle::SetEase(Ease ease) const {
    // The ease is read anew at each write, so changing it while the tween runs makes the value
    // jump to the new curve on its next update.
    if (auto c = Lock()) c->ease = ease;
    return *this;
}
TweenHandle TweenHandle::SetDelay(float seconds) const {
    // A negative delay becomes zero. Once the delay has run out, a new one has no effect until
    // Restart(true) arms it again.
    if (auto c = Lock()) c->SetDelay(seconds);
    return *this;
}
TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const {
    // A negative count loops without end, and 0 is taken as 1.
    if (auto c = Lock()) c->SetLoops(loops, type);
    return *this;
}
TweenHandle TweenHandle::SetUpdate(bool realTime) const {
    // Chooses which of the world's two frame times the manager passes to Tick: unscaled when true,
    // scaled when false.
    if (auto c = Lock()) c->realTime = realTime;
    return *this;
}
TweenHandle TweenHandle::SetTarget(const Object& target) const {
    // Besides making the tween findable by object, the target ties it to that object's life: once
    // the object is destroyed, the tween ends without callbacks. A later call replaces the earlier
    // target.
    if (auto c = Lock()) c->SetTarget(target);
    return *this;
}
TweenHandle TweenHandle::SetId(const void* id) const {
    // The id is compared as an address and not followed, and null matches no tween.
    if (auto c = Lock()) c->SetId(id);
    return *this;
}
TweenHandle TweenHandle::SetKind(TweenKind kind) const {
    if (auto c = Lock()) c->kind = kind;
    return *this;
}

// A setter replaces the callback stored before it; callbacks do not add up.
#define HF_TWEEN_CALLBACK_SETTER(Name, member)                       \
    TweenHandle TweenHandle::Name(std::function<void()> fn) const { \
        if (auto c = Lock()) c->member = std::move(fn);              \
        return *this;                                                \
    }
// OnStart fires once, when the delay ends, so setting it later has no effect; Restart does not
// bring it back.
HF_TWEEN_CALLBACK_SETTER(OnStart, onStart)
HF_TWEEN_CALLBACK_SETTER(OnUpdate, onUpdate)
HF_TWEEN_CALLBACK_SETTER(OnStepComplete, onStepComplete)
HF_TWEEN_CALLBACK_SETTER(OnComplete, onComplete)
HF_TWEEN_CALLBACK_SETTER(OnKill, onKill)
HF_TWEEN_CALLBACK_SETTER(OnPause, onPause)
HF_TWEEN_CALLBACK_SETTER(OnPlay, onPlay)
#undef HF_TWEEN_CALLBACK_SETTER

// Control. The locked pointer keeps the core alive while its callbacks run, even when they drop
// every other reference to it.

void TweenHandle::Kill(bool complete) const {
    // With complete set, the end value is written and the update, step and completion callbacks
    // run before OnKill; otherwise the value stays where it was.
    if (auto c = Lock()) c->Kill(complete);
}
// Completing also ends the tween for good, so a completed one cannot be restarted. An endless
// tween finishes its current loop.
void TweenHandle::Complete() const { Kill(true); }
void TweenHandle::Pause() const {
    if (auto c = Lock()) c->Pause();
}
void TweenHandle::Play() const {
    if (auto c = Lock()) c->Play();
}
void TweenHandle::Restart(bool includeDelay) const {
    // Also resumes a paused tween, firing OnPlay. With includeDelay false, a delay still running
    // carries on from where it was.
    if (auto c = Lock()) c->Restart(includeDelay);
}

bool TweenHandle::IsActive() const {
    auto c = Lock();
    // A successful lock is not enough: a killed core stays in the manager's list until the end of
    // a tween phase, so the active flag must be checked as well.
    return c && c->active();
}
bool TweenHandle::IsPlaying() const {
    auto c = Lock();
    // A tween still waiting out its delay counts as playing.
    return c && c->active() && !c->paused();
}
bool TweenHandle::IsStarted() const {
    auto c = Lock();
    return c && c->active() && c->started();
}
float TweenHandle::Elapsed() const {
    auto c = Lock();
    // Counts finished loops but not the delay: two full loops of 1.5 s plus 0.5 s into the third
    // give 3.5.
    return c && c->active() ? static_cast<float>(c->Elapsed()) : 0.0f;
}
float TweenHandle::Duration() const {
    auto c = Lock();
    // The length of a single loop, without delay or repeats.
    return c && c->active() ? static_cast<float>(c->duration()) : 0.0f;
}
int TweenHandle::CompletedLoops() const {
    auto c = Lock();
    return c && c->active() ? c->completedLoops() : 0;
}
TweenKind TweenHandle::Kind() const {
    auto c = Lock();
    return c && c->active() ? c->kind : TweenKind::Ordinary;
}

bool operator==(const TweenHandle& a, const TweenHandle& b) {
    // Compares ownership, not locked pointers, so handles to two different dead tweens stay
    // unequal, while two empty handles are equal.
    return !a.core_.owner_before(b.core_) && !b.core_.owner_before(a.core_);
}

namespace tween {

int Kill(const Object& target, bool complete) {
    TweenManager* m = TweenManager::Current(false);
    if (!m) return 0;
    return m->ForEachActive([&](const TweenCore& t) { return t.IsTarget(target); },
                            [&](TweenCore& t) {
                                t.Kill(complete);
                                return true;
                            });
}

int KillById(const void* id, bool complete) {
    TweenManager* m = TweenManager::Current(false);
    if (!m || !id) return 0;
    return m->ForEachActive([&](const TweenCore& t) { return t.HasId(id); },
                            [&](TweenCore& t) {
                                t.Kill(complete);
                                return true;
                            });
}

int KillAll(bool complete) {
    TweenManager* m = TweenManager::Current(false);
    if (!m) return 0;
    // Tweens of another kind survive this call; KillEvery takes them too.
    return m->ForEachActive([](const TweenCore& t) { return t.kind == TweenKind::Ordinary; },
                            [&](TweenCore& t) {
                                t.Kill(complete);
                                return true;
                            });
}

int KillEvery(bool complete) {
    TweenManager* m = TweenManager::Current(false);
    if (!m) return 0;
    return m->ForEachActive([](const TweenCore&) { return true; },
                            [&](TweenCore& t) {
                                t.Kill(complete);
                                return true;
                            });
}

bool IsTweening(const Object& target, bool onlyPlaying) {
    TweenManager* m = TweenManager::Current(false);
    return m && m->AnyActive([&](const TweenCore& t) {
               // A destroyed target's tweens may stay active until the next tween phase sweeps
               // them, so they are ruled out here.
               return t.IsTarget(target) && !t.TargetDestroyed() && (!onlyPlaying || !t.paused());
           });
}

bool IsTweeningId(const void* id, bool onlyPlaying) {
    TweenManager* m = TweenManager::Current(false);
    return m && id && m->AnyActive([&](const TweenCore& t) { return t.HasId(id) && (!onlyPlaying || !t.paused()); });
}

int PauseAll() {
    TweenManager* m = TweenManager::Current(false);
    if (!m) return 0;
    return m->ForEachActive([](const TweenCore& t) { return !t.paused(); },
                            [](TweenCore& t) {
                                t.Pause();
                                return true;
                            });
}

int PlayAll() {
    TweenManager* m = TweenManager::Current(false);
    if (!m) return 0;
    // Resumes tweens that were paused one by one as well as those stopped by PauseAll.
    return m->ForEachActive([](const TweenCore& t) { return t.paused(); },
                            [](TweenCore& t) {
                                t.Play();
                                return true;
                            });
}

int ActiveCount() {
    TweenManager* m = TweenManager::Current(false);
    return m ? m->ActiveCount() : 0;
}

}  // namespace tween
}  // namespace engine
