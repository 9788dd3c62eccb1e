#include "core/flow/FlowTypes.h"

#include "engine/data/Registry.h"

namespace Registration {

void RegisterFlowTypes(engine::Registry& registry) {
    (void)registry;
}

}  // namespace Registration
