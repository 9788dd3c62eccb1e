#pragma once
// The levels that carry a mission box: the map marks their pins, the map's current-mission
// picture shows the next one, and the target list lists them all.

#include <string>
#include <string_view>
#include <vector>

#include "core/util/SingletonBehaviour.h"
#include "progression/map/MissionData.h"

namespace engine {
class Registry;
}

namespace Managers {

class MissionBoxManager : public Utilities::SingletonBehaviour<MissionBoxManager> {
public:
    static constexpr std::string_view SimpleName = "MissionBoxManager";
    static void Reflect(engine::Registry& registry);

    // Authored, in the order the target list shows them. Empty entries (a record that failed to
    // load) are skipped by every lookup.
    std::vector<const Datas::MissionData*> missionDatas;

    // Some record's levelShowId equals LEVEL (1-based).
    bool HasMissionBox(int level) const;
    // The thumbnail of the first record, in list order, for LEVELID; "" when there is none.
    std::string GetMissionIcon(int levelid) const;
};

}  // namespace Managers
