/*
 * Fills in the arguments a caller leaves out and passes the call to the pool singleton, which is
 * read again on each call and not kept here. A missing pose comes from the template and a missing
 * parent becomes null.
 */
#include "core/util/ObjectPoolExtensions.h"

#include "core/util/ObjectPool.h"

namespace Utilities {

engine::GameObject* ObjectPoolExtensions::Spawn(const PoolTemplate& prefab) {
    // The pose is read at the time of the call, so a live template that has moved gives its
    // current place.
    return ObjectPool::Instance()->Spawn(prefab, prefab.position(), prefab.rotation(), nullptr);
}

engine::GameObject* ObjectPoolExtensions::Spawn(const PoolTemplate& prefab, const engine::Vector3& position,
                                                const engine::Quaternion& rotation) {
    return ObjectPool::Instance()->Spawn(prefab, position, rotation, nullptr);
}

engine::GameObject* ObjectPoolExtensions::Spawn(const PoolTemplate& prefab, engine::Transform* parent) {
    // The pose stays a world pose: a template at x = 2 under a parent at x = 10 spawns at world x
    // = 2, not 12.
    return ObjectPool::Instance()->Spawn(prefab, prefab.position(), prefab.rotation(), parent);
}

engine::GameObject* ObjectPoolExtensions::Spawn(const PoolTemplate& prefab, const engine::Vector3& position,
                                                const engine::Quaternion& rotation, engine::Transform* parent) {
    return ObjectPool::Instance()->Spawn(prefab, position, rotation, parent);
}

void ObjectPoolExtensions::Recycle(engine::GameObject& gameObject) {
    ObjectPool::Instance()->Recycle(gameObject);
}

}  // namespace Utilities
