/*
 * Connects the game to the store: it builds the product catalogue, answers price queries, starts
 * purchases and grants what the store delivers. Awake collects the products from the shop and
 * offer managers, Start hands them to the store, and OnInitialized supplies the controller that
 * prices and purchases depend on. A delivery enters at ProcessPurchase, and Dispatch picks the
 * pack, no-ads or offer grant by product id. Balances are changed through PurchaseGrantJournal,
 * keyed by transaction id, so a repeated delivery adds nothing. The screens are refreshed after
 * the grant, never before it.
 */
#include "economy/purchases/IApController.h"

#include "core/data/OfferItem.h"
#include "core/data/PlayerData.h"
#include "core/data/ShopItemCategory.h"
#include "economy/inventory/InventoryManager.h"
#include "economy/offers/BundleData.h"
#include "economy/offers/BundleGroupItem.h"
#include "economy/offers/BundleItemModel.h"
#include "economy/offers/BundleViewModel.h"
#include "economy/offers/OfferWallManager.h"
#include "economy/offers/OfferWallViewModel.h"
#include "economy/offers/OfferWallView.h"
#include "economy/shop/ShopViewModel.h"
#include "economy/shop/ShopView.h"
#include "core/flow/UIManager.h"
#include "gameplay/levels/LevelManager.h"
#include "progression/map/MapView.h"
#include "services/analytics/AttribZelControl.h"
#include "economy/purchases/IapLoadingViewModel.h"
#include "economy/purchases/PurchaseGrantJournal.h"
#include "economy/purchases/PurchaseSheet.h"
#include "economy/purchases/ShopControls.h"
#include "economy/shop/RegisteredScreen.h"
#include "economy/shop/ShopManager.h"
#include "core/data/ArmorItem.h"
#include "core/data/WeaponItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/data/Registry.h"
#include "engine/platform/CurrencyFormat.h"
#include "progression/results/TopBar.h"
#include "sdk/purchasing/SimulatedStore.h"
#include "sdk/purchasing/Store.h"
#include "sdk/purchasing/StoreController.h"

namespace Controller {

namespace {

using Datas::PlayerData;

// An ad offer is left out because the popup sells it as kRemoveAdsOffer, which the catalogue adds
// by itself.
bool IsRegisteredOffer(Items::OfferType type) {
    return type == Items::OfferType::victoryOffer || type == Items::OfferType::moneyBoxOffer ||
           type == Items::OfferType::defeatOffer;
}

// The journal writes the owned items to PlayerData behind the inventory manager's back, so the
// manager has to reread them or it would go on showing the old set.
void ReloadOwnedItems() {
    if (auto inventory = Managers::InventoryManager::Instance()) inventory->Initialize();
}

}  // namespace

void IApController::Reflect(engine::Registry& registry) {
    registry.Component<IApController>("Controller.IApController");
}

void IApController::Awake() {
    // A second controller, for instance from a scene loaded again, removes its own object and
    // leaves the first one with its store connection in place.
    if (instance && instance.get() != this) {
        engine::World::Current().Destroy(gameObject());
        return;
    }
    instance = engine::Ref<IApController>(this);
    // Kept across scene loads, which only root objects survive: it leaves its scene section.
    if (transform().parent()) transform().SetParent(nullptr, true);
    engine::World::Current().DontDestroyOnLoad(gameObject());
    // A grant cut by a killed game is finished before anything else reads the balances.
    if (PurchaseGrantJournal::Recover()) ReloadOwnedItems();
    // A player at the window (the real-time driver) confirms each purchase on the store's sheet;
    // headless runs and tests on the step driver let the store answer by itself.
    engine::World& world = engine::World::Current();
    if (world.driver().realtime()) PurchaseSheet::InstallOn(Purchasing::Store::Of(world));
    // Runs once, here, so the shop and offer managers must already exist with their lists filled;
    // a manager that is absent adds no products.
    BuildCatalogue();
}

void IApController::Start() { InitializePurchasing(); }

void IApController::OnDestroy() {
    // Done for a duplicate too, so the store keeps no reference to a destroyed listener. The
    // shared instance is cleared only by the controller that owns it.
    Purchasing::Store::Forget(*this);
    if (instance.get() == this) {
        instance.reset();
        m_StoreExtensionProvider = nullptr;
    }
}

// Fills three lists in step: bundlesID and offerID keep the records that Dispatch grants from, and
// iapItemList keeps the plain ids that GetItemPrice accepts. Clearing first keeps a second call
// from doubling the entries.
void IApController::BuildCatalogue() {
    bundlesID.clear();
    offerID.clear();
    iapItemList.clear();
    if (auto shop = Managers::ShopManager::Instance())
        for (const auto& [id, pack] : shop->bundleEntries)
            if (pack && pack->bundle) {
                bundlesID.push_back(pack->bundle);
                iapItemList.push_back(pack->bundle->purchaseID);
            }
    if (auto offers = Managers::OfferWallManager::Instance())
        for (const auto* offer : offers->offerItemList)
            if (offer && IsRegisteredOffer(offer->offerType)) {
                offerID.push_back(offer);
                iapItemList.push_back(offer->discountOfferID);
            }
    // The two no-ads products have no record, so their ids are added by hand here and again in
    // InitializePurchasing.
    iapItemList.emplace_back(kRemoveAds);
    iapItemList.emplace_back(kRemoveAdsOffer);
}

// Called from Start and again by each price query. Once the store has answered it returns at once;
// after a failed start the next price query tries again.
void IApController::InitializePurchasing() {
    if (IsInitialized()) return;
    Purchasing::CatalogueBuilder builder;
    // Offers are consumable, so the same one can be bought repeatedly. Packs bring their own type,
    // and no-ads is bought once for good.
    for (const auto* offer : offerID) builder.AddProduct(offer->discountOfferID, Purchasing::ProductType::Consumable);
    for (const auto* pack : bundlesID) builder.AddProduct(pack->purchaseID, pack->type);
    builder.AddProduct(std::string(kRemoveAds), Purchasing::ProductType::NonConsumable);
    builder.AddProduct(std::string(kRemoveAdsOffer), Purchasing::ProductType::NonConsumable);
    Purchasing::Store::Initialize(*this, builder);
}

// Purchases need both pointers, while IapLoadState, used for prices, asks for the controller
// alone. OnInitialized sets the two together.
bool IApController::IsInitialized() const { return m_StoreController && m_StoreExtensionProvider; }

bool IApController::IapLoadState() const { return m_StoreController != nullptr; }

const Purchasing::Product* IApController::FindProduct(std::string_view productId) const {
    return m_StoreController ? m_StoreController->products().WithID(productId) : nullptr;
}

// Returns the store's price as text in the format of its currency, or nothing while the store
// isn't ready, the id is not in the catalogue or the store doesn't know it. Callers must bring
// their own fallback, as OfferView does.
std::optional<std::string> IApController::GetItemPrice(std::string_view productId) {
    InitializePurchasing();
    if (!IapLoadState()) return std::nullopt;
    bool known = false;
    // Only ids collected by BuildCatalogue get a price, even if the store could find the product.
    for (const auto& id : iapItemList) known = known || id == productId;
    if (!known) return std::nullopt;
    const Purchasing::Product* product = FindProduct(productId);
    if (!product) return std::nullopt;
    return engine::currency::FormatInCurrencyLocale(product->metadata.localizedPrice, product->metadata.isoCurrencyCode);
}

// Only starts the purchase and returns no result. Success comes back through ProcessPurchase and
// failure through OnPurchaseFailed; an unknown or unavailable product ends here with a log line
// and no loading overlay.
void IApController::BuyProductID(std::string_view productId) {
    const Purchasing::Product* product = IsInitialized() ? FindProduct(productId) : nullptr;
    if (!product || !product->availableToPurchase) {
        engine::log::Info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    engine::log::Info("Purchasing product asychronously: '" + std::string(productId) + "'");
    m_StoreController->InitiatePurchase(*product);
    OpenUILoading(true);
}

void IApController::OpenUILoading(bool /*state*/) {
    if (auto* overlay = Economy::RegisteredScreen<ViewModels::IapLoadingViewModel>()) overlay->Open();
}

// Grants nothing by itself. Once the store is ready it logs that restoring is unsupported, then
// passes the request to ShopControls if PlayerData has no purchase on record.
void IApController::RestorePurchases() {
    if (!IsInitialized()) {
        engine::log::Info("RestorePurchases FAIL. Not initialized.");
        return;
    }
    // This platform has no store that restores on request; restored products would arrive
    // through ProcessPurchase.
    engine::log::Info("RestorePurchases FAIL. Not supported on this platform. Current = " +
                      engine::Application::platformName());
    if (!PlayerData::AnyIAPPurchased())
        if (auto controls = Controls::ShopControls::Instance()) controls->RestorePurchases();
}

void IApController::OnInitialized(Purchasing::StoreController& controller, Purchasing::StoreExtensions& extensions) {
    // Only the addresses are kept, so both objects must outlive their use here. From this point
    // IsInitialized is true and prices and purchases work.
    m_StoreController = &controller;
    m_StoreExtensionProvider = &extensions;
}

void IApController::OnInitializeFailed(Purchasing::InitializationFailureReason reason) {
    OnInitializeFailed(reason, "");
}

// Only logs. The store pointers stay as they were, so IsInitialized remains false and purchases
// are refused until a later attempt succeeds.
void IApController::OnInitializeFailed(Purchasing::InitializationFailureReason reason, std::string_view message) {
    engine::log::Info("Billing failed to initialize! erorr:" + std::string(message));
    switch (reason) {
        case Purchasing::InitializationFailureReason::PurchasingUnavailable:
            engine::log::Info("Billing disabled!");
            break;
        case Purchasing::InitializationFailureReason::NoProductsAvailable:
            engine::log::Info("No products available for purchase!");
            break;
        case Purchasing::InitializationFailureReason::AppNotKnown:
            engine::log::Error("Is your App correctly uploaded on the relevant publisher console?");
            break;
    }
}

// Complete tells the store that the purchase is settled, so it may be returned only after a grant
// has been made or found already made. Pending leaves it open for another delivery, which is the
// answer for an unknown product or when the offer manager is absent.
Purchasing::PurchaseProcessingResult IApController::ProcessPurchase(const Purchasing::PurchaseEventArgs& args) {
    if (Dispatch(args.purchasedProduct)) return Purchasing::PurchaseProcessingResult::Complete;
    engine::log::Info("purchase Failed Zel Game");
    return Purchasing::PurchaseProcessingResult::Pending;
}

// Tries packs, then no-ads, then offers, and stops at the first match, so an id present in two
// lists is granted as the earlier kind. The id comes from the delivered product and not from the
// last tap, which lets a purchase from an earlier session be granted too.
bool IApController::Dispatch(const Purchasing::Product& product) {
    const std::string& id = product.definition.id;
    // A purchase is reported once, when it is granted; a delivery of a purchase granted before
    // reports nothing.
    const bool fresh = !PurchaseGrantJournal::IsGranted(product.transactionID);
    // For product "pack_a" with last played level 12 this gives "pack_a-LEVEL12".
    const std::string levelTag = id + "-LEVEL" + std::to_string(PlayerData::LastPlayedLevel());
    for (const auto* pack : bundlesID)
        if (pack->purchaseID == id) {
            GrantPack(*pack, product);
            if (fresh) ReportPurchase(product, levelTag);
            return true;
        }
    if (id == kRemoveAds || id == kRemoveAdsOffer) {
        // The screen in front is read before the grant, which closes the offer popup.
        const std::string tag = NoAdsTag(id);
        GrantNoAds(product);
        if (fresh && !tag.empty()) ReportPurchase(product, tag);
        return true;
    }
    for (const auto* offer : offerID)
        if (offer->discountOfferID == id) {
            auto offers = Managers::OfferWallManager::Instance();
            // False leaves the purchase pending: the offer manager belongs to the game scene and
            // may not be there when a delivery arrives.
            if (!offers || !offers->OfferBuyComplete(id, product.transactionID)) return false;
            if (fresh) ReportPurchase(product, levelTag);
            return true;
        }
    return false;
}

// Names the screen a no-ads purchase was made from, for example "noads-Shop-Level:12". An empty
// result means no matching screen is up, and Dispatch then grants without reporting.
std::string IApController::NoAdsTag(std::string_view productId) {
    const auto shown = [](const auto* screen) { return screen && screen->View() && screen->View()->IsOpened(); };
    std::string tag;
    // The cheaper product counts only with the offer popup open; if it is closed the tag stays
    // empty and the other screens aren't tried.
    if (productId == kRemoveAdsOffer) {
        if (shown(Economy::RegisteredScreen<ViewModels::OfferWallViewModel>())) tag = "noads-Offer-Level:";
    } else if (shown(Economy::RegisteredScreen<ViewModels::ShopViewModel>())) {
        tag = "noads-Shop-Level:";
    } else if (auto ui = Managers::UIManager::Instance();
               ui && ui->_mapView && ui->_mapView->gameObject().activeInHierarchy()) {
        tag = "noads-Map-Level:";
    } else if (auto levels = Managers::LevelManager::Instance(); levels && levels->CurrentLevel) {
        auto module = Kalmora::Core::UIModule::Instance();
        auto bar = module ? module->Get<ViewModels::TopBarViewModel>() : engine::Ref<ViewModels::TopBarViewModel>();
        if (bar && bar->sceneNoAds) tag = "noads-Scene-Level:";
    }
    if (tag.empty()) return tag;
    return tag + std::to_string(PlayerData::LastPlayedLevel());
}

// Does nothing without an attribution control. The two calls differ only in the price argument,
// which is cast to float for the no-ads products.
void IApController::ReportPurchase(const Purchasing::Product& product, std::string tag) {
    auto attribution = Controls::AttribZelControl::Instance();
    if (!attribution) return;
    const std::vector<std::string> tags{std::move(tag)};
    if (product.definition.id == kRemoveAds || product.definition.id == kRemoveAdsOffer)
        attribution->TriggerInAppEvent(tags, product.definition.id, static_cast<float>(product.metadata.localizedPrice),
                                       product.metadata.isoCurrencyCode, product.transactionID, product.receipt);
    else
        attribution->TriggerInAppEvent(tags, product.definition.id, product.metadata.localizedPrice,
                                       product.metadata.isoCurrencyCode, product.transactionID, product.receipt);
}

// Grants a pack in one journal entry and then brings the game up to date. A weapon-and-armour pack
// gives coins and its items, a currency pack gives diamonds. The order matters: the journal
// decides first whether this transaction is new, and the refreshes after it read the balances it
// has written.
void IApController::GrantPack(const Datas::BundleData& pack, const Purchasing::Product& product) {
    auto shop = Managers::ShopManager::Instance();
    auto inventory = Managers::InventoryManager::Instance();
    const Models::BundleItemModel* entry = shop ? shop->FindBundle(pack.purchaseID) : nullptr;
    // The record's class tells the two kinds apart: the cast gives null for a currency pack.
    const auto* group = dynamic_cast<const Items::BundleGroupItem*>(&pack);
    // A weapon-and-armour pack removes ads whatever its flag says; a currency pack by its flag.
    const bool noAds = group || (entry && entry->noAdsState);

    PurchaseGrant grant;
    if (group) {
        // Absolute balances, as in OfferBuyComplete: 500 coins and a pack of 2000 go in as 500 and
        // 2500.
        grant.Int("Coin", PlayerData::Coin(), PlayerData::Coin() + pack.inGameMoney, &PlayerData::SetCoin);
        if (inventory) {
            Managers::InventoryManager::Inventory after = inventory->inventory;
            if (group->weaponData) after.Add(group->weaponData->id, 1);
            if (group->ArmorData) after.Add(group->ArmorData->id, 1);
            // The pack is entered in the inventory under its own purchase id, next to the items it
            // contains.
            after.Add(pack.purchaseID, 1);
            grant.Text("Inventory", PlayerData::Inventory(), Managers::InventoryManager::TextOf(after),
                       &PlayerData::SetInventory);
        }
    } else {
        grant.Int("Diamond", PlayerData::Diamond(), PlayerData::Diamond() + pack.inGameMoney, &PlayerData::SetDiamond);
    }
    if (noAds) grant.Bool("nas", PlayerData::NoAdsPurchased(), true, &PlayerData::SetNoAdsPurchased);
    // Leaving here on a repeated delivery also skips the selection below, so gear the player has
    // chosen since is not swapped back.
    if (!PurchaseGrantJournal::Grant(product.transactionID, grant)) return;  // granted on an earlier delivery

    // Must come before the shop selection and the popup, which would otherwise work with an
    // inventory that lacks the new items.
    ReloadOwnedItems();
    Progression::TopBar::SetMoney(PlayerData::Coin());
    Progression::TopBar::SetDiamond(PlayerData::Diamond());
    if (group && shop) {
        // The pack's weapon and armour are shown in the shop from now on, and worn at once.
        if (group->weaponData) group->weaponData->consumable = true;
        if (group->ArmorData) group->ArmorData->consumable = true;
        if (group->ArmorData) shop->SetSelected(Enumerations::ShopItemCategory::Armor, group->ArmorData->id);
        if (group->weaponData) shop->SetSelected(Enumerations::ShopItemCategory::SniperGun, group->weaponData->id);
    }
    if (noAds)
        if (auto controls = Controls::ShopControls::Instance()) controls->InvokeNoAdsBought();
    // The store-packs popup, when the scene has one, shows the purchase on the pack's card.
    if (auto* packs = Economy::RegisteredScreen<ViewModels::BundleViewModel>()) packs->OnPurchaseComplate(pack.purchaseID);
}

// The journal's answer is ignored on purpose of the event below, which is raised for new and
// repeated deliveries alike. That event closes an open offer popup, so Dispatch works out the
// report tag beforehand.
void IApController::GrantNoAds(const Purchasing::Product& product) {
    PurchaseGrant grant;
    grant.Bool("nas", PlayerData::NoAdsPurchased(), true, &PlayerData::SetNoAdsPurchased);
    PurchaseGrantJournal::Grant(product.transactionID, grant);
    // Idempotent: also after a grant made on an earlier delivery.
    if (auto controls = Controls::ShopControls::Instance()) controls->InvokeNoAdsBought();
}

// Nothing was granted at this point, so there is nothing to undo and only the reason is logged.
void IApController::OnPurchaseFailed(const Purchasing::Product& product, Purchasing::PurchaseFailureReason reason) {
    // A warning, not an error: a player cancelling is no fault of the game.
    engine::log::Warning("Purchase Failed: " + product.definition.id + " (" + Purchasing::ToString(reason) + ")");
}

}  // namespace Controller
