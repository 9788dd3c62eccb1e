#pragma once
// What a vehicle's explosion does to the things around it, shared by the enemy car and the
// traffic vehicle: each differs only in how hard it throws and in what it does after the blast.

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Collider;
class Component;
class GameObject;
}  // namespace engine

namespace VehicleBlast {

struct Push {
    float radius;         // metres around the centre that the blast reaches
    float force;          // explosion force on every loose body
    float forceRadius;    // radius of that force
    float upwards;        // its upwards modifier
    float thrownSeconds;  // a thrown piece is removed after this long
    int enemyDamage;      // damage to every enemy health in the radius
};

// Every collider within PUSH.radius of CENTRE: turned solid (except the helicopter's wreck),
// outline and animator off; loose bodies that are not an enemy's bones are thrown and removed
// later (the vehicle's own body stops its two driving components DRIVER and WHEELS and turns
// kinematic instead); enemy healths take the damage, from SOURCE. Returns the colliders found.
std::vector<engine::Ref<engine::Collider>> Throw(const engine::Vector3& centre, const Push& push,
                                                 engine::GameObject& source, engine::Component* driver,
                                                 engine::Component* wheels);

}  // namespace VehicleBlast
