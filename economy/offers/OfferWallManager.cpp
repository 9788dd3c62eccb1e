/*
 * Finds offers by level or by store product id, and turns a paid product id into a grant of
 * diamonds, weapon and piggy-bank reset. The level lookup also writes the offer it found into the
 * registered offer popup, which later uses that product id to fill its card and to buy. A purchase
 * finds its record first, then makes one journal grant covering every balance it changes, then
 * refreshes the inventory and the diamond counter, and last plays and closes an open popup.
 */
#include "economy/offers/OfferWallManager.h"

#include "core/data/OfferItem.h"
#include "core/data/PlayerData.h"
#include "economy/inventory/CoinsManager.h"
#include "economy/inventory/InventoryManager.h"
#include "economy/offers/OfferWallViewModel.h"
#include "economy/offers/OfferItemModel.h"
#include "economy/purchases/PurchaseGrantJournal.h"
#include "economy/shop/RegisteredScreen.h"
#include "engine/core/World.h"
#include "engine/data/Registry.h"
#include "engine/ui/Selectable.h"
#include "progression/results/TopBar.h"

namespace Models {

void OfferItemModel::Reflect(engine::Registry& registry) {
    registry.Record<OfferItemModel>("Models.OfferItemModel")
        .Field("offerItem", &OfferItemModel::offerItem)
        .Field("androidLevelId", &OfferItemModel::androidLevelId)
        .Field("iosLevelId", &OfferItemModel::iosLevelId);
}

}  // namespace Models

namespace Managers {

using Datas::PlayerData;

void OfferWallManager::Reflect(engine::Registry& registry) {
    registry.Component<OfferWallManager>("Managers.OfferWallManager")
        .Field("_offerItems", &OfferWallManager::_offerItems)
        .Field("offerItemList", &OfferWallManager::offerItemList);
}

// The first match wins, so a second entry for the same level is never returned. Null entries are
// skipped.
const Models::OfferItemModel* OfferWallManager::SearchOffer(int level) const {
    for (const auto* entry : _offerItems)
        if (entry && entry->androidLevelId == level) return entry;
    return nullptr;
}

bool OfferWallManager::TryGetOfferProgress(int level, const Items::OfferItem*& offer) {
    offer = nullptr;
    // Level 0 is also the default androidLevelId, so without this test an entry left unset would
    // match it.
    if (level == 0) return false;
    const Models::OfferItemModel* entry = SearchOffer(level);
    if (!entry || !entry->offerItem) return false;
    offer = entry->offerItem;
    // The offer popup's current offer becomes this one, whether or not the popup then opens.
    if (auto* popup = Economy::RegisteredScreen<ViewModels::OfferWallViewModel>()) {
        popup->offerType = offer->offerType;
        popup->offerID = offer->discountOfferID;
        popup->staticiapID = offer->id;
    }
    return true;
}

const Items::OfferItem* OfferWallManager::GetOffer(std::string_view productId) const {
    for (const auto* offer : offerItemList)
        if (offer && offer->discountOfferID == productId) return offer;
    return nullptr;
}

bool OfferWallManager::OfferBuyComplete(std::string_view productId, std::string_view transactionId) {
    // An empty id is turned away first, since it would equal the discountOfferID of a record that
    // has none.
    const Items::OfferItem* offer = productId.empty() ? nullptr : GetOffer(productId);
    if (!offer) return false;
    Controller::PurchaseGrant grant;
    // The grant takes the balance before and after, not an increment: 120 diamonds and an offer of
    // 300 go in as 120 and 420.
    grant.Int("Diamond", PlayerData::Diamond(), PlayerData::Diamond() + offer->amount, &PlayerData::SetDiamond);
    auto inventory = InventoryManager::Instance();
    // A weapon offer shows the weapon it sells, so the weapon comes with its diamonds.
    if (offer->isWeapon && !offer->id.empty() && inventory) {
        // A copy is edited, so the live inventory changes only when Initialize rereads what the
        // grant wrote.
        InventoryManager::Inventory after = inventory->inventory;
        after.Add(offer->id, 1);
        grant.Text("Inventory", PlayerData::Inventory(), InventoryManager::TextOf(after), &PlayerData::SetInventory);
    }
    if (offer->offerType == Items::OfferType::moneyBoxOffer)
        grant.Int("MoneyBoxDiamond", PlayerData::MoneyBoxDiamond(), 0, &PlayerData::SetMoneyBoxDiamond);
    const bool granted = Controller::PurchaseGrantJournal::Grant(transactionId, grant);
    if (inventory) inventory->Initialize();  // reread the owned items the grant wrote
    Progression::TopBar::SetDiamond(PlayerData::Diamond());
    // An open offer popup shows the grant and closes.
    auto* popup = Economy::RegisteredScreen<ViewModels::OfferWallViewModel>();
    // On a repeated delivery granted is false: no diamonds fly and the popup stays as it is. The
    // method still returns true, so the caller can complete the purchase.
    if (granted && popup && popup->View() && popup->View()->IsOpened()) {
        if (auto* coins = engine::World::Current().FindObjectOfType<Managers::CoinsManager>()) {
            const Views::OfferWallView* view = popup->View();
            const engine::Vector3 from = view->_buyButton ? view->_buyButton->transform().position() : engine::Vector3{};
            coins->AddCoins(from, 10, Managers::CoinsManager::MoneyImage::diamond);
        }
        if (popup->Model()) popup->Model()->Close();
    }
    return true;
}

}  // namespace Managers
