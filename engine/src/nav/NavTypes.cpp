/*
 * Makes the navigation enums and components known to a Registry by tying name strings to enum
 * values and member pointers. The strings stand apart from the C++ identifiers, so renaming a
 * member leaves its registered name as it was until the string is changed as well.
 */
#include "engine/nav/NavTypes.h"

#include "engine/data/Registry.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"

namespace engine {

void RegisterNavTypes(Registry& registry) {
    // Enums first: the components' fields name them.
    registry.Enum<NavCollectObjects>("NavCollectObjects",
                                     {{"All", NavCollectObjects::All}, {"Children", NavCollectObjects::Children}});
    registry.Enum<NavPathStatus>("NavPathStatus", {{"PathComplete", NavPathStatus::PathComplete},
                                                   {"PathPartial", NavPathStatus::PathPartial},
                                                   {"PathInvalid", NavPathStatus::PathInvalid}});
    // Only the settings and the two calls that replace or drop the mesh are bound. The built data
    // and the queries, such as SamplePosition and CalculatePath, get no name here. A changed
    // setting reaches the mesh at the next BuildNavMesh.
    registry.Component<NavMeshSurface>("NavMeshSurface")
        .Field("agentRadius", &NavMeshSurface::agentRadius)
        .Field("agentHeight", &NavMeshSurface::agentHeight)
        .Field("agentMaxSlope", &NavMeshSurface::agentMaxSlope)
        .Field("agentMaxClimb", &NavMeshSurface::agentMaxClimb)
        .Field("voxelSize", &NavMeshSurface::voxelSize)
        .Field("minRegionArea", &NavMeshSurface::minRegionArea)
        .Field("collectObjects", &NavMeshSurface::collectObjects)
        .Field("layerMask", &NavMeshSurface::layerMask)
        .Field("useColliders", &NavMeshSurface::useColliders)
        .Field("buildOnStart", &NavMeshSurface::buildOnStart)
        .Method("BuildNavMesh", &NavMeshSurface::BuildNavMesh)
        .Method("RemoveData", &NavMeshSurface::RemoveData);
    registry.Component<NavMeshAgent>("NavMeshAgent")
        .Field("speed", &NavMeshAgent::speed)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("autoBraking", &NavMeshAgent::autoBraking)
        .Field("baseOffset", &NavMeshAgent::baseOffset)
        .Field("radius", &NavMeshAgent::radius)
        .Field("height", &NavMeshAgent::height)
        .Field("updateRotation", &NavMeshAgent::updateRotation)
        .Method("ResetPath", &NavMeshAgent::ResetPath);
    // Both fields are in the object's local space: CollectNavGeometry passes center through the
    // transform and multiplies size by the lossy scale.
    registry.Component<NavMeshBox>("NavMeshBox").Field("center", &NavMeshBox::center).Field("size", &NavMeshBox::size);
}

}  // namespace engine
