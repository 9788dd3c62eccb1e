#include "core/util/UtilTypes.h"

#include "core/util/ObjectPool.h"
#include "engine/data/Registry.h"

namespace Utilities {

void RegisterUtilTypes(engine::Registry& registry) {
    // The record first: the pool's _pool field holds it.
    registry.Record<ObjectPool::PoolSettings>("Utilities.ObjectPool.PoolSettings")
        .Field("Prefab", &ObjectPool::PoolSettings::Prefab)
        .Field("Size", &ObjectPool::PoolSettings::Size);
    registry.Component<ObjectPool>("Utilities.ObjectPool")
        .Field("_pool", &ObjectPool::_pool)
        .Field("poolList", &ObjectPool::poolList);
}

}  // namespace Utilities
