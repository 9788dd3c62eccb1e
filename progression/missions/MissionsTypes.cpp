#include "progression/missions/MissionsTypes.h"

#include "engine/data/Registry.h"

namespace Registration {

void RegisterMissionsTypes(engine::Registry& registry) {
    (void)registry;
}

}  // namespace Registration
