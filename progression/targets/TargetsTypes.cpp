#include "progression/targets/TargetsTypes.h"

#include "engine/data/Registry.h"

namespace Registration {

void RegisterTargetsTypes(engine::Registry& registry) {
    (void)registry;
}

}  // namespace Registration
