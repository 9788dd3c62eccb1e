#pragma once
// Registration of the economy/showroom folder's types with the engine registry: one call at start-up,
// before any content is loaded; calling it again changes nothing.

namespace engine {
class Registry;
}

namespace Registration {

void RegisterShowroomTypes(engine::Registry& registry);

}  // namespace Registration
