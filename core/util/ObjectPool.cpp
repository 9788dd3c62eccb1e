/*
 * Hands out scene objects for reuse, keeping one list per template key. An object's own active
 * flag is the only mark of whether it is free, so Recycle needs no lookup: it switches the object
 * off and the next Spawn of that template can find it in the list. Pools are only ever appended to
 * pools_, which keeps the positions stored in index_ valid. A Pool pointer, however, lasts only
 * until the next Register, which may move the storage.
 */
#include "core/util/ObjectPool.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/util/ObjectPoolExtensions.h"
#include "engine/core/Log.h"

namespace Utilities {

void ObjectPool::Awake() {
    for (std::size_t i = 0; i < _pool.size(); ++i) {
        const PoolSettings& entry = _pool[i];
        const PoolTemplate prefab(entry.Prefab);
        if (!prefab.canInstantiate()) {
            engine::log::Error("[ObjectPool]: pre-fill entry " + std::to_string(i) + " names no loadable template ('" +
                               entry.Prefab.path + "'); skipped");
            continue;
        }
        // Checked before making the instances, so a repeated entry leaves no stray objects.
        if (Find(prefab)) {
            // With entries A, B, A, C the loop ends at the second A, so C gets no ready instances;
            // its pool is made by its first Spawn instead.
            engine::log::Error("[ObjectPool]: pre-fill entry " + std::to_string(i) + " repeats " + prefab.Describe() +
                               "; the pre-fill stops here");
            return;
        }
        std::vector<engine::Ref<engine::GameObject>> instances;
        for (int n = 0; n < entry.Size; ++n) {
            engine::GameObject* go = prefab.Instantiate(&transform());
            // A failed instance ends this entry only, and those already made are still registered
            // below.
            if (!go) break;
            go->SetActive(false);
            instances.emplace_back(go);
        }
        Register(prefab, std::move(instances));
    }
}

engine::GameObject* ObjectPool::Spawn(const PoolTemplate& prefab, const engine::Vector3& position,
                                      const engine::Quaternion& rotation, engine::Transform* parent) {
    if (prefab.isNone()) {
        engine::log::Error("[ObjectPool]: Spawn without a template");
        return nullptr;
    }
    Pool* pool = Find(prefab);
    if (!pool) {
        Register(prefab, {});
        // Looked up after Register, because appending may have moved every pool.
        pool = Find(prefab);
    }
    // Has to come before the search, whose test dereferences each reference without checking it.
    std::erase_if(pool->instances, [](const engine::Ref<engine::GameObject>& r) { return !r; });

    // With a list of active, inactive, inactive, this picks the second object; the next spawn
    // picks the third, and the one after that has to instantiate a fourth.
    auto free = std::find_if(pool->instances.begin(), pool->instances.end(),
                             [](const engine::Ref<engine::GameObject>& r) { return !r->activeSelf(); });
    if (free == pool->instances.end()) {
        engine::GameObject* created = prefab.Instantiate(position, rotation, parent);
        // Instantiate runs the new object's Awake, which may spawn from this pool and so grow the
        // list: look the pool up again rather than keep an iterator or pointer across it.
        if (created) Find(prefab)->instances.emplace_back(created);
        return created;
    }
    engine::GameObject& go = **free;
    // The parent comes first and the world pose after it, so the parent's own placement does not
    // shift the result. Activation is last, so the object becomes active already in place.
    go.transform().SetParent(parent, true);
    go.transform().set_position(position);
    go.transform().set_rotation(rotation);
    go.SetActive(true);
    return &go;
}

void ObjectPool::Recycle(engine::GameObject& go) {
    go.SetActive(false);
    go.transform().SetParent(&transform(), true);
}

// The reference is taken by value, so the suspended routine holds its own copy throughout the
// wait.
engine::Routine ObjectPool::Dispose(engine::Ref<engine::GameObject> go, float time) {
    co_await engine::WaitForSeconds{time};
    if (engine::GameObject* target = go.get()) ObjectPoolExtensions::Recycle(*target);
}

void ObjectPool::DeleteDictionary() {
    // Walks by index and reads pools_ afresh on each pass, since a handler run by recycling may
    // register another pool.
    for (std::size_t p = 0; p < pools_.size(); ++p) {
        if (!pools_[p].prefab.activeInHierarchy()) continue;
        // Copied: recycling runs OnDisable handlers, which may spawn and grow the list.
        const std::vector<engine::Ref<engine::GameObject>> instances = pools_[p].instances;
        for (const engine::Ref<engine::GameObject>& r : instances)
            if (engine::GameObject* go = r.get(); go && go->activeSelf()) Recycle(*go);
    }
}

const std::vector<engine::Ref<engine::GameObject>>* ObjectPool::InstancesOf(const PoolTemplate& prefab) const {
    auto it = index_.find(prefab.key());
    return it == index_.end() ? nullptr : &pools_[it->second].instances;
}

bool ObjectPool::Register(const PoolTemplate& prefab, std::vector<engine::Ref<engine::GameObject>> instances) {
    if (index_.contains(prefab.key())) return false;
    // The size before the append is the new pool's position: with two pools at 0 and 1, the third
    // is indexed as 2.
    index_.emplace(prefab.key(), pools_.size());
    pools_.push_back(Pool{prefab, std::move(instances)});
    return true;
}

ObjectPool::Pool* ObjectPool::Find(const PoolTemplate& prefab) {
    auto it = index_.find(prefab.key());
    return it == index_.end() ? nullptr : &pools_[it->second];
}

}  // namespace Utilities
