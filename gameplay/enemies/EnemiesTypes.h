#pragma once
// Registration of the gameplay/enemies folder's types with the engine registry: one call at start-up,
// before any content is loaded; calling it again changes nothing.

namespace engine {
class Registry;
}

namespace Registration {

void RegisterEnemiesTypes(engine::Registry& registry);

}  // namespace Registration
