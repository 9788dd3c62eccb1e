#include "gameplay/weapons/WeaponsTypes.h"

#include "engine/data/Registry.h"

namespace Registration {

void RegisterWeaponsTypes(engine::Registry& registry) {
    (void)registry;
}

}  // namespace Registration
