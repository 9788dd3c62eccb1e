#pragma once
// Registration of the services/rating folder's types with the engine registry: one call at start-up,
// before any content is loaded; calling it again changes nothing.

namespace engine {
class Registry;
}

namespace Registration {

void RegisterRatingTypes(engine::Registry& registry);

}  // namespace Registration
