#pragma once
// Every engine module's content types in one call: physics, render, animation, audio, UI,
// navigation and the gameplay kits (core and data register their own on first use). Registering
// again changes nothing. It also joins modules that do not know each other: a mesh collider with
// no mesh of its own takes the mesh of its object's mesh filter.

namespace engine {

class Registry;

void RegisterEngineTypes(Registry& registry);

}  // namespace engine
