#pragma once
// Registration of the services/analytics folder's types with the engine registry: one call at start-up,
// before any content is loaded; calling it again changes nothing.

namespace engine {
class Registry;
}

namespace Registration {

void RegisterAnalyticsTypes(engine::Registry& registry);

}  // namespace Registration
