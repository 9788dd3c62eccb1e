#pragma once
// Base of the scene-object singletons (managers, controllers, the screen registries, the object
// pool). T is the derived class itself and declares its SimpleName (SimpleTypeName.h).
//
// T::Instance() is computed once per T for the life of the process (the lazy instance):
//   1. after the kind has shut down (an instance of T was destroyed, or the application began to
//      quit) it logs "[Singleton] Instance 'X' already destroyed. Returning null." and answers
//      nothing;
//   2. else the first instance of T active in the loaded scenes, as it is (not moved, not made
//      persistent);
//   3. else a new object "X (singleton)" with a T component, kept across scene loads.
// That answer, an empty one included, is kept: once the instance is destroyed, Instance() reads
// as an empty Ref (its alive test fails) and is never looked up again. So objects of a scene
// reached through Instance() must be read for the first time while that scene is loaded.
//
// Destruction and the application quit both mark the kind as shut down. A derived class may
// override OnDestroy without calling this one, so that its own destruction never marks the kind
// (the game manager and the screen manager do that); OnApplicationQuit likewise.
//
// Main thread only. Reading Instance() from inside the creation of the same kind (T's Awake or
// OnEnable during step 3) cannot be answered: it logs an error and yields nothing, without
// caching, and the outer read still completes.

#include <string>

#include "core/util/SimpleTypeName.h"
#include "core/util/SingletonCreation.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace Utilities {

template <class T>
class SingletonBehaviour : public engine::Component {
public:
    static engine::Ref<T> Instance() {
        if (evaluated_) return lazyInstance_;
        if (auto made = SingletonCreation<T>::Run(&CreateSingleton)) {
            lazyInstance_ = *made;
            evaluated_ = true;
        }
        return lazyInstance_;
    }

    // Test support only: forgets the lazy instance and the shut-down mark of T, as a fresh process
    // would have them. Never called by the game.
    static void ResetForTests() {
        lazyInstance_.reset();
        evaluated_ = false;
        shuttingDown_ = false;
        SingletonCreation<T>::ResetForTests();
    }

protected:
    SingletonBehaviour() = default;

    void OnApplicationQuit() override { shuttingDown_ = true; }
    void OnDestroy() override { shuttingDown_ = true; }

private:
    static engine::Ref<T> CreateSingleton() {
        const std::string name(SimpleTypeName<T>());
        if (shuttingDown_) {
            engine::log::Warning("[Singleton] Instance '" + name + "' already destroyed. Returning null.");
            return {};
        }
        engine::World& world = engine::World::Current();
        if (T* existing = world.FindObjectOfType<T>(); existing && existing->IsAlive()) return existing;
        engine::GameObject& go = world.CreateGameObject(name + " (singleton)");
        T& created = go.AddComponent<T>();
        world.DontDestroyOnLoad(go);
        return engine::Ref<T>(created);
    }

    inline static engine::Ref<T> lazyInstance_;
    inline static bool evaluated_ = false;
    // The game's _shuttingDown: set once any instance of T is destroyed or the application
    // begins to quit; never cleared (except by ResetForTests).
    inline static bool shuttingDown_ = false;
};

}  // namespace Utilities
