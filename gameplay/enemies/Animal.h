#pragma once
// An animal of a level with the game's bullet awareness: animals near a bullet's impact run.

#include "engine/kits/AnimalBehaviour.h"

namespace engine {
class Registry;
}

class Animal : public engine::AnimalBehaviour {
public:
    static void Reflect(engine::Registry& registry);

    // The flee target moves to BULLETHITPOINT; within runAfterHtNearDistance (inclusive) the
    // animal runs from it for fleeTime seconds of game time (unless already wounded, whose
    // running flag is left to its wound state).
    void CheckDistanceToBullet(const engine::Vector3& bulletHitPoint);
};
