#pragma once
// Registration of the util folder's types with the engine registry: the object pool and its
// pre-fill record. Call once at start-up, before any content is loaded; calling it again changes
// nothing. The generic singleton bases are not registered here: each derived class registers
// itself with its own folder.
//
// Registered names:
//   components  Utilities.ObjectPool (fields _pool, poolList)
//   records     Utilities.ObjectPool.PoolSettings (fields Prefab, Size)

namespace engine {
class Registry;
}

namespace Utilities {

void RegisterUtilTypes(engine::Registry& registry);

}  // namespace Utilities
