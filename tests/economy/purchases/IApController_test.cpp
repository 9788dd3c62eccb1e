// The game's purchase controller over the shipped catalogue and the simulated store: the product
// catalogue, prices, and the grant of every kind of product, once per purchase.

#include "economy/purchases/IApController.h"

#include <gtest/gtest.h>

#include "core/data/OfferItem.h"
#include "core/data/PlayerData.h"
#include "economy/offers/BundleData.h"
#include "economy/offers/OfferWallManager.h"
#include "economy/purchases/ShopControls.h"
#include "economy/shop/EconomyScene.h"
#include "economy/shop/ShopModel.h"
#include "economy/shop/ShopViewModel.h"
#include "core/ui/UIModule.h"
#include "engine/data/Resources.h"
#include "sdk/Services.h"
#include "sdk/attribution/Attribution.h"
#include "services/analytics/AttribZelControl.h"
#include "engine/core/Log.h"
#include "engine/platform/CurrencyFormat.h"
#include "engine/platform/TempDir.h"
#include "sdk/purchasing/SimulatedStore.h"
#include "sdk/purchasing/Store.h"

namespace hftest {
namespace {

using Controller::IApController;
using Datas::PlayerData;

// Fixture that runs the purchase controller over a simulated store with a chosen outcome.
// StartGame starts a scene and lets the store connect and deliver what it still holds, and Buy
// requests a product and waits for the delivery. Restarting the game within one test keeps the
// temporary directory, and with it the ledger, unless the test replaces data.
class IApControllerTest : public EconomyScene {
protected:
    void SetUp() override {
        EconomyScene::SetUp();
        engine::currency::SetCurrentLocale("en_US");
    }
    void TearDown() override {
        engine::currency::SetCurrentLocale("");
        EconomyScene::TearDown();
    }
    // The hook resets the static controllers and copies the outcome field into the store settings.
    // A test that changes outcome therefore sees the effect only from its next StartGame.
    void BeforeSection(engine::World& world) override {
        Controls::ShopControls::ResetForTests();
        Managers::OfferWallManager::ResetForTests();
        Controls::AttribZelControl::ResetForTests();
        Kalmora::Core::UIModule::ResetForTests();
        auto settings = Purchasing::StoreSettings::Load();
        // The list holds a single outcome, taken from the fixture's field when the store is built.
        settings.outcomes = {outcome};
        store = &Purchasing::Store::Install(
            world, std::make_unique<Purchasing::SimulatedStore>(world, settings, data.Sub("purchases.db")));
    }
    // A scene start, run until the store has answered and re-delivered what it holds.
    void StartGame() {
        StartScene();
        world_->Frames(90);
    }
    IApController& controller() { return *IApController::instance; }
    // The call only requests the purchase. The grant arrives in later frames, so reading a balance
    // straight after BuyProductID would still show the old value.
    void Buy(std::string_view id) {
        controller().BuyProductID(id);
        world_->Frames(90);
    }

    engine::TempDir data{"hf-iap"};
    Purchasing::PurchaseOutcome outcome = Purchasing::PurchaseOutcome::Complete;
    Purchasing::SimulatedStore* store = nullptr;
};

TEST_F(IApControllerTest, TheCatalogueListsPacksThenOffersThenNoAds) {
    StartGame();
    auto& c = controller();
    ASSERT_TRUE(c.IsInitialized());
    const auto& ids = c.iapItemList;
    // The count of five is also the offset used below: packs fill places 0 to 4 and the offers
    // follow from place 5, so a new pack changes both numbers.
    ASSERT_EQ(c.bundlesID.size(), 5u);
    for (std::size_t i = 0; i < c.bundlesID.size(); ++i) EXPECT_EQ(ids[i], c.bundlesID[i]->purchaseID);
    for (std::size_t i = 0; i < c.offerID.size(); ++i) EXPECT_EQ(ids[5 + i], c.offerID[i]->discountOfferID);
    // The two no-ads products are checked from the end, so their places do not depend on how many
    // offers there are.
    EXPECT_EQ(ids[ids.size() - 2], "removeads");
    EXPECT_EQ(ids.back(), "removeads_offer");
    // Victory, piggy-bank and defeat offers are sold; the ad offer is the no-ads product.
    for (const auto* offer : c.offerID) EXPECT_NE(offer->offerType, Items::OfferType::adOffer);
    EXPECT_EQ(c.offerID.size(), 10u);
    // Every registered product is on sale in the shipped store settings.
    for (const auto& id : ids) EXPECT_NE(c.FindProduct(id), nullptr) << id;
}

TEST_F(IApControllerTest, PricesComeFromTheStoreOnlyForKnownProducts) {
    // StartScene is used here instead of StartGame, because the first check needs the moment
    // before the store has answered.
    StartScene();
    EXPECT_EQ(controller().GetItemPrice("removeads"), std::nullopt) << "not initialized yet";
    world_->Frames(90);
    EXPECT_EQ(controller().GetItemPrice("removeads"), "$2.99");
    EXPECT_EQ(controller().GetItemPrice("pack_stormbreaker"), "$19.99");
    EXPECT_EQ(controller().GetItemPrice("unknown"), std::nullopt);
}

TEST_F(IApControllerTest, EveryKindOfProductGrantsWhatItSells) {
    struct Case {
        const char* product;
        int coins;
        int diamonds;
        std::vector<const char*> owned;
        bool noAds;
    };
    // The coins and diamonds are gains, owned lists the items that must be in the inventory, and
    // noAds says whether ads end. Of the two diamond packs, only the larger one switches ads off.
    const Case cases[] = {
        {"diamonds_550", 0, 550, {}, false},
        {"diamonds_1200", 0, 1200, {}, true},
        {"pack_nightfall", 5000, 0, {"105", "303", "pack_nightfall"}, true},
        {"removeads", 0, 0, {}, true},
        {"removeads_offer", 0, 0, {}, true},
        {"offer_victory_sniper_105", 0, 150, {"105"}, false},
        {"offer_defeat_diamonds", 0, 80, {}, false},
        {"500_money_box", 0, 500, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.product);
        engine::PlayerPrefs::DeleteAll();
        data = engine::TempDir("hf-iap");  // a fresh store ledger too
        // The bank holds 420 while its product sells 500, which separates the two: the purchase
        // must add the product's 500 and empty the bank, and every other product must leave the
        // 420 alone.
        PlayerData::SetMoneyBoxDiamond(420);
        StartGame();
        // The balances are read after the start and before the purchase, so that starting values
        // do not count as part of the grant.
        const int coins = PlayerData::Coin(), diamonds = PlayerData::Diamond();
        int noAdsEvents = 0;
        // The delegate writes to a local of this loop pass, and the event is static. It must be
        // removed before the pass ends, or a later purchase would call into a dead variable.
        engine::Delegate<bool> count(this, [&](bool) { ++noAdsEvents; });
        Controls::ShopControls::NoAdsBought += count;
        Buy(c.product);
        Controls::ShopControls::NoAdsBought -= count;
        EXPECT_EQ(PlayerData::Coin(), coins + c.coins);
        EXPECT_EQ(PlayerData::Diamond(), diamonds + c.diamonds);
        // A quantity of exactly 1 also catches a pack that grants the same item twice.
        for (const char* id : c.owned) EXPECT_EQ(inventory().GetQuantity(id), 1) << id;
        EXPECT_EQ(PlayerData::NoAdsPurchased(), c.noAds);
        // A product that ends ads must raise the event once and the others not at all, so
        // listeners can rely on one call for each purchase.
        EXPECT_EQ(noAdsEvents, c.noAds ? 1 : 0);
        EXPECT_EQ(PlayerData::MoneyBoxDiamond(), std::string_view(c.product) == "500_money_box" ? 0 : 420);
        EXPECT_EQ(store->ledger().InState(Purchasing::TransactionState::Finished).size(), 1u);
    }
}

TEST_F(IApControllerTest, AWeaponPackIsWornAtOnce) {
    StartGame();
    Buy("pack_stormbreaker");
    // Buying the pack selects its weapon and its armour as well as adding them to the inventory.
    // The damage checked below is that of the worn weapon.
    EXPECT_EQ(PlayerData::SelectedSniperWeapon(), "106");
    EXPECT_EQ(PlayerData::SelectedArmor(), "304");
    EXPECT_EQ(PlayerData::GunDamage(), 250);
    EXPECT_TRUE(shop().Find("106")->item->consumable);
}

TEST_F(IApControllerTest, APaymentApprovedWhileTheGameWasClosedIsGrantedAtTheNextStart) {
    // The outcome is set before StartGame because the store reads it when it is installed. A
    // pending payment grants nothing yet, so the balance stays at 0.
    outcome = Purchasing::PurchaseOutcome::Pending;
    StartGame();
    Buy("diamonds_100");
    EXPECT_EQ(PlayerData::Diamond(), 0);
    outcome = Purchasing::PurchaseOutcome::Complete;
    // The directory is unchanged, so the new store finds the unfinished payment in the ledger and
    // delivers it during the start. The third start proves that it was then finished: the balance
    // stays at 100 and does not become 200.
    StartGame();
    EXPECT_EQ(PlayerData::Diamond(), 100);
    StartGame();
    EXPECT_EQ(PlayerData::Diamond(), 100);
}

TEST_F(IApControllerTest, ARepeatedDeliveryOfOnePurchaseGrantsOnce) {
    StartGame();
    // The product is copied so that a transaction id can be set without touching the controller's
    // own record.
    Purchasing::Product delivered = *controller().FindProduct("diamonds_550");
    delivered.transactionID = "t-repeat";
    using Purchasing::PurchaseProcessingResult;
    EXPECT_EQ(controller().ProcessPurchase({delivered}), PurchaseProcessingResult::Complete);
    // The second delivery must also answer Complete, so that the store stops sending it, yet grant
    // nothing: the balance is 550, not 1100.
    EXPECT_EQ(controller().ProcessPurchase({delivered}), PurchaseProcessingResult::Complete);
    EXPECT_EQ(PlayerData::Diamond(), 550);
}

TEST_F(IApControllerTest, UnknownProductsAreRefusedOrKeptPending) {
    StartGame();
    engine::log::Capture capture;
    controller().BuyProductID("not_on_sale");
    world_->Frames(90);
    EXPECT_TRUE(capture.Contains("BuyProductID: FAIL. Not purchasing product"));
    // The refusal happens before the store is involved, so the ledger must hold neither a started
    // nor a finished transaction.
    EXPECT_TRUE(store->ledger().InState(Purchasing::TransactionState::Started).empty());
    EXPECT_TRUE(store->ledger().InState(Purchasing::TransactionState::Finished).empty());

    // This is the other way in: the store delivers a product that the controller does not know.
    // Answering Pending keeps the payment open instead of finishing it with nothing granted.
    Purchasing::Product stray;
    stray.definition.id = "not_on_sale";
    EXPECT_EQ(controller().ProcessPurchase({stray}), Purchasing::PurchaseProcessingResult::Pending);
    EXPECT_TRUE(capture.Contains("purchase Failed Zel Game"));
}

TEST_F(IApControllerTest, ACancelledPurchaseGrantsNothing) {
    // As with the other outcomes, this must be set before the store is built in StartGame.
    outcome = Purchasing::PurchaseOutcome::Cancel;
    StartGame();
    engine::log::Capture capture;
    Buy("diamonds_550");
    EXPECT_EQ(PlayerData::Diamond(), 0);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Purchase Failed"));
}

TEST_F(IApControllerTest, StartUpRestoreOnlyRaisesThePurchaseStartedEvent) {
    StartGame();
    int started = 0;
    // The event is static and the lambda counts into a local, so the delegate is taken off again
    // before the test ends.
    engine::Delegate<> count(this, [&] { ++started; });
    Controls::ShopControls::PurchaseProcessStarted += count;
    auto controls = Controls::ShopControls::Instance();
    // The first call finds no recorded purchase and raises the event. Once any purchase is
    // recorded, the second call raises nothing and the count stays at 1.
    controls->Initialize();
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(controls->_userInitiated);
    PlayerData::SetAnyIAPPurchased(true);
    controls->Initialize();
    EXPECT_EQ(started, 1);
    Controls::ShopControls::PurchaseProcessStarted -= count;
}

// Attribution receives each granted purchase once: under its product's token when the token table
// has one, and under the account's general purchase token. A no-ads purchase is reported only when
// it came from a screen (here the shop).
TEST_F(IApControllerTest, AGrantedPurchaseIsReportedToAttributionOnce) {
    struct Case {
        const char* product;
        bool fromShop;
        bool productToken;
        bool reported;
    };
    // The last two rows sell the same product and differ only in where it is bought, so they
    // isolate the effect of the shop screen on reporting.
    const Case cases[] = {
        {"500_money_box", false, true, true},
        {"diamonds_550", false, false, true},
        {"pack_nightfall", false, false, true},
        {"removeads", false, true, false},
        {"removeads", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.product) + (c.fromShop ? " from the shop" : ""));
        engine::PlayerPrefs::DeleteAll();
        data = engine::TempDir("hf-iap");
        StartGame();
        // The services belong to the world, so attribution is started again for each case, after
        // the scene and before the purchase.
        auto& services = sdk::Services::Of(world_->world);
        sdk::attribution::Config config;
        config.appToken = "apptoken0001";
        services.attribution().Start(std::move(config));
        // The shop has to be registered, initialized and open at the moment of purchase for the
        // purchase to count as made from a screen.
        if (c.fromShop) {
            engine::GameObject* popup = engine::Instantiate(*engine::Resources::LoadTemplate("UI/Economy/Shop"));
            ASSERT_NE(popup, nullptr);
            auto* shop = popup->GetComponent<ViewModels::ShopViewModel>();
            auto& module = world_->Make("UI").AddComponent<Kalmora::Core::UIModule>();
            module.viewModels = {engine::Ref<Kalmora::Core::ViewModel<>>(shop)};
            ASSERT_TRUE(module.InitializeModule());
            shop->Model()->Initialize();
            shop->Open();
            world_->Frames(30);
        }
        // Events sent before the purchase, such as those of the start, are counted here and cut
        // off below, so that only the purchase's own events are compared.
        const std::size_t before = services.attribution().events().size();
        engine::log::Capture capture;
        Buy(c.product);
        // This is a reference to the live list, while sent is a copy. The final check uses the
        // reference to see whether the second delivery has added anything.
        const auto& events = services.attribution().events();
        const std::vector<sdk::attribution::Event> sent(events.begin() + static_cast<std::ptrdiff_t>(before), events.end());
        // An unreported purchase must send nothing at all, not even the general event, so the
        // token checks are skipped.
        if (!c.reported) {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        const auto tables = Controls::AttribZelControl::Instance()->attribZelEvents;
        ASSERT_NE(tables, nullptr);
        std::vector<std::string> tokens;
        // A product with its own token sends two events, the product's first and the general one
        // second. Without a token there is only the general event, and a warning names the
        // product.
        if (c.productToken) tokens.push_back(*tables->GetShopEventCode(c.product));
        else EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, c.product));
        tokens.push_back(services.settings().GetString("attribution-purchase-token"));
        ASSERT_EQ(sent.size(), tokens.size());
        const auto& finished = store->ledger().InState(Purchasing::TransactionState::Finished);
        ASSERT_EQ(finished.size(), 1u);
        const Purchasing::Product& product = *controller().FindProduct(c.product);
        for (std::size_t i = 0; i < sent.size(); ++i) {
            EXPECT_EQ(sent[i].token(), tokens[i]);
            ASSERT_TRUE(sent[i].revenue());
            // The reported revenue is 85 percent of the store price: for diamonds_550 at 4.99 that
            // is 4.2415. Both events of one purchase carry the full amount, not a share of it.
            EXPECT_NEAR(*sent[i].revenue(), product.metadata.localizedPrice * 0.85, 1e-6);
            EXPECT_EQ(sent[i].currency(), product.metadata.isoCurrencyCode);
            // The id must be the one in the store's ledger, which ties each reported event to the
            // real transaction.
            EXPECT_EQ(sent[i].transactionId(), finished.front().transactionId);
        }
        // The same purchase delivered again is neither granted nor reported again.
        Purchasing::Product again = product;
        // Reusing the finished transaction's id is what makes this a repeat. A new id would stand
        // for a new purchase.
        again.transactionID = finished.front().transactionId;
        controller().ProcessPurchase({again});
        EXPECT_EQ(events.size(), before + sent.size());
    }
}

}  // namespace
}  // namespace hftest
