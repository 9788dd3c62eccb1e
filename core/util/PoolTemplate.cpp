/*
 * Gives content templates and live template objects one interface. Each query tries the asset
 * first, then the live object, then a fallback; the constructors set at most one of the two. A
 * live template destroyed since it was wrapped also reaches the fallback, yet keeps its liveId_
 * and so its pool key.
 */
#include "core/util/PoolTemplate.h"

#include "engine/core/Log.h"
#include "engine/data/Instantiate.h"

namespace Utilities {

engine::GameObject* PoolTemplate::Instantiate(const engine::Vector3& position, const engine::Quaternion& rotation,
                                              engine::Transform* parent) const {
    if (asset_) return engine::Instantiate(*asset_, position, rotation, parent);
    if (const engine::GameObject* live = live_.get()) return engine::Instantiate(*live, position, rotation, parent);
    engine::log::Error("[ObjectPool]: cannot instantiate " + Describe());
    return nullptr;
}

// Serves the pre-fill, where the pose hardly matters because Spawn sets a world pose on reuse.
engine::GameObject* PoolTemplate::Instantiate(engine::Transform* parent) const {
    if (asset_) return engine::Instantiate(*asset_, parent);
    if (const engine::GameObject* live = live_.get()) return engine::Instantiate(*live, parent);
    engine::log::Error("[ObjectPool]: cannot instantiate " + Describe());
    return nullptr;
}

engine::Vector3 PoolTemplate::position() const {
    if (asset_) return asset_->position();
    if (const engine::GameObject* live = live_.get()) return live->transform().position();
    // Also the answer for a destroyed live template, whose free instances can still be reused.
    return engine::Vector3::zero;
}

engine::Quaternion PoolTemplate::rotation() const {
    if (asset_) return asset_->rotation();
    if (const engine::GameObject* live = live_.get()) return live->transform().rotation();
    return engine::Quaternion::identity;
}

bool PoolTemplate::activeInHierarchy() const {
    const engine::GameObject* live = live_.get();
    // False for a content template, so DeleteDictionary passes over its pool.
    return live && live->activeInHierarchy();
}

std::string PoolTemplate::Describe() const {
    if (asset_) return "template '" + asset_->path() + "'";
    if (const engine::GameObject* live = live_.get()) return "template object '" + live->name() + "'";
    if (liveId_ != 0) return "a destroyed template object";
    return "no template";
}

}  // namespace Utilities
