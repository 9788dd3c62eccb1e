#include "services/xpromo/XpromoTypes.h"

#include "engine/data/Registry.h"

namespace Registration {

void RegisterXpromoTypes(engine::Registry& registry) {
    (void)registry;
}

}  // namespace Registration
