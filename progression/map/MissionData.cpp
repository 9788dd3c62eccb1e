/*
 * Registers the mission-box record and its weapon enumeration under fixed string names, tying each
 * name to a C++ enumerator or member.
 */
#include "progression/map/MissionData.h"

#include "engine/data/Registry.h"

namespace Datas {

void MissionData::Reflect(engine::Registry& registry) {
    registry.Enum<MissionDataType>("Datas.MissionDataType", {
        {"SniperMission", MissionDataType::SniperMission},
        {"GrenadeMission", MissionDataType::GrenadeMission},
        {"AssaultMission", MissionDataType::AssaultMission},
    });
    // The names are literals, so renaming a member leaves its registered name as it was.
    registry.Record<MissionData>("Datas.MissionData")
        .Field("missionDataType", &MissionData::missionDataType)
        .Field("levelShowId", &MissionData::levelShowId)
        .Field("missionInfo", &MissionData::missionInfo)
        .Field("state", &MissionData::state)
        .Field("thumbnail", &MissionData::thumbnail);
}

}  // namespace Datas
