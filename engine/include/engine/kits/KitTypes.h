#pragma once
// Registration of the gameplay kit components ("WaypointPath", "WaypointMover", "SplineFollower",
// "CarController", "CarAIDriver", "TrafficAIDriver", "TrafficWheel", "AnimalBehaviour") and the
// enums "PathLoopType", "PathMode" and "AnimalState". Call once at start-up, before content loads.

namespace engine {

class Registry;

void RegisterKitTypes(Registry& registry);

}  // namespace engine
