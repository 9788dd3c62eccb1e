#pragma once
// Every engine module's content types in one call: physics, render, animation, audio, UI,
// navigation and the gameplay kits (core and data register their own on first use). Registering
// again changes nothing.

namespace engine {

class Registry;

void RegisterEngineTypes(Registry& registry);

}  // namespace engine
