/*
 * Sets up and tears down a world, and holds what it owns: objects, routines, systems, services,
 * clock and frame driver. One world at a time is current, and making it so also installs its wall
 * clock, which static callers then read. New objects are registered, stored and given a transform
 * before they are returned. Scene loads are only recorded on request and carried out by Step at
 * the end of a frame, after the destruction phase.
 */
#include "engine/core/World.h"

#include <string>

#include "core/routine/RoutineScheduler.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// The current world is process-wide by design: the static facades (Time, GameObject::Create)
// reach it from anywhere on the main thread.
World*& CurrentSlot() {
    static World* current = nullptr;
    return current;
}

}  // namespace

World::World()
    : routines_(std::make_unique<detail::RoutineScheduler>(*this)), driver_(std::make_unique<StepDriver>()) {
    // manualClock_ is a plain view of the clock wallClock_ owns. It stays set only while that
    // clock is a manual one, and BeginFrame uses it to advance the clock with the driver's time.
    auto clock = std::make_unique<ManualWallClock>();
    manualClock_ = clock.get();
    wallClock_ = std::move(clock);
    driver_->Attach(*this);
}

World::~World() {
    // Objects first (their OnDestroy may still use services and systems), then routines, then
    // the services the world owns. OnDestroy may create objects: a few passes take those too.
    for (int pass = 0; pass < 4; ++pass) {
        bool any = false;
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            GameObject* go = objects_[i].get();
            // Only roots are picked, as DestroyObjectNow takes the children along.
            if (go && go->IsAlive() && !go->transform().parent()) {
                DestroyObjectNow(*go);
                any = true;
            }
        }
        if (!any) break;
    }
    // Routines are stopped while the dead objects are still in memory; the graveyard and the
    // registry are freed only afterwards.
    routines_->StopAll();
    graveyard_.clear();
    objects_.clear();
    routines_.reset();
    while (!owned_.empty()) owned_.pop_back();
    // Another world may have become current meanwhile; its slot and its clock are left alone.
    if (CurrentSlot() == this) {
        CurrentSlot() = nullptr;
        if (&ActiveWallClock() == wallClock_.get()) SetActiveWallClock(nullptr);
    }
}

// The slot and the clock are switched before the systems are told, so OnMakeCurrent already sees
// this world through the static facades.
void World::MakeCurrent() {
    CurrentSlot() = this;
    SetActiveWallClock(wallClock_.get());
    for (std::size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i]) systems_[i]->OnMakeCurrent(*this);
}

World& World::Current() {
    if (World* w = CurrentSlot()) return *w;
    log::Error("[World]: no current world; a fallback world is made current");
    // Created once and never deleted, so it stays usable during static destruction. Later calls
    // without a current world get the same one back.
    static World* fallback = new World();
    fallback->MakeCurrent();
    return *fallback;
}

World* World::CurrentOrNull() { return CurrentSlot(); }

GameObject& World::CreateGameObject(std::string name) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name), GameObject::PassKey{});
    GameObject& go = *owned;
    go.sceneId_ = activeSceneId_;
    // A new object has no parent, so it is active by itself. The flag is set before Attach, which
    // therefore wakes the transform at once.
    go.activeInHierarchy_ = true;
    Register(go);
    objects_.push_back(std::move(owned));
    Attach(go, std::make_unique<Transform>());
    return go;
}

// A dormant object counts as inactive, so components can be attached and set up without any
// callback. ActivateTree later wakes them together.
GameObject& World::CreateDormant(std::string name) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name), GameObject::PassKey{});
    GameObject& go = *owned;
    go.sceneId_ = activeSceneId_;
    go.dormant_ = true;
    Register(go);
    objects_.push_back(std::move(owned));
    Attach(go, std::make_unique<Transform>());
    return go;
}

void World::ActivateTree(GameObject& root) {
    if (!root.dormant_ || !root.IsAlive()) return;
    // Only the root's flag is cleared; a dormant object further down stays inactive, along with
    // what is below it.
    root.dormant_ = false;
    RefreshHierarchy(root);
}

void World::DontDestroyOnLoad(GameObject& object) {
    if (!object.IsAlive()) return;
    if (object.transform().parent()) {
        log::Warning("[World]: DontDestroyOnLoad ignored for '" + object.name() + "': only root objects survive loads");
        return;
    }
    // The whole subtree is marked, not just the root, so the children carry the persistent scene
    // id too.
    SetSceneOfSubtree(object, GameObject::kPersistentScene);
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& go : objects_)
        if (go && go->IsAlive() && go->activeInHierarchy_ && go->tag_ == tag) return go.get();
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& go : objects_)
        if (go && go->IsAlive() && go->activeInHierarchy_ && go->tag_ == tag) out.push_back(go.get());
    return out;
}

// A plain name matches any active object, in creation order. A path starts at a root:
// "UI/Panel/Title" looks for a root "UI" and then "Panel/Title" below it. If that fails or the hit
// is inactive, the next root of the same name is tried.
GameObject* World::Find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') == std::string_view::npos) {
        for (const auto& go : objects_)
            if (go && go->IsAlive() && go->activeInHierarchy_ && go->name_ == nameOrPath) return go.get();
        return nullptr;
    }
    if (nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    const std::size_t slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    for (GameObject* root : RootObjects()) {
        if (root->name_ != first) continue;
        Transform* t = root->transform().Find(rest);
        if (t && t->gameObject().activeInHierarchy_) return &t->gameObject();
    }
    return nullptr;
}

std::vector<GameObject*> World::RootObjects() const {
    std::vector<GameObject*> out;
    for (const auto& go : objects_)
        if (go && go->IsAlive() && !go->transform().parent()) out.push_back(go.get());
    return out;
}

std::vector<GameObject*> World::AllObjects() const {
    std::vector<GameObject*> out;
    for (const auto& go : objects_)
        if (go && go->IsAlive()) out.push_back(go.get());
    return out;
}

// Only the last request of a frame counts; an earlier one is overwritten.
void World::LoadScene(std::string_view sceneName) {
    pendingScene_ = std::string(sceneName);
    sceneRequested_ = true;
}

void World::LoadSceneNow(std::string_view sceneName) {
    // Copied first, since callbacks during the destruction below could change the text behind the
    // view.
    const std::string name(sceneName);
    // The size is read anew each time, so root objects created by an OnDestroy are appended and
    // destroyed by this same loop.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject* go = objects_[i].get();
        if (go && go->IsAlive() && !go->persistent() && !go->transform().parent()) DestroyObjectNow(*go);
    }
    // Changed after the old scene is gone and before the loader runs, so objects the loader
    // creates get the new id.
    activeSceneId_ = nextSceneId_++;
    activeSceneName_ = name;
    if (sceneLoader_) {
        bool ok = false;
        const auto errorsBefore = log::ErrorCount();
        try {
            ok = sceneLoader_(*this, name);
        } catch (const std::exception& e) {
            log::Error("[World]: loading scene '" + name + "' failed: " + e.what());
        }
        if (!ok) {
            // A loader that logged why (naming the file) needs no second line repeating it.
            if (log::ErrorCount() == errorsBefore) log::Error("[World]: scene '" + name + "' could not be loaded");
            // The world stays in the new scene, with whatever the loader made, and sceneLoaded is
            // not fired.
            return;
        }
    }
    sceneLoaded.Invoke(activeSceneName_);
}

ManualWallClock* World::manualWallClock() const { return manualClock_; }

void World::SetWallClock(std::unique_ptr<WallClock> clock) {
    if (!clock) return;
    // Must be asked before the assignment below frees the old clock. The active clock is then
    // redirected at once, so it does not go on pointing at freed memory.
    const bool active = &ActiveWallClock() == wallClock_.get();
    manualClock_ = dynamic_cast<ManualWallClock*>(clock.get());
    wallClock_ = std::move(clock);
    if (active || CurrentSlot() == this) SetActiveWallClock(wallClock_.get());
}

void World::SetDriver(std::unique_ptr<FrameDriver> driver) {
    if (!driver) return;
    driver_ = std::move(driver);
    driver_->Attach(*this);
}

RoutineHandle World::StartRoutine(Routine routine) { return routines_->Start(std::move(routine), nullptr); }

void World::StopRoutine(const RoutineHandle& handle) {
    auto task = handle.task().lock();
    // A handle from another world, or of a routine owned by a component, is ignored here.
    if (task && task->scheduler == routines_.get() && !task->owner) routines_->Stop(*task);
}

std::size_t World::routineCount() const { return routines_->count(); }

void World::AddSystem(WorldSystem* system) {
    if (!system) return;
    for (WorldSystem* s : systems_)
        if (s == system) return;
    // Order of adding is the order of calls in each phase. A system added during a phase is still
    // reached by it, as CallSystems rereads the size.
    systems_.push_back(system);
}

void World::RemoveSystem(WorldSystem* system) {
    for (WorldSystem*& s : systems_)
        if (s == system) s = nullptr;
    if (!inFrame_) std::erase(systems_, nullptr);
}

void* World::FindService(const std::type_info& type) const {
    const std::type_index key(type);
    for (const auto& [k, v] : services_)
        if (k == key) return v;
    return nullptr;
}

void World::PutService(const std::type_info& type, void* service) {
    const std::type_index key(type);
    for (auto& [k, v] : services_)
        if (k == key) {
            // A second service of the same type replaces the first in the lookup; the table holds
            // bare pointers and frees nothing.
            v = service;
            return;
        }
    services_.emplace_back(key, service);
}

}  // namespace engine
