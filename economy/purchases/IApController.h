#pragma once
// The game's side of the purchasing service: it builds the product catalogue from the shop's store
// packs and the purchasable offers, registers it with the store, formats localized prices, starts
// purchases, and dispatches each delivered purchase by its product id to the pack grant, the no-ads
// grant or the offer grant.
//
// Dispatch order, first match wins: a store pack's product id; "removeads"; "removeads_offer"; an
// offer's product id. A delivered purchase is granted by its own product id (never by what the
// player tapped last), once per transaction through PurchaseGrantJournal, so a purchase delivered
// again at a later start is answered Complete without a second grant. Only a product id that
// matches nothing is answered Pending, so that the store keeps it.
//
// Registered offers: victory, piggy-bank and defeat offers (a defeat offer is sold on its own card
// like the others, so it is registered too); an ad offer is bought as "removeads_offer".
//
// Purchases are not validated: the store's delivery is trusted. A scene component of the game
// scene that survives later scene changes; a second one destroys itself. Main thread only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "sdk/purchasing/StoreListener.h"

namespace engine {
class Registry;
}
namespace Datas {
class BundleData;
}
namespace Items {
class OfferItem;
}
namespace Purchasing {
class Product;
class StoreController;
class StoreExtensions;
}  // namespace Purchasing

namespace Controller {

class IApController : public engine::Component, public Purchasing::StoreListener {
public:
    // Product ids the controller always registers as non-consumables.
    static constexpr std::string_view kRemoveAds = "removeads";
    static constexpr std::string_view kRemoveAdsOffer = "removeads_offer";

    // Registers "Controller.IApController".
    static void Reflect(engine::Registry& registry);

    // The live controller.
    inline static engine::Ref<IApController> instance;
    // Set when the store has initialized.
    Purchasing::StoreController* m_StoreController = nullptr;
    inline static Purchasing::StoreExtensions* m_StoreExtensionProvider = nullptr;
    // The store packs, in the order of the shop's pack dictionary.
    std::vector<const Datas::BundleData*> bundlesID;
    // The registered offers, in the order of the offer list.
    std::vector<const Items::OfferItem*> offerID;
    // Every product id the controller knows: packs, offers, then the two no-ads products. The
    // whitelist for price lookups.
    std::vector<std::string> iapItemList;

    // Builds the catalogue, then becomes `instance` (or destroys its object when there is one).
    void Awake() override;
    // First frame: InitializePurchasing.
    void Start() override;
    void OnDestroy() override;

    // Registers the catalogue with the store unless it is initialized (or initializing).
    void InitializePurchasing();
    bool IsInitialized() const;
    // The controller and its product collection are present.
    bool IapLoadState() const;
    // The store's price of a whitelisted product, formatted as currency in the first locale whose
    // region uses the product's currency (else in the current locale); nothing when the store is
    // not initialized or does not know the product. Retries a failed initialization first.
    std::optional<std::string> GetItemPrice(std::string_view productId);
    // Starts the purchase of a product the store knows and sells and opens the purchase overlay;
    // otherwise logs the FAIL line and does nothing.
    void BuyProductID(std::string_view productId);
    // Opens the purchase overlay; STATE is not used.
    void OpenUILoading(bool state);
    // The settings popup's restore button.
    void RestorePurchases();

    // The store's product with the id, or nullptr (also before initialization).
    const Purchasing::Product* FindProduct(std::string_view productId) const;

    // Purchasing::StoreListener.
    void OnInitialized(Purchasing::StoreController& controller, Purchasing::StoreExtensions& extensions) override;
    void OnInitializeFailed(Purchasing::InitializationFailureReason reason) override;
    void OnInitializeFailed(Purchasing::InitializationFailureReason reason, std::string_view message) override;
    Purchasing::PurchaseProcessingResult ProcessPurchase(const Purchasing::PurchaseEventArgs& args) override;
    void OnPurchaseFailed(const Purchasing::Product& product, Purchasing::PurchaseFailureReason reason) override;

private:
    void BuildCatalogue();
    // The grant of PRODUCT by its id; false when no product of the catalogue has that id.
    bool Dispatch(const Purchasing::Product& product);
    void GrantPack(const Datas::BundleData& pack, const Purchasing::Product& product);
    void GrantNoAds(const Purchasing::Product& product);
    // The attribution tag of a no-ads purchase by the screen in front ("noads-Shop-Level:",
    // "noads-Map-Level:", "noads-Scene-Level:" or "noads-Offer-Level:" and the level), or empty
    // when none of those screens is in front.
    static std::string NoAdsTag(std::string_view productId);
    // The purchase report to the attribution service: the product, its price, currency,
    // transaction and receipt under TAG.
    static void ReportPurchase(const Purchasing::Product& product, std::string tag);
};

}  // namespace Controller
