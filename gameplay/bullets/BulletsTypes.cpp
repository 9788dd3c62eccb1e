#include "gameplay/bullets/BulletsTypes.h"

#include "engine/data/Registry.h"

namespace Registration {

void RegisterBulletsTypes(engine::Registry& registry) {
    (void)registry;
}

}  // namespace Registration
