#pragma once
// Registration of the navigation components: "NavMeshSurface", "NavMeshAgent", "NavMeshBox" and
// the enums "NavCollectObjects" and "NavPathStatus". Call once at start-up, before content loads.

namespace engine {

class Registry;

void RegisterNavTypes(Registry& registry);

}  // namespace engine
