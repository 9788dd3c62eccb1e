#pragma once
// The offers: every offer record (the piggy-bank offers among them, whose product ids are a
// piggy-bank target followed by "_money_box") and the level-bound offers. It finds the offer for
// a level or a product id and grants a bought offer: its diamonds, and for a weapon offer the
// weapon too, with the piggy bank emptied for a piggy-bank offer.
//
// Main thread only. A scene singleton of the game scene; its lists are design-time data.

#include <string>
#include <string_view>
#include <vector>

#include "core/util/SingletonBehaviour.h"

namespace engine {
class Registry;
}
namespace Items {
class OfferItem;
}
namespace Models {
class OfferItemModel;
}

namespace Managers {

class OfferWallManager : public Utilities::SingletonBehaviour<OfferWallManager> {
public:
    static constexpr std::string_view SimpleName = "OfferWallManager";

    // Registers "Managers.OfferWallManager".
    static void Reflect(engine::Registry& registry);

    // The level-bound offers.
    std::vector<const Models::OfferItemModel*> _offerItems;
    // Every offer record.
    std::vector<const Items::OfferItem*> offerItemList;

    // The offer of the first level-bound entry whose level equals LEVEL (none at level 0). When
    // found, the offer popup's current offer becomes it, whether or not the popup then opens.
    bool TryGetOfferProgress(int level, const Items::OfferItem*& offer);
    const Models::OfferItemModel* SearchOffer(int level) const;
    // The first record whose product id equals PRODUCTID, or nullptr.
    const Items::OfferItem* GetOffer(std::string_view productId) const;
    // Grants the offer bought as PRODUCTID in transaction TRANSACTIONID, once per transaction
    // (PurchaseGrantJournal), whether or not the offer popup is still up: its diamonds, the weapon
    // of a weapon offer, and an emptied piggy bank for a piggy-bank offer. False when no record
    // sells PRODUCTID (nothing granted).
    bool OfferBuyComplete(std::string_view productId, std::string_view transactionId = "");
};

}  // namespace Managers
