#pragma once
// The second singleton base, used by the ad manager and the application-state manager. T is the
// derived class itself and declares its SimpleName (SimpleTypeName.h).
//
// Instance(): unless already created, stores the first instance of T active in the loaded scenes,
// or else a T on a new object named X (the simple type name, no suffix) kept across scene loads;
// then it counts as created. The destruction of any instance of T destroys the stored component
// (its component, not its object) when it is still alive, forgets it and clears IsCreated, so the
// next Instance() read finds or creates one again. Main thread only. A read from inside the
// creation itself (T's Awake or OnEnable) logs an error and yields nothing.

#include <string>

#include "core/util/SimpleTypeName.h"
#include "core/util/SingletonCreation.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace Utilities {

template <class T>
class MonoSingleton : public engine::Component {
public:
    static engine::Ref<T> Instance() {
        if (!isCreated_ && !s_Instance) {
            if (auto made = SingletonCreation<T>::Run(&FindOrCreate)) {
                s_Instance = *made;
                isCreated_ = true;
            }
        }
        return s_Instance;
    }

    static bool IsCreated() { return isCreated_; }

    // Test support only: forgets the stored instance and the created flag. Never called by the game.
    static void ResetForTests() {
        s_Instance.reset();
        isCreated_ = false;
        SingletonCreation<T>::ResetForTests();
    }

protected:
    MonoSingleton() = default;

    void OnDestroy() override {
        // The stored component may be another instance than this one (a duplicate being
        // destroyed takes the stored one with it); this one is already on its way out.
        if (T* stored = s_Instance.get(); stored && static_cast<engine::Component*>(stored) != this)
            engine::Destroy(*stored);
        s_Instance.reset();
        isCreated_ = false;
    }

private:
    static engine::Ref<T> FindOrCreate() {
        engine::World& world = engine::World::Current();
        if (T* existing = world.FindObjectOfType<T>()) return engine::Ref<T>(existing);
        engine::GameObject& go = world.CreateGameObject(std::string(SimpleTypeName<T>()));
        world.DontDestroyOnLoad(go);
        return engine::Ref<T>(go.AddComponent<T>());
    }

    inline static engine::Ref<T> s_Instance;
    inline static bool isCreated_ = false;
};

}  // namespace Utilities
