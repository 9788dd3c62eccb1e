#pragma once
// Static forwarders to the object pool singleton (ObjectPool::Instance()), the way gameplay
// spawns and recycles. The pool belongs in the game scene: without one, the first read creates an
// empty pool on demand (no pre-fill settings, so nothing is pre-filled). Once the pool is gone
// (destroyed, or the kind shut down) the calls throw engine::MissingReferenceError, which the
// engine boundary around the caller logs.

#include "core/util/PoolTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace Utilities {

class ObjectPoolExtensions {
public:
    ObjectPoolExtensions() = delete;

    // At the template's own world position and rotation, no parent.
    static engine::GameObject* Spawn(const PoolTemplate& prefab);
    // No parent.
    static engine::GameObject* Spawn(const PoolTemplate& prefab, const engine::Vector3& position,
                                     const engine::Quaternion& rotation);
    // At the template's own world position and rotation, under PARENT.
    static engine::GameObject* Spawn(const PoolTemplate& prefab, engine::Transform* parent);
    static engine::GameObject* Spawn(const PoolTemplate& prefab, const engine::Vector3& position,
                                     const engine::Quaternion& rotation, engine::Transform* parent);

    static void Recycle(engine::GameObject& gameObject);
};

}  // namespace Utilities
