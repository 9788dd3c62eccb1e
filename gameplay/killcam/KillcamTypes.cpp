#include "gameplay/killcam/KillcamTypes.h"

#include "engine/data/Registry.h"

namespace Registration {

void RegisterKillcamTypes(engine::Registry& registry) {
    (void)registry;
}

}  // namespace Registration
