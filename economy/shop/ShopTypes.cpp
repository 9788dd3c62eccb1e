/*
 * Gathers the reflection of the shop's types behind one call.
 */
#include "economy/shop/ShopTypes.h"

#include "economy/shop/ItemManager.h"
#include "economy/shop/ShopCategoryButton.h"
#include "economy/shop/ShopItemElement.h"
#include "economy/shop/ShopItemModel.h"
#include "economy/shop/ShopManager.h"
#include "economy/shop/ShopView.h"
#include "economy/shop/ShopViewModel.h"
#include "economy/shop/StoreScene.h"
#include "engine/data/Registry.h"

namespace Registration {

// Each type describes itself in its own Reflect and all share the one registry; a type left out of
// this list is not registered by this call, so a new reflected shop type needs its line here.
void RegisterShopTypes(engine::Registry& registry) {
    Models::ShopItemModel::Reflect(registry);
    Managers::ShopManager::Reflect(registry);
    Managers::ItemManager::Reflect(registry);
    Views::ShopCategoryButton::Reflect(registry);
    Elements::ShopItemElement::Reflect(registry);
    Views::ShopView::Reflect(registry);
    ViewModels::ShopViewModel::Reflect(registry);
    Views::StoreScene::Reflect(registry);
}

}  // namespace Registration
