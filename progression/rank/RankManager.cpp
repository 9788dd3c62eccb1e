#include "progression/rank/RankManager.h"

#include <iterator>

#include "engine/data/Registry.h"

namespace Managers {

void RankManager::Reflect(engine::Registry& registry) {
    registry.Component<RankManager>("Managers.RankManager").Field("_rankItems", &RankManager::_rankItems);
}

const Items::RankItem* RankManager::GetRank(int levelIndex) const {
    if (auto exact = _rankItems.find(levelIndex); exact != _rankItems.end()) return exact->second;
    auto nearest = _rankItems.find(GetNearestRankIndex(levelIndex));
    return nearest == _rankItems.end() ? nullptr : nearest->second;
}

int RankManager::GetNearestRankIndex(int levelIndex) const {
    if (_rankItems.empty()) return 0;
    // The table's keys are ascending (a map), so this is the walk that stops at the first key
    // above the level: the largest key at or below it, or the first key.
    auto above = _rankItems.upper_bound(levelIndex);
    if (above == _rankItems.begin()) return above->first;
    return std::prev(above)->first;
}

bool RankManager::TryGetRankProgress(int levelIndex, const Items::RankItem*& previousRank,
                                     const Items::RankItem*& newRank) const {
    previousRank = GetRank(levelIndex - 1);
    newRank = GetRank(levelIndex);
    if (!previousRank || !newRank) return false;
    return previousRank->id != newRank->id;
}

}  // namespace Managers
