/*
 * Gathers the registration of the bundle and offer types into one call, so that start-up code
 * needs to know a single function rather than each class.
 */
#include "economy/offers/OffersTypes.h"

#include "economy/offers/BundleData.h"
#include "economy/offers/BundleGroupItem.h"
#include "economy/offers/BundleItem.h"
#include "economy/offers/BundleItemElement.h"
#include "economy/offers/BundleItemModel.h"
#include "economy/offers/BundleShopItemElement.h"
#include "economy/offers/BundleView.h"
#include "economy/offers/BundleViewModel.h"
#include "economy/offers/BundleSingleItem.h"
#include "economy/offers/OfferItemModel.h"
#include "economy/offers/OfferView.h"
#include "economy/offers/OfferWallManager.h"
#include "economy/offers/OfferWallView.h"
#include "economy/offers/OfferWallViewModel.h"
#include "engine/data/Registry.h"

namespace Registration {

// A type added to this folder becomes known to the registry through a call here; its own Reflect
// does nothing until it is called.
void RegisterOffersTypes(engine::Registry& registry) {
    // BundleData goes before BundleGroupItem, which derives from it.
    Datas::BundleData::Reflect(registry);
    Items::BundleGroupItem::Reflect(registry);
    Items::BundleSingleItem::Reflect(registry);
    Items::BundleItem::Reflect(registry);
    Models::BundleItemModel::Reflect(registry);
    // This Reflect is defined in OfferWallManager.cpp, as the model has only a header.
    Models::OfferItemModel::Reflect(registry);
    Managers::OfferWallManager::Reflect(registry);
    Elements::BundleItemElement::Reflect(registry);
    Elements::BundleShopItemElement::Reflect(registry);
    Views::BundleView::Reflect(registry);
    ViewModels::BundleViewModel::Reflect(registry);
    Views::OfferView::Reflect(registry);
    Views::OfferWallView::Reflect(registry);
    ViewModels::OfferWallViewModel::Reflect(registry);
}

}  // namespace Registration
