// The store-packs popup over the shipped packs, its real layout and the simulated store: the
// order of cards and rows, prices, the bought look, one purchase per tap, and the shown grant.

#include <gtest/gtest.h>

#include "core/data/PlayerData.h"
#include "core/ui/UIModule.h"
#include "economy/offers/BundleData.h"
#include "economy/offers/BundleItemElement.h"
#include "economy/offers/BundleItemModel.h"
#include "economy/offers/BundleShopItemElement.h"
#include "economy/offers/BundleViewModel.h"
#include "economy/offers/OfferWallManager.h"
#include "economy/purchases/IApController.h"
#include "economy/purchases/ShopControls.h"
#include "economy/shop/EconomyScene.h"
#include "engine/core/Log.h"
#include "engine/platform/CurrencyFormat.h"
#include "engine/platform/TempDir.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "sdk/purchasing/SimulatedStore.h"
#include "sdk/purchasing/Store.h"

namespace hftest {
namespace {

using Datas::PlayerData;

// Fixture for the packs popup over a simulated store whose ledger the tests can inspect. The popup
// is built only after the store has had 90 frames to answer. Open and CloseAgain wait out the
// transitions so that tests can repeat them. The element list mixes two types, full cards and
// currency rows, and the helpers below find one by its product id.
class PacksPopupTest : public EconomyScene {
protected:
    void SetUp() override {
        EconomyScene::SetUp();
        engine::currency::SetCurrentLocale("en_US");
    }
    void TearDown() override {
        engine::currency::SetCurrentLocale("");
        EconomyScene::TearDown();
    }
    void BeforeSection(engine::World& world) override {
        Kalmora::Core::UIModule::ResetForTests();
        Controls::ShopControls::ResetForTests();
        Managers::OfferWallManager::ResetForTests();
        // The world's store takes ownership through the unique_ptr, and the fixture keeps a
        // borrowed pointer to read the ledger. It is replaced whenever the hook runs again.
        store = &Purchasing::Store::Install(
            world, std::make_unique<Purchasing::SimulatedStore>(world, Purchasing::StoreSettings::Load(),
                                                                data.Sub("purchases.db")));
    }
    void StartWithPopup() {
        StartScene();
        world_->Frames(90);  // the store answers
        engine::GameObject* popup = engine::Instantiate(*engine::Resources::LoadTemplate("UI/Economy/Packs"));
        ASSERT_NE(popup, nullptr);
        vm = popup->GetComponent<ViewModels::BundleViewModel>();
        auto& module = world_->Make("UI").AddComponent<Kalmora::Core::UIModule>();
        module.viewModels = {engine::Ref<Kalmora::Core::ViewModel<>>(vm)};
        ASSERT_TRUE(module.InitializeModule());
    }
    void Open() {
        vm->Open();
        world_->Frames(30);
    }
    void CloseAgain() {
        vm->Model()->Close();
        world_->Frames(30);
    }
    static std::string Product(const engine::Ref<Elements::ItemElement>& e) {
        // Cards and rows each carry their own Bundleid, so the type is tried first as a card, and
        // anything else is taken to be a row.
        if (auto* card = dynamic_cast<Elements::BundleItemElement*>(e.get())) return card->Bundleid;
        return dynamic_cast<Elements::BundleShopItemElement*>(e.get())->Bundleid;
    }
    Elements::BundleItemElement* Card(std::string_view id) {
        // The result is null both for an id that is not listed and for one listed as a row, such
        // as diamonds_550, because the cast to a card then fails.
        for (auto& e : vm->elements)
            if (Product(e) == id) return dynamic_cast<Elements::BundleItemElement*>(e.get());
        return nullptr;
    }

    engine::TempDir data{"hf-packs"};
    Purchasing::SimulatedStore* store = nullptr;
    ViewModels::BundleViewModel* vm = nullptr;
};

TEST_F(PacksPopupTest, PacksAreListedByPriceAsCardsAndRowsWithTheStoresPrices) {
    StartWithPopup();
    Open();
    std::vector<std::string> order;
    for (auto& e : vm->elements) order.push_back(Product(e));
    EXPECT_EQ(order, (std::vector<std::string>{"diamonds_100", "diamonds_550", "diamonds_1200", "pack_nightfall",
                                               "pack_stormbreaker"}));
    // Index 1 is diamonds_550 by the order checked above, and the cast proves that it is shown as
    // a row and not as a card.
    auto* row = dynamic_cast<Elements::BundleShopItemElement*>(vm->elements[1].get());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->goldAmount->text(), "+550");
    EXPECT_EQ(row->buyAmount->text(), "$4.99");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that accepts any suffix on the object's name.
    EXPECT_EQ(row->transform().parent()->gameObject().name().rfind("CurrencyBox", 0), 0u) << "rows sit in their box";
    Elements::BundleItemElement* card = Card("pack_nightfall");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->moneyAmount->text(), "+5000");
    EXPECT_EQ(card->damageValue_text->text(), "+120");
    EXPECT_TRUE(card->bundleButton->activeSelf());
    EXPECT_TRUE(card->noAdsObj->activeSelf());
}

TEST_F(PacksPopupTest, AnOwnedPackShowsItsBoughtLookWhenThePopupOpens) {
    StartWithPopup();
    // The pack is owned before the popup opens, so its look has to come from the inventory at
    // opening and not from a purchase event.
    inventory().AddItem("pack_stormbreaker", 1);
    Open();
    Elements::BundleItemElement* card = Card("pack_stormbreaker");
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->bundleButton->activeSelf());
    EXPECT_TRUE(card->equipShow->activeSelf());
    EXPECT_FALSE(card->bundleButton->GetComponent<engine::ui::Button>()->IsInteractable());
}

TEST_F(PacksPopupTest, ATapAfterThreeOpeningsStartsOnePurchaseAndItsGrantIsShown) {
    StartWithPopup();
    // The repeated openings are the point of the test: if each opening added another press
    // handler, the single tap below would ask for three purchases.
    Open();
    CloseAgain();
    Open();
    CloseAgain();
    Open();
    const int coins = PlayerData::Coin();
    Elements::BundleItemElement* card = Card("pack_nightfall");
    // The capture starts before the press so that a complaint about a second pending purchase
    // would be seen.
    engine::log::Capture capture;
    card->bundleButton->GetComponent<engine::ui::Button>()->Press();
    world_->Frames(90);
    EXPECT_FALSE(capture.Contains("ExistingPurchasePending")) << "one tap, one purchase";
    // The ledger is the second proof of a single purchase. A missing log message alone would also
    // fit a tap that did nothing.
    EXPECT_EQ(store->ledger().InState(Purchasing::TransactionState::Finished).size(), 1u);
    EXPECT_EQ(PlayerData::Coin(), coins + 5000);
    EXPECT_EQ(PlayerData::SelectedSniperWeapon(), "105");
    EXPECT_TRUE(PlayerData::NoAdsPurchased());
    EXPECT_TRUE(card->equipShow->activeSelf());
    // This pack switches ads off, so the no-ads mark must vanish from every row and from the card
    // while the popup is still open, without a reopening.
    for (auto& e : vm->elements) {
        if (auto* row = dynamic_cast<Elements::BundleShopItemElement*>(e.get())) {
            EXPECT_FALSE(row->noAdsObje->activeSelf());
        }
    }
    EXPECT_FALSE(card->noAdsObj->activeSelf());
    // The reference to the tapped element must be released once the grant has been shown.
    EXPECT_FALSE(vm->currentElement);
}

TEST_F(PacksPopupTest, WithoutAStorePriceTheCardShowsTheCatalogueCost) {
    StartWithPopup();
    // Without a store there is no localized price, so PriceOf falls back to the pack's own cost
    // and formats it with the pinned locale: 4.99 becomes $4.99.
    Controller::IApController::instance->m_StoreController = nullptr;  // as before the store answered
    Models::BundleItemModel pack;
    pack.cost = 4.99f;
    EXPECT_EQ(Elements::BundleItemElement::PriceOf(pack), "$4.99");
}

}  // namespace
}  // namespace hftest
