#pragma once
// The rank table: level index -> rank, each rank holding from its key until the next key. A level
// index below every key takes the first rank.

#include <map>
#include <string_view>

#include "core/util/SingletonBehaviour.h"
#include "progression/rank/RankItem.h"

namespace engine {
class Registry;
}

namespace Managers {

class RankManager : public Utilities::SingletonBehaviour<RankManager> {
public:
    static constexpr std::string_view SimpleName = "RankManager";
    static void Reflect(engine::Registry& registry);

    // Key: the 0-based level index at which the rank begins.
    std::map<int, const Items::RankItem*> _rankItems;

    // The rank stored under exactly LEVELINDEX, otherwise the one of GetNearestRankIndex; nullptr
    // for an empty table.
    const Items::RankItem* GetRank(int levelIndex) const;
    // The largest key at or below LEVELINDEX; the first key when it lies below every key; 0 for an
    // empty table.
    int GetNearestRankIndex(int levelIndex) const;
    // PREVIOUSRANK = the rank of LEVELINDEX - 1, NEWRANK = the rank of LEVELINDEX; true when their
    // ids differ.
    bool TryGetRankProgress(int levelIndex, const Items::RankItem*& previousRank,
                            const Items::RankItem*& newRank) const;
};

}  // namespace Managers
