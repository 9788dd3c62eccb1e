#include "progression/map/MapTypes.h"

#include "engine/data/Registry.h"

namespace Registration {

void RegisterMapTypes(engine::Registry& registry) {
    (void)registry;
}

}  // namespace Registration
