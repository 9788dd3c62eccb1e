#pragma once
// The colliders of a world as navigation geometry.

#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshSurface.h"

namespace engine::detail {

// Appends every collider that SURFACE collects: enabled, on an active object the surface
// includes, not a trigger. Boxes, spheres and capsules become solids, mesh colliders surfaces.
void CollectColliderGeometry(const NavMeshSurface& surface, NavGeometry& out);

}  // namespace engine::detail
