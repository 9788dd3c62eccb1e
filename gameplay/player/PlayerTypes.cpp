#include "gameplay/player/PlayerTypes.h"

#include "engine/data/Registry.h"

namespace Registration {

void RegisterPlayerTypes(engine::Registry& registry) {
    (void)registry;
}

}  // namespace Registration
