#include "gameplay/props/PropsTypes.h"

#include "engine/data/Registry.h"

namespace Registration {

void RegisterPropsTypes(engine::Registry& registry) {
    (void)registry;
}

}  // namespace Registration
