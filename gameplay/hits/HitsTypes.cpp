#include "gameplay/hits/HitsTypes.h"

#include "engine/data/Registry.h"

namespace Registration {

void RegisterHitsTypes(engine::Registry& registry) {
    (void)registry;
}

}  // namespace Registration
