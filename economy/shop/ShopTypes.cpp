#include "economy/shop/ShopTypes.h"

#include "economy/shop/ItemManager.h"
#include "economy/shop/ShopItemModel.h"
#include "economy/shop/ShopManager.h"
#include "engine/data/Registry.h"

namespace Registration {

void RegisterShopTypes(engine::Registry& registry) {
    Models::ShopItemModel::Reflect(registry);
    Managers::ShopManager::Reflect(registry);
    Managers::ItemManager::Reflect(registry);
}

}  // namespace Registration
