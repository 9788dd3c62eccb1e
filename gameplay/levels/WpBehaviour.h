#pragma once
// Sits on the object that carries the level's waypoint path and builds the covers on it: one
// cover template per waypoint but the last, in waypoint order, and the dummy cover at the last
// waypoint. Each cover's arrival event goes into the player mover's per-waypoint event list at
// its waypoint's index; then the level's navigation mesh is rebuilt and the mover takes the path.
//
// Not made directly: level templates carry the concrete Controller::WayPointController.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/Template.h"
#include "engine/kits/PathTypes.h"

namespace engine {
class Registry;
class WaypointMover;
}  // namespace engine

namespace Behaviours {

class CoverBehaviour;

class WpBehaviour : public engine::Component {
public:
    // "Behaviours.WpBehaviour": every field below and the by-name operations.
    static void Reflect(engine::Registry& registry);

    // Cover template of the last waypoint.
    engine::TemplateRef dummyCoverPrefab;
    // Cover templates, one per waypoint but the last, in waypoint order.
    std::vector<engine::TemplateRef> CoverPrefabList;
    // The cover instances created, in waypoint order.
    std::vector<engine::Ref<CoverBehaviour>> coverIniList;
    // Working copy of CoverPrefabList.
    std::vector<engine::TemplateRef> coverTempList;
    // The player's mover.
    engine::Ref<engine::WaypointMover> wp_event;
    std::vector<engine::PathEvent> playerEvents;
    // The path's waypoint transforms.
    std::vector<engine::Ref<engine::Transform>> waypointList;

    // Cover placement; called by the level root's set-up.
    void ManageWaypoint();
    void CreateCover(engine::Transform& wPparent, int wp_id);
    void EventsAdd(CoverBehaviour& cover, int id);

protected:
    WpBehaviour() = default;
};

}  // namespace Behaviours
