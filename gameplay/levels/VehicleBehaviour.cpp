/*
 * Registers the vehicle component with its type enumeration and switches its spline follower
 * between two fixed speeds.
 */
#include "gameplay/levels/VehicleBehaviour.h"

#include "engine/data/Registry.h"
#include "engine/kits/SplineFollower.h"

namespace Behaviours {

void VehicleBehaviour::Reflect(engine::Registry& registry) {
    registry.Enum<VehicleType>("Behaviours.VehicleType", {
        {"Land", VehicleType::Land},
        {"Air", VehicleType::Air},
        {"Sea", VehicleType::Sea},
    });
    registry.Component<VehicleBehaviour>("Behaviours.VehicleBehaviour")
        .Field("vehicleType", &VehicleBehaviour::vehicleType)
        .Field("isEnemy", &VehicleBehaviour::isEnemy)
        .Field("vehicleMove", &VehicleBehaviour::vehicleMove)
        .Method("StartStop", &VehicleBehaviour::StartStop);
}

// Replaces a `vehicleMove` loaded with the scene; it ends up empty when the object has no spline
// follower.
void VehicleBehaviour::Start() { vehicleMove = GetComponent<engine::SplineFollower>(); }

void VehicleBehaviour::StartStop(bool starter) {
    // Before `Start`, or without a follower, an empty reference makes this call do nothing.
    if (engine::SplineFollower* mover = vehicleMove.get()) mover->ChangeSpeed(starter ? 2.0f : 0.0f);
}

}  // namespace Behaviours
