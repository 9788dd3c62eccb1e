/*
 * Runs one stop on the player's path, from arrival to the weapon-mode event. Enabling the cover
 * looks up the player; CoverInitiate later hands that player the stop's settings and starts a
 * routine that ends in ActionInvoke. Independently of this, a player collider entering the trigger
 * halts the mover through PauseEvent. Both paths work on the stored playerControl, so the player
 * must exist when the cover is enabled.
 */
#include "gameplay/levels/CoverBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Registry.h"
#include "engine/kits/WaypointMover.h"
#include "engine/physics/Collider.h"
#include "gameplay/player/PlayerController.h"

namespace Behaviours {

void CoverBehaviour::Reflect(engine::Registry& registry) {
    registry.Component<CoverBehaviour>("Behaviours.CoverBehaviour")
        .Field("weaponType", &CoverBehaviour::weaponType)
        .Field("createPos", &CoverBehaviour::createPos)
        .Field("camPos", &CoverBehaviour::camPos)
        .Field("coverOffset", &CoverBehaviour::coverOffset)
        .Field("coverRot", &CoverBehaviour::coverRot)
        .Field("stopAnim", &CoverBehaviour::stopAnim)
        .Field("runAnim", &CoverBehaviour::runAnim)
        .Field("pauseAnim", &CoverBehaviour::pauseAnim)
        .Field("currentSpeed", &CoverBehaviour::currentSpeed)
        .Field("pauseTime", &CoverBehaviour::pauseTime)
        .Field("isControl", &CoverBehaviour::isControl)
        .Field("smoothTime", &CoverBehaviour::smoothTime)
        .Field("fpsCamAlignPos", &CoverBehaviour::fpsCamAlignPos)
        .Field("eventCover", &CoverBehaviour::eventCover)
        .Field("playerControl", &CoverBehaviour::playerControl)
        .Method("CoverInitiate", &CoverBehaviour::CoverInitiate)
        .Method("ActionInvoke", &CoverBehaviour::ActionInvoke)
        .Method("PauseEvent", &CoverBehaviour::PauseEvent);
}

void CoverBehaviour::CoverInitiate() {
    if (Controller::PlayerController* player = playerControl.get())
        player->CoverStopAnim(weaponType, pauseTime, stopAnim, runAnim, isControl, smoothTime, fpsCamAlignPos);
    // Started even when no player was found, so the level still receives the weapon mode.
    StartCoroutine(DelayedActionInvoke());
}

void CoverBehaviour::ActionInvoke() {
    if (!currentCoverEvent.empty()) currentCoverEvent.Invoke(weaponType);
}

void CoverBehaviour::PauseEvent() {
    Controller::PlayerController* player = playerControl.get();
    if (!player) return;
    // Set before the mover is looked up, so aiming is allowed even if the player object has no
    // WaypointMover.
    player->isGunControl = true;
    if (auto* mover = player->GetComponent<engine::WaypointMover>()) mover->Stop();
}

void CoverBehaviour::OnEnable() {
    engine::GameObject* player = world().FindWithTag("Player");
    // Assigning nullptr when the lookup fails drops a player kept from an earlier enable.
    playerControl = player ? player->GetComponent<Controller::PlayerController>() : nullptr;
}

void CoverBehaviour::OnTriggerEnter(engine::Collider& other) {
    // The collider only proves that a player entered; PauseEvent then acts on playerControl, not
    // on the controller found here.
    if (other.GetComponentInParent<Controller::PlayerController>()) PauseEvent();
}

engine::Routine CoverBehaviour::DelayedActionInvoke() {
    co_await engine::WaitForSeconds{0.1f};
    ActionInvoke();
}

}  // namespace Behaviours
