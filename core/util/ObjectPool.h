#pragma once
// Pools of scene objects per template, for bullets, shells, hit effects, explosions, smoke and
// debris. A spawn reuses a free (inactive) instance or instantiates a new one; a recycle
// deactivates the instance and puts it back under the pool. There is no size limit and the pool
// never destroys an instance: a template's list grows whenever a spawn finds nothing free.
//
// The pool is a singleton placed in the game scene with its pre-fill settings (_pool); gameplay
// reaches it through ObjectPoolExtensions. Templates are content templates or live objects used
// as templates (PoolTemplate.h). Main thread only.

#include <cstddef>
#include <map>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/util/PoolTemplate.h"
#include "core/util/SingletonBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/data/Template.h"

namespace Utilities {

class ObjectPool : public SingletonBehaviour<ObjectPool> {
public:
    static constexpr std::string_view SimpleName = "ObjectPool";

    // One pre-fill entry, authored in the scene.
    struct PoolSettings {
        engine::TemplateRef Prefab;
        // Instances made at start; 0 or less makes none (the template is still registered).
        int Size = 0;
    };

    // Pre-fill settings in design-time order. Each template at most once: a repeated template
    // fails the registration of its second entry and ends the pre-fill there.
    std::vector<PoolSettings> _pool;
    // Serialized with the pool but not used.
    std::vector<engine::Ref<engine::GameObject>> poolList;

    // A free instance of PREFAB (the first inactive one in list order), moved under PARENT
    // keeping its world placement, then placed at POSITION and ROTATION (world) and activated;
    // or, when none is free, a new instance at POSITION and ROTATION under PARENT, added to the
    // template's list (in the template's own active state). Destroyed instances are dropped from
    // the list first. A template never seen before is pooled from then on. Returns nullptr (after
    // an error log) only when a new instance is needed and the template cannot make one.
    engine::GameObject* Spawn(const PoolTemplate& prefab, const engine::Vector3& position,
                              const engine::Quaternion& rotation, engine::Transform* parent);

    // Spawns the object of COMPONENT (a component on a live template object) and returns the
    // instance's counterpart of type T.
    template <class T>
        requires std::is_base_of_v<engine::Component, T>
    T* Spawn(const T& component, const engine::Vector3& position, const engine::Quaternion& rotation,
             engine::Transform* parent) {
        engine::GameObject* go = Spawn(PoolTemplate(component.gameObject()), position, rotation, parent);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // The same for a content template: the spawned object's first T.
    template <class T>
        requires std::is_base_of_v<engine::Component, T>
    T* Spawn(const PoolTemplate& prefab, const engine::Vector3& position, const engine::Quaternion& rotation,
             engine::Transform* parent) {
        engine::GameObject* go = Spawn(prefab, position, rotation, parent);
        return go ? go->GetComponent<T>() : nullptr;
    }

    // Deactivates GO and moves it under the pool, keeping its world placement. An object the pool
    // did not make is treated the same but belongs to no list and is never handed out.
    void Recycle(engine::GameObject& go);
    template <class T>
        requires std::is_base_of_v<engine::Component, T>
    void Recycle(T& component) {
        Recycle(component.gameObject());
    }

    // A routine for the caller to start on one of its own components: waits TIME seconds of game
    // time (stretched by slow motion, standing still at time scale 0), then recycles GO through
    // the pool singleton. An object destroyed meanwhile is left alone.
    engine::Routine Dispose(engine::Ref<engine::GameObject> go, float time);

    // Recycles every active instance of every pool whose template object is active in the
    // hierarchy (content templates never are).
    void DeleteDictionary();

    // The live instances of PREFAB's pool, in list order (as of the last spawn's pruning); nullptr
    // when the template has no pool.
    const std::vector<engine::Ref<engine::GameObject>>* InstancesOf(const PoolTemplate& prefab) const;
    std::size_t poolCount() const { return pools_.size(); }

protected:
    // The pre-fill: for each entry of _pool in order, Size instances as children of the pool
    // object, each deactivated, registered under the template.
    void Awake() override;

private:
    struct Pool {
        PoolTemplate prefab;
        std::vector<engine::Ref<engine::GameObject>> instances;
    };

    // Adds an empty pool for PREFAB; false when the template already has one.
    bool Register(const PoolTemplate& prefab, std::vector<engine::Ref<engine::GameObject>> instances);
    Pool* Find(const PoolTemplate& prefab);

    // The game's _poolDictionary: pools in registration order, with an index by template.
    std::vector<Pool> pools_;
    std::map<PoolTemplate::Key, std::size_t> index_;
};

}  // namespace Utilities
