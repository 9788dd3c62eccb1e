/*
 * Registers the kit components and their enums with a Registry under the names that data uses for
 * them. Each helper covers one group, and RegisterKitTypes is the entry point that adds the enums
 * and then calls the helpers. A string is tied to its member only by the pointer beside it, so the
 * compiler notices a removed member but not a changed string, which breaks content that uses the
 * old one.
 */
#include "engine/kits/KitTypes.h"

#include "engine/data/Registry.h"
#include "engine/kits/AnimalBehaviour.h"
#include "engine/kits/CarAIDriver.h"
#include "engine/kits/CarController.h"
#include "engine/kits/WaypointPath.h"
#include "engine/kits/WaypointMover.h"
#include "engine/kits/SplineFollower.h"
#include "engine/kits/TrafficAIDriver.h"
#include "engine/kits/TrafficWheel.h"

namespace engine {

namespace {

// Both movers take a pathContainer, yet their lists differ: WaypointMover offers easeType, Restart
// and Pause, SplineFollower offers pathMode and lookAhead.
void RegisterPaths(Registry& r) {
    r.Component<WaypointPath>("WaypointPath").Field("waypoints", &WaypointPath::waypoints);
    // easeType is a property: reads and writes go through easeName and set_easeName rather than
    // straight to a member.
    r.Component<WaypointMover>("WaypointMover")
        .Field("pathContainer", &WaypointMover::pathContainer)
        .Field("onStart", &WaypointMover::onStart)
        .Field("moveToPath", &WaypointMover::moveToPath)
        .Field("speed", &WaypointMover::speed)
        .Field("loopType", &WaypointMover::loopType)
        .Field("orientToPath", &WaypointMover::orientToPath)
        .Property("easeType", &WaypointMover::easeName, &WaypointMover::set_easeName)
        .Field("events", &WaypointMover::events)
        .Method("StartMove", &WaypointMover::StartMove)
        .Method("Restart", &WaypointMover::Restart)
        .Method("Stop", &WaypointMover::Stop)
        .Method("Pause", &WaypointMover::Pause)
        .Method("Resume", &WaypointMover::Resume)
        .Method("ChangeSpeed", &WaypointMover::ChangeSpeed);
    // SetPath and pathEnded are not listed here. Data names the path through pathContainer, which
    // StartMove reads afresh on each start.
    r.Component<SplineFollower>("SplineFollower")
        .Field("pathContainer", &SplineFollower::pathContainer)
        .Field("onStart", &SplineFollower::onStart)
        .Field("speed", &SplineFollower::speed)
        .Field("loopType", &SplineFollower::loopType)
        .Field("pathMode", &SplineFollower::pathMode)
        .Field("lookAhead", &SplineFollower::lookAhead)
        .Method("StartMove", &SplineFollower::StartMove)
        .Method("Stop", &SplineFollower::Stop)
        .Method("Resume", &SplineFollower::Resume)
        .Method("ChangeSpeed", &SplineFollower::ChangeSpeed);
}

// The two drivers divide their settings differently. CarAIDriver has cruiseSpeed and
// carController, with acceleration and braking listed on CarController; TrafficAIDriver lists
// maxSpeed, acceleration and brakeDeceleration itself.
void RegisterVehicles(Registry& r) {
    r.Component<CarController>("CarController")
        .Field("maxSpeed", &CarController::maxSpeed)
        .Field("acceleration", &CarController::acceleration)
        .Field("brakeDeceleration", &CarController::brakeDeceleration);
    r.Component<CarAIDriver>("CarAIDriver")
        .Field("path", &CarAIDriver::path)
        .Field("carController", &CarAIDriver::carController)
        .Field("cruiseSpeed", &CarAIDriver::cruiseSpeed)
        .Field("loopType", &CarAIDriver::loopType)
        .Field("pathMode", &CarAIDriver::pathMode)
        .Field("lookAhead", &CarAIDriver::lookAhead)
        .Field("driveOnStart", &CarAIDriver::driveOnStart)
        .Method("StartDriving", &CarAIDriver::StartDriving)
        .Method("StopDriving", &CarAIDriver::StopDriving);
    r.Component<TrafficWheel>("TrafficWheel")
        .Field("wheels", &TrafficWheel::wheels)
        .Field("radius", &TrafficWheel::radius);
    r.Component<TrafficAIDriver>("TrafficAIDriver")
        .Field("path", &TrafficAIDriver::path)
        .Field("wheel", &TrafficAIDriver::wheel)
        .Field("maxSpeed", &TrafficAIDriver::maxSpeed)
        .Field("acceleration", &TrafficAIDriver::acceleration)
        .Field("brakeDeceleration", &TrafficAIDriver::brakeDeceleration)
        .Field("loopType", &TrafficAIDriver::loopType)
        .Field("pathMode", &TrafficAIDriver::pathMode)
        .Field("lookAhead", &TrafficAIDriver::lookAhead)
        .Field("driveOnStart", &TrafficAIDriver::driveOnStart)
        .Method("StartDriving", &TrafficAIDriver::StartDriving)
        .Method("StopDriving", &TrafficAIDriver::StopDriving);
}

void RegisterAnimals(Registry& r) {
    // State such as isDead, isGrazing and runAfterHit is not listed; it changes through methods
    // such as Die and Graze. Data has to spell runAfterHtNearDistance exactly as here.
    r.Component<AnimalBehaviour>("AnimalBehaviour")
        .Field("wanderRadius", &AnimalBehaviour::wanderRadius)
        .Field("walkSpeed", &AnimalBehaviour::walkSpeed)
        .Field("runSpeed", &AnimalBehaviour::runSpeed)
        .Field("turnSpeed", &AnimalBehaviour::turnSpeed)
        .Field("minGrazeTime", &AnimalBehaviour::minGrazeTime)
        .Field("maxGrazeTime", &AnimalBehaviour::maxGrazeTime)
        .Field("fleeTime", &AnimalBehaviour::fleeTime)
        .Field("fleeDistance", &AnimalBehaviour::fleeDistance)
        .Field("runAfterHtNearDistance", &AnimalBehaviour::runAfterHtNearDistance)
        .Field("woundedSpeedFactor", &AnimalBehaviour::woundedSpeedFactor)
        .Field("wanderOnStart", &AnimalBehaviour::wanderOnStart)
        .Field("fleeTarget", &AnimalBehaviour::fleeTarget)
        .Method("Wander", &AnimalBehaviour::Wander)
        .Method("Graze", &AnimalBehaviour::Graze)
        .Method("Flee", &AnimalBehaviour::Flee)
        .Method("Wound", &AnimalBehaviour::Wound)
        .Method("Die", &AnimalBehaviour::Die)
        .Method("StopRoutines", &AnimalBehaviour::StopRoutines);
}

}  // namespace

// Has to run before content that names these types is loaded, or they count as unregistered. In
// PathLoopType, None stops at the end, Loop wraps round and PingPong turns back (see
// SplineTrack::Advance).
void RegisterKitTypes(Registry& registry) {
    // Enums first: the components' fields name them.
    registry.Enum<PathLoopType>("PathLoopType", {{"None", PathLoopType::None},
                                                 {"Loop", PathLoopType::Loop},
                                                 {"PingPong", PathLoopType::PingPong}});
    // OrientAlong gives these their meaning: Ignore keeps the rotation, Full3D follows the path in
    // all axes, TopDown2D drops the height and Sidescroller2D points +X along the path.
    registry.Enum<PathMode>("PathMode", {{"Ignore", PathMode::Ignore},
                                         {"Full3D", PathMode::Full3D},
                                         {"TopDown2D", PathMode::TopDown2D},
                                         {"Sidescroller2D", PathMode::Sidescroller2D}});
    // Names are paired with enumerators, not numbers, so the enum can be reordered without
    // touching these names; a new enumerator needs an entry here before data can name it.
    registry.Enum<AnimalState>("AnimalState", {{"Idle", AnimalState::Idle},
                                               {"Wandering", AnimalState::Wandering},
                                               {"Grazing", AnimalState::Grazing},
                                               {"Fleeing", AnimalState::Fleeing},
                                               {"Dead", AnimalState::Dead}});
    RegisterPaths(registry);
    RegisterVehicles(registry);
    RegisterAnimals(registry);
}

}  // namespace engine
