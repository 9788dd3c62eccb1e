#pragma once
// The world: owns every game object, runs the frame, keeps time, routines and scenes.
//
// One frame (Step), in this order; the order is what game code relies on:
//  1. Clocks: unscaled frame time = driver time capped at maximumDeltaTime, deltaTime = unscaled
//     * timeScale; the manual wall clock advances by the uncapped time; callbacks posted through
//     MainThread are delivered; systems' OnFrameBegin (input).
//  2. Pending Start calls, in creation order (components added by a Start start in this phase).
//  3. Fixed steps while the accumulated game time holds a whole fixedDeltaTime (only with
//     fixedDeltaTime > 0 and timeScale > 0, at most 8 per frame; excess time is dropped, so a slow
//     frame cannot snowball): systems' OnFixedStepBegin, FixedUpdate, WaitForFixedUpdate
//     routines, systems' OnPhysicsStep (simulation and contact events).
//  4. Update.
//  5. Routines waiting a frame, game or real seconds, or a condition, in the order started.
//  6. Systems' OnAfterUpdate (tweens).
//  7. LateUpdate, then systems' OnLateUpdate.
//  8. Systems' OnRender, then WaitForEndOfFrame routines, then systems' OnEndOfFrame.
//  9. Deferred destruction (due Destroy calls), then a requested scene load.
// Per-frame callbacks go to components that have started, are enabled and whose object is
// active in the hierarchy, in creation order. Every callback runs inside an error boundary: an
// exception is logged as "[Type]: message" at error level and only that call is abandoned.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace detail {
class RoutineScheduler;
}

// Source of each frame's real duration.
class FrameDriver {
public:
    virtual ~FrameDriver() = default;
    // Real seconds of the frame about to run (may block to pace frames).
    virtual float NextFrameSeconds() = 0;
    // True when the frame time is the machine's real time (the wall clock is then not advanced).
    virtual bool realtime() const { return false; }
    // Called when the world takes the driver.
    virtual void Attach(World& /*world*/) {}
};

// Fixed frame time, as fast as the machine goes: tests and headless runs are exact and repeatable.
class StepDriver final : public FrameDriver {
public:
    explicit StepDriver(float frameSeconds = 1.0f / 60.0f) : seconds_(frameSeconds) {}
    float NextFrameSeconds() override { return seconds_; }
    float frameSeconds() const { return seconds_; }
    void set_frameSeconds(float s) { seconds_ = s; }

private:
    float seconds_;
};

// The steady clock between frames; sleeps to honour targetFrameRate when it is above 0.
class RealtimeDriver final : public FrameDriver {
public:
    RealtimeDriver();
    float NextFrameSeconds() override;
    bool realtime() const override { return true; }
    void Attach(World& world) override { world_ = &world; }

private:
    World* world_ = nullptr;
    std::int64_t lastNanos_ = -1;
};

// Extension point for modules core does not know (physics, tweens, input, render, UI). Hooks run
// in the order systems were added; the world does not own them.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void OnMakeCurrent(World&) {}
    virtual void OnFrameBegin(World&) {}
    // Before the FixedUpdate calls of each physics step.
    virtual void OnFixedStepBegin(World&) {}
    // After FixedUpdate and the fixed-step routines: simulation, then contact events.
    virtual void OnPhysicsStep(World&, float /*dt*/) {}
    // After the routines of phase 5: tweens.
    virtual void OnAfterUpdate(World&) {}
    virtual void OnLateUpdate(World&) {}
    virtual void OnRender(World&) {}
    virtual void OnEndOfFrame(World&) {}
    // After the OnDestroy calls, before Refs read empty: once per component (also for every
    // component of a destroyed object, Transform included), then once per destroyed object,
    // children before parents.
    virtual void OnObjectDestroyed(World&, GameObject&) {}
    virtual void OnComponentDestroyed(World&, Component&) {}
};

class World {
public:
    // Constructing does not make the world current; MakeCurrent does.
    World();
    // Destroys every object (OnDisable, OnDestroy), stops every routine, then drops owned
    // services; clears Current if it was this world.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Makes this the world of the static facades (Time, GameObject::Create, MainThread delivery),
    // sets its wall clock as the active one and tells systems (input becomes active).
    void MakeCurrent();
    // The current world. With none, logs an error and makes a fallback world current, so callers
    // never crash.
    static World& Current();
    static World* CurrentOrNull();

    // Objects. A new object is active, at the root of the active scene, with only a Transform.
    GameObject& CreateGameObject(std::string name = "GameObject");
    // An object for loaders: no lifecycle callback runs on it, on components added to it or on
    // children parented under it until ActivateTree(root). Reads inactive in the hierarchy.
    GameObject& CreateDormant(std::string name = "GameObject");
    // Ends the dormant state of a tree built under CreateDormant: Awake and OnEnable run for the
    // active objects in it, parents before children, components in order.
    void ActivateTree(GameObject& root);
    void Destroy(Object& object, float delaySeconds = 0.0f);
    void DestroyImmediate(Object& object);
    void DontDestroyOnLoad(GameObject& object);

    // Components of objects active in the hierarchy (or of every object with includeInactive),
    // in creation order. Disabled components count. Cost: every component of the world.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_)
            if (c && Visible(*c, includeInactive))
                if (T* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (c && Visible(*c, includeInactive))
                if (T* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    // Active objects only, creation order.
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    // An active object by name; a path with '/' starts at a root ("/Root/Child" or "Root/Child").
    GameObject* Find(std::string_view nameOrPath) const;
    // Root objects of the active scene and the persistent ones, creation order.
    std::vector<GameObject*> RootObjects() const;
    // Every live object, creation order (inactive ones too).
    std::vector<GameObject*> AllObjects() const;

    // Scenes. The loader builds the named scene's objects; false means it failed (logged).
    using SceneLoader = std::function<bool(World&, std::string_view sceneName)>;
    void SetSceneLoader(SceneLoader loader) { sceneLoader_ = std::move(loader); }
    // Deferred to the end of the current (or next) frame.
    void LoadScene(std::string_view sceneName);
    // Now: destroys every non-persistent object, starts a new scene id, calls the loader, then
    // raises sceneLoaded.
    void LoadSceneNow(std::string_view sceneName);
    const std::string& activeSceneName() const { return activeSceneName_; }
    int activeSceneId() const { return activeSceneId_; }
    Event<const std::string&> sceneLoaded;

    // Frames.
    void SetDriver(std::unique_ptr<FrameDriver> driver);
    FrameDriver& driver() const { return *driver_; }
    // One frame of the driver's next frame time. The world is current during the frame. Calling
    // it from inside a frame is refused with an error line.
    void Step();
    // One frame of UNSCALEDSECONDS real time (the driver is not asked).
    void Step(float unscaledSeconds);
    void RunFrames(int count);
    // Frames until at least SECONDS of real (driver) time passed.
    void RunFor(float seconds);
    bool inFrame() const { return inFrame_; }

    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    // A ManualWallClock by default; it advances by each frame's uncapped real time unless the
    // driver is real-time.
    WallClock& wallClock() const { return *wallClock_; }
    // The default clock, or nullptr when SetWallClock installed another kind.
    ManualWallClock* manualWallClock() const;
    void SetWallClock(std::unique_ptr<WallClock> clock);

    // Ownerless routines for engine services and SDK stand-ins: stopped only by StopRoutine or
    // the world's end.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    std::size_t routineCount() const;

    // Systems are called in the order added; the world does not own them.
    void AddSystem(WorldSystem* system);
    void RemoveSystem(WorldSystem* system);

    // One slot per type, for per-world state of other modules. SetService(nullptr) clears.
    template <class T>
    T* GetService() const {
        return static_cast<T*>(FindService(typeid(T)));
    }
    template <class T>
    void SetService(T* service) {
        PutService(typeid(T), service);
    }
    // The world keeps SERVICE alive until after its objects are destroyed, and fills its slot.
    template <class T>
    T& OwnService(std::unique_ptr<T> service) {
        T& ref = *service;
        SetService<T>(&ref);
        owned_.push_back(std::shared_ptr<void>(std::move(service)));
        return ref;
    }

    // Application notifications: the hooks of every active, enabled component (creation order),
    // then the static events.
    void NotifyApplicationPause(bool paused);
    void NotifyApplicationFocus(bool focused);
    void NotifyApplicationQuit();
    inline static Event<bool> applicationPaused;
    inline static Event<bool> applicationFocused;
    inline static Event<> applicationQuitting;

    // For transforms: a world-wide counter behind Transform::version().
    std::uint64_t NextStamp() { return ++stamp_; }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend struct detail::RoutineTask;
    struct PendingDestroy {
        Object* object;
        std::shared_ptr<detail::LifeToken> token;
        double dueTime;
    };

    static bool Visible(const Component& c, bool includeInactive) {
        return c.IsAlive() && (includeInactive || c.gameObject().activeInHierarchy());
    }
    void* FindService(const std::type_info& type) const;
    void PutService(const std::type_info& type, void* service);

    // Frame phases.
    void BeginFrame(float realSeconds);
    void RunPendingStarts();
    void RunFixedSteps();
    void RunFixedStep();
    void RunUpdate();
    void RunLateUpdate();
    void RunEndOfFrame();
    void RunDestruction();
    template <class F>
    void ForEachTicking(unsigned char skip, F&& f);
    void CompactRegistries();
    void RebuildTickers();
    void LearnHookless(Component& c);

    // Lifecycle machinery.
    void Register(GameObject& go);
    void Register(Component& c);
    void Attach(GameObject& go, std::unique_ptr<Component> c);
    void ReplaceTransform(GameObject& go, std::unique_ptr<Component> c);
    void SyncComponent(Component& c);
    void RefreshHierarchy(GameObject& go);
    void CollectSubtree(GameObject& go, std::vector<GameObject*>& out);
    void DestroyObjectNow(GameObject& go);
    void DestroyChildrenNow(GameObject& go);
    void RunDestroyCallbacks(GameObject& go);
    void DestroyComponentNow(Component& c);
    void KillComponent(Component& c);
    void SetSceneOfSubtree(GameObject& go, int sceneId);
    void Guard(Component& c, void (Component::*hook)());
    void StopRoutinesOf(Component& c);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    // Registry indices, in creation order, of the components that may have a per-frame hook: not
    // passive and not known to leave all three empty. Rebuilt before a phase once stale (a
    // component registered, learnt to be hookless, or the registry was compacted), so a phase
    // walks the few components with hooks rather than the whole registry.
    std::vector<std::uint32_t> tickers_;
    bool tickersStale_ = true;
    // The per-frame hooks each component type is known to leave empty, so a new component of a
    // known type is skipped from its first frame.
    std::unordered_map<std::type_index, unsigned char> hooklessTypes_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<PendingDestroy> pendingDestroys_;
    std::size_t objectHoles_ = 0;
    std::size_t componentHoles_ = 0;

    std::unique_ptr<detail::RoutineScheduler> routines_;
    std::vector<WorldSystem*> systems_;
    std::vector<std::pair<std::type_index, void*>> services_;
    std::vector<std::shared_ptr<void>> owned_;

    TimeState time_;
    double fixedAccumulator_ = 0.0;
    std::unique_ptr<FrameDriver> driver_;
    std::unique_ptr<WallClock> wallClock_;
    ManualWallClock* manualClock_ = nullptr;

    SceneLoader sceneLoader_;
    std::string activeSceneName_;
    std::string pendingScene_;
    bool sceneRequested_ = false;
    int activeSceneId_ = 0;
    int nextSceneId_ = 1;

    std::uint64_t stamp_ = 0;
    bool inFrame_ = false;
};

}  // namespace engine
