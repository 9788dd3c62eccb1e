#pragma once
// Registration of the gameplay/hud folder's types with the engine registry: one call at start-up,
// before any content is loaded; calling it again changes nothing.

namespace engine {
class Registry;
}

namespace Registration {

void RegisterHudTypes(engine::Registry& registry);

}  // namespace Registration
