#pragma once
// A discounted offer record: a store product sold on its own card at chosen moments.

#include "core/data/ItemData.h"
#include "engine/core/Math.h"

namespace Items {

// When an offer is shown.
enum class OfferType : int {
    defeatOffer = 0,
    victoryOffer = 1,
    adOffer = 2,        // a cheaper no-ads product
    moneyBoxOffer = 3,  // the piggy-bank offer; buying it also empties the piggy bank
};

class OfferItem : public Datas::ItemData {
public:
    static void Reflect(engine::Registry& registry);

    OfferType offerType = OfferType::defeatOffer;
    // x and y place the card's icon, z is the icon's rotation in degrees.
    engine::Vector3 iconPositionRotation{};
    bool isWeapon = false;        // defeat and victory offers with this flag show the weapon's stats
    std::string discountOfferID;  // product id of the offer in the purchasing catalogue
    int amount = 0;               // diamonds granted when the offer is bought
};

}  // namespace Items
