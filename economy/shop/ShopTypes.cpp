#include "economy/shop/ShopTypes.h"

#include "engine/data/Registry.h"

namespace Registration {

void RegisterShopTypes(engine::Registry& registry) {
    (void)registry;
}

}  // namespace Registration
