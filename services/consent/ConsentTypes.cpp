#include "services/consent/ConsentTypes.h"

#include "engine/data/Registry.h"

namespace Registration {

void RegisterConsentTypes(engine::Registry& registry) {
    (void)registry;
}

}  // namespace Registration
