#include "economy/purchases/PurchasesTypes.h"

#include "engine/data/Registry.h"

namespace Registration {

void RegisterPurchasesTypes(engine::Registry& registry) {
    (void)registry;
}

}  // namespace Registration
