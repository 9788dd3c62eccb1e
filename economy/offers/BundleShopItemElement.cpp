/*
 * Fills a currency pack's row with picture, amount, price and no-ads badge. Unlike the card it has
 * no bought look, so the same row can be bought from again.
 */
#include "economy/offers/BundleShopItemElement.h"

#include "core/data/PlayerData.h"
#include "economy/offers/BundleData.h"
#include "economy/offers/BundleItemElement.h"
#include "economy/offers/BundleItemModel.h"
#include "engine/core/Text.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"

namespace Elements {

void BundleShopItemElement::Reflect(engine::Registry& registry) {
    registry.Component<BundleShopItemElement>("Elements.BundleShopItemElement")
        .Base<ItemElement>()
        .Field("goldAmount", &BundleShopItemElement::goldAmount)
        .Field("buyAmount", &BundleShopItemElement::buyAmount)
        .Field("noAdsObje", &BundleShopItemElement::noAdsObje);
}

// The id and entry are stored first, so they are set even when the pack has no record and nothing
// is drawn. The entry is held by address and must outlive the row. An inGameMoney of 500 reads
// "+500".
void BundleShopItemElement::Set(const std::string& productId, const Models::BundleItemModel& pack) {
    Bundleid = productId;
    Model = &pack;
    if (!pack.bundle) return;
    if (thumbnail) thumbnail->sprite = pack.bundle->thumbnail;
    if (goldAmount) goldAmount->set_text(engine::text::Concat({"+", std::to_string(pack.bundle->inGameMoney)}));
    if (noAdsObje) noAdsObje->SetActive(pack.noAdsState && !Datas::PlayerData::NoAdsPurchased());
    BuyValueSet(pack);
}

void BundleShopItemElement::BuyValueSet(const Models::BundleItemModel& pack) {
    // Shares the card's price rule, so both kinds of pack fall back to the cost in the same
    // format.
    if (buyAmount) buyAmount->set_text(BundleItemElement::PriceOf(pack));
}

void BundleShopItemElement::NoAdsState() {
    if (noAdsObje) noAdsObje->SetActive(false);
}

}  // namespace Elements
