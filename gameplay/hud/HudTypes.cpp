#include "gameplay/hud/HudTypes.h"

#include "engine/data/Registry.h"

namespace Registration {

void RegisterHudTypes(engine::Registry& registry) {
    (void)registry;
}

}  // namespace Registration
