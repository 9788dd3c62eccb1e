/*
 * Holds the listed cars still by making their bodies kinematic at start, then lets the player's
 * car-drive event release them through OpenDriving.
 */
#include "gameplay/enemies/EnemyCarController.h"

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/player/PlayerController.h"

namespace Controller {

void EnemyCarController::Reflect(engine::Registry& registry) {
    registry.Component<EnemyCarController>("Controller.EnemyCarController")
        .Field("enemyCar", &EnemyCarController::enemyCar)
        .Method("OpenDriving", &EnemyCarController::OpenDriving)
        .Method("CloseDriving", &EnemyCarController::CloseDriving);
}

// The flag is inverted on its way to the body: true gives kinematic false. Empty entries and cars
// without a Rigidbody are skipped, and repeating a call with the same value sets the same state
// again.
void EnemyCarController::OpenDriving(bool drive) {
    for (auto& car : enemyCar) {
        if (!car) continue;
        if (auto* body = car->GetComponent<engine::Rigidbody>()) body->set_isKinematic(!drive);
    }
}

void EnemyCarController::CloseDriving() { OpenDriving(false); }

// Parked cars stay put until the player first aims; from then on they are physical.
void EnemyCarController::Start() {
    CloseDriving();
    if (auto* player = PlayerController::player.get()) {
        player->_carDriveEvent.Add(engine::Delegate<bool>(this, &EnemyCarController::OpenDriving));
        listening_ = true;
    }
}

void EnemyCarController::OnDestroy() {
    // Only a subscription that was really made is removed, and the player is looked up again
    // because it may already be gone.
    if (listening_) {
        if (auto* player = PlayerController::player.get()) {
            player->_carDriveEvent.Remove(engine::Delegate<bool>(this, &EnemyCarController::OpenDriving));
        }
    }
    Utilities::SingletonBehaviour<EnemyCarController>::OnDestroy();
}

}  // namespace Controller
