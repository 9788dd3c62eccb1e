#include "economy/offers/OffersTypes.h"

#include "engine/data/Registry.h"

namespace Registration {

void RegisterOffersTypes(engine::Registry& registry) {
    (void)registry;
}

}  // namespace Registration
