/*
 * Keeps a cache of scene objects per tag and rebuilds only the entries in demand. FindTargetTag
 * registers a tag or marks its collector active; Update refills the active collectors and takes
 * the mark off, so a tag must be asked for again to stay fresh. IsPlayerAround reads the cache
 * without marking it, so it relies on FindTargetTag being called with PlayerTag.
 */
#include "gameplay/enemies/AIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Registry.h"

void AIManager::Reflect(engine::Registry& registry) {
    registry.Component<AIManager>("AIManager")
        .Field("UpdateInterval", &AIManager::UpdateInterval)
        .Field("PlayerTag", &AIManager::PlayerTag);
}

void AIManager::Awake() { TargetFinder = this; }

void AIManager::Start() { TargetList.clear(); }

namespace {

std::vector<engine::Ref<engine::GameObject>> Collect(engine::World& world, const std::string& tag) {
    std::vector<engine::Ref<engine::GameObject>> found;
    for (engine::GameObject* go : world.FindGameObjectsWithTag(tag)) found.emplace_back(go);
    return found;
}

}  // namespace

TargetCollector* AIManager::FindTargetTag(const std::string& tag) {
    auto it = TargetList.find(tag);
    if (it != TargetList.end()) {
        it->second.IsActive = true;
        // The pointer aims into the map: inserting other tags leaves it valid, but Start and Clear
        // end its life.
        return &it->second;
    }
    // The first request registers the tag and answers nothing yet.
    TargetList[tag].Targets = Collect(world(), tag);
    return nullptr;
}

void AIManager::Update() {
    // With an interval of 0.1 and the last refresh at 5.00, a frame at 5.08 returns and one at
    // 5.12 refreshes and becomes the new base.
    if (engine::Time::time() - timeTmp <= UpdateInterval) return;
    TargetTypeCount = 0;
    for (auto& [tag, collector] : TargetList) {
        if (!collector.IsActive) continue;
        collector.Targets = Collect(world(), tag);
        collector.IsActive = false;
        ++TargetTypeCount;
    }
    timeTmp = engine::Time::time();
}

bool AIManager::IsPlayerAround(const engine::Vector3& position, float distance) {
    auto it = TargetList.find(PlayerTag);
    if (it == TargetList.end()) return false;
    for (const auto& target : it->second.Targets) {
        // A cached object can be gone since the last refresh, so each reference is tested first.
        if (target && engine::Vector3::Distance(target->transform().position(), position) <= distance) return true;
    }
    return false;
}

void AIManager::Clear() {
    for (auto& [tag, collector] : TargetList) collector.Targets.clear();
    TargetList.clear();
}
