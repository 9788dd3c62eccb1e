/*
 * Answers whether a level carries a mission box and which thumbnail it shows, both by a linear
 * scan of the authored records.
 */
#include "progression/map/MissionBoxManager.h"

#include "engine/data/Registry.h"

namespace Managers {

void MissionBoxManager::Reflect(engine::Registry& registry) {
    registry.Component<MissionBoxManager>("Managers.MissionBoxManager")
        .Field("missionDatas", &MissionBoxManager::missionDatas)
        .Method("HasMissionBox", &MissionBoxManager::HasMissionBox);
}

bool MissionBoxManager::HasMissionBox(int level) const {
    for (const Datas::MissionData* data : missionDatas)
        if (data && data->levelShowId == level) return true;
    return false;
}

std::string MissionBoxManager::GetMissionIcon(int levelid) const {
    // A matching record with an empty thumbnail also gives "", so only HasMissionBox tells that
    // from no record.
    for (const Datas::MissionData* data : missionDatas)
        if (data && data->levelShowId == levelid) return data->thumbnail;
    return {};
}

}  // namespace Managers
