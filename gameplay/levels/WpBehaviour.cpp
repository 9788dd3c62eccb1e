/*
 * Turns a waypoint path into a playable route. `ManageWaypoint` gathers the templates, the
 * player's mover and the waypoints into members, which `CreateCover` then reads for each waypoint;
 * each cover made is handed to `EventsAdd`, which files its event in the mover under the
 * waypoint's index. That index is the shared key between path, templates and events, so it must
 * mean the same in all three.
 */
#include "gameplay/levels/WpBehaviour.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "engine/kits/WaypointMover.h"
#include "engine/kits/WaypointPath.h"
#include "engine/nav/NavMeshSurface.h"
#include "gameplay/levels/CoverBehaviour.h"
#include "gameplay/levels/LevelBehaviour.h"
#include "gameplay/levels/LevelManager.h"

namespace Behaviours {

void WpBehaviour::Reflect(engine::Registry& registry) {
    registry.Component<WpBehaviour>("Behaviours.WpBehaviour")
        .Field("dummyCoverPrefab", &WpBehaviour::dummyCoverPrefab)
        .Field("CoverPrefabList", &WpBehaviour::CoverPrefabList)
        .Field("coverIniList", &WpBehaviour::coverIniList)
        .Field("coverTempList", &WpBehaviour::coverTempList)
        .Field("wp_event", &WpBehaviour::wp_event)
        .Field("playerEvents", &WpBehaviour::playerEvents)
        .Field("waypointList", &WpBehaviour::waypointList)
        .Method("ManageWaypoint", &WpBehaviour::ManageWaypoint);
}

// Covers first, then the navigation mesh (the covers stand on the ground the enemies walk), and
// the mover takes the path last: taking it starts the flight, whose first arrival must find the
// covers' events in place.
void WpBehaviour::ManageWaypoint() {
    // Appends, while `CreateCover` indexes from the front, so template 0 meets waypoint 0 only if
    // the list was empty before.
    coverTempList.insert(coverTempList.end(), CoverPrefabList.begin(), CoverPrefabList.end());
    engine::GameObject* player = world().FindWithTag("Player");
    wp_event = player ? player->GetComponent<engine::WaypointMover>() : nullptr;
    engine::WaypointPath* path = GetComponent<engine::WaypointPath>();
    // Without a path the list is empty: no cover is made and the mover gets no path, yet the
    // navigation mesh is still rebuilt.
    waypointList = path ? path->waypoints : std::vector<engine::Ref<engine::Transform>>{};

    // An empty waypoint reference is skipped but still uses up its index, so later covers keep
    // their own templates and event slots.
    for (std::size_t i = 0; i < waypointList.size(); ++i)
        if (engine::Transform* waypoint = waypointList[i].get()) CreateCover(*waypoint, static_cast<int>(i));

    if (auto manager = Managers::LevelManager::Instance())
        if (LevelBehaviour* level = manager->CurrentLevel.get())
            if (engine::NavMeshSurface* surface = level->navMeshSurfaces.get()) {
                surface->RemoveData();
                surface->BuildNavMesh();
            }

    if (path && wp_event) wp_event->SetPath(*path);
}

// A design list shorter than the path falls back to the dummy cover (with an error naming the
// waypoint), so a level never loses the arrival events of its later waypoints.
void WpBehaviour::CreateCover(engine::Transform& wPparent, int wp_id) {
    // With 5 waypoints, ids 0 to 3 take a listed template and id 4 takes the dummy. A path of one
    // waypoint gets just the dummy.
    const bool last = wp_id >= static_cast<int>(waypointList.size()) - 1;
    const engine::TemplateRef* chosen = &dummyCoverPrefab;
    if (!last) {
        if (wp_id < static_cast<int>(coverTempList.size()))
            chosen = &coverTempList[static_cast<std::size_t>(wp_id)];
        else
            engine::log::Error("[WayPointController]: no cover template for waypoint " + std::to_string(wp_id) +
                               " of '" + gameObject().name() + "'; using the dummy cover");
    }
    // The waypoint becomes the parent, so the cover's offset and rotation below are relative to
    // it.
    engine::GameObject* instance = engine::Instantiate(*chosen, &wPparent);
    CoverBehaviour* cover = instance ? instance->GetComponent<CoverBehaviour>() : nullptr;
    if (!cover) {
        engine::log::Error("[WayPointController]: cover template '" + chosen->path + "' for waypoint " +
                           std::to_string(wp_id) + " gives no cover");
        // Destroyed so that an object without a cover component does not stay on the path; the
        // waypoint then gets no event from here.
        if (instance) world().Destroy(*instance);
        return;
    }
    instance->transform().set_localPosition(cover->coverOffset);
    instance->transform().set_localRotation(cover->coverRot);
    coverIniList.push_back(cover);
    EventsAdd(*cover, wp_id);
}

void WpBehaviour::EventsAdd(CoverBehaviour& cover, int id) {
    engine::WaypointMover* mover = wp_event.get();
    // Without a mover the covers still stand, but no arrival event is stored. A negative id would
    // turn into a huge index in the casts below.
    if (!mover || id < 0) return;
    // Grows the list by one per call, then further if the id still lies outside. From an empty
    // list, id 0 gives size 1; if waypoint 1 was skipped, id 2 first gives size 2 and the resize
    // makes it 3, leaving slot 1 with a default event.
    mover->events.emplace_back();
    if (static_cast<std::size_t>(id) >= mover->events.size()) mover->events.resize(static_cast<std::size_t>(id) + 1);
    mover->events[static_cast<std::size_t>(id)] = cover.eventCover;
}

}  // namespace Behaviours
