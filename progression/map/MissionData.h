#pragma once
// The mission-box record: a level of the map that carries a mission box, with its weapon kind and
// picture. Design-time content under content/records/Missions/, listed by the mission-box manager.

#include <string>

namespace engine {
class Registry;
}

namespace Datas {

enum class MissionDataType : int {
    SniperMission = 0,
    GrenadeMission = 1,
    AssaultMission = 2,
};

class MissionData {
public:
    virtual ~MissionData() = default;

    // Registers the enumeration "Datas.MissionDataType" and the record "Datas.MissionData".
    static void Reflect(engine::Registry& registry);

    Datas::MissionDataType missionDataType = Datas::MissionDataType::SniperMission;
    // The 1-based level number that carries the box.
    int levelShowId = 0;
    std::string missionInfo;
    bool state = false;
    // The box's picture (sprite asset name).
    std::string thumbnail;
};

}  // namespace Datas
