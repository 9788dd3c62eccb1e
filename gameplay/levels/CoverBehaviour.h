#pragma once
// A stop on the helicopter's path: selects the weapon mode the player uses there. A cover is an
// instance of a cover template, created under its waypoint by the waypoint behaviour. Its arrival
// event eventCover sits in the player mover's per-waypoint event list and is bound at design time
// to CoverInitiate, which hands the cover's values to the player and, 0.1 s later (game time),
// raises currentCoverEvent for the level root.
//
// Not made directly: the cover templates carry the concrete Controller::Cover.

#include <string>

#include "core/data/WeaponType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/kits/PathTypes.h"

namespace engine {
class Collider;
class Registry;
}  // namespace engine

namespace Controller {
class PlayerController;
}

namespace Behaviours {

class CoverBehaviour : public engine::Component {
public:
    // "Behaviours.CoverBehaviour": every field below and the by-name operations.
    static void Reflect(engine::Registry& registry);

    // Raised 0.1 s after the helicopter has arrived, with the cover's weapon mode.
    engine::Event<WeaponType> currentCoverEvent;
    WeaponType weaponType = WeaponType::Default;
    engine::Ref<engine::Transform> createPos;
    engine::Vector3 camPos{};
    // Local placement of the cover under its waypoint.
    engine::Vector3 coverOffset{};
    engine::Quaternion coverRot = engine::Quaternion::identity;
    // Helicopter animation states on arrival and when leaving.
    std::string stopAnim;
    std::string runAnim;
    std::string pauseAnim;
    float currentSpeed = 0.0f;
    // How long the mover pauses on arrival, and when leaving.
    float pauseTime = 0.0f;
    bool isControl = false;
    float smoothTime = 0.0f;
    // Offset of the first-person rig at this cover.
    engine::Vector3 fpsCamAlignPos{};
    // The arrival event, bound at design time to CoverInitiate.
    engine::PathEvent eventCover;
    // The player, found by the tag "Player" whenever the cover is enabled.
    engine::Ref<Controller::PlayerController> playerControl;

    // Arrival: hands the cover's values to the player, then ActionInvoke after 0.1 s.
    void CoverInitiate();
    // Raises currentCoverEvent with weaponType.
    void ActionInvoke();
    // Stops the helicopter and allows aiming (the cover's trigger volume).
    void PauseEvent();

    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    CoverBehaviour() = default;

private:
    engine::Routine DelayedActionInvoke();
};

}  // namespace Behaviours
