/*
 * Turns a bullet's impact point into a flee reaction on top of the kit's animal behaviour.
 */
#include "gameplay/enemies/Animal.h"

#include "engine/core/Transform.h"
#include "engine/data/Registry.h"

void Animal::Reflect(engine::Registry& registry) {
    registry.Component<Animal>("Animal").Base<engine::AnimalBehaviour>();
}

void Animal::CheckDistanceToBullet(const engine::Vector3& bulletHitPoint) {
    SetFleeTarget(bulletHitPoint);
    if (engine::Vector3::Distance(transform().position(), bulletHitPoint) > runAfterHtNearDistance) return;
    SetState(engine::AnimalState::Wandering);
    runAfterHit = true;
    isGrazing = false;
    // A wounded animal gets neither the stop nor a new countdown, so this call leaves its running
    // routines alone.
    if (!isWounded) {
        StopRoutines();
        StartCoroutine(RunAfterHitCountdown(fleeTime));
    }
}
