// The offer popup over the shipped offers, its real layout and the simulated store: the offer of
// a level, the card filled wherever the popup opens, the delayed close button, and what buying
// each kind of offer grants and closes.

#include <gtest/gtest.h>

#include "core/data/OfferItem.h"
#include "core/data/PlayerData.h"
#include "core/ui/UIModule.h"
#include "economy/offers/OfferItemModel.h"
#include "economy/offers/OfferView.h"
#include "economy/offers/OfferWallManager.h"
#include "economy/offers/OfferWallModel.h"
#include "economy/offers/OfferWallViewModel.h"
#include "economy/purchases/ShopControls.h"
#include "economy/shop/EconomyScene.h"
#include "engine/platform/CurrencyFormat.h"
#include "engine/platform/TempDir.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "sdk/purchasing/SimulatedStore.h"
#include "sdk/purchasing/Store.h"

namespace hftest {
namespace {

using Datas::PlayerData;
using Items::OfferType;

// Fixture that runs the offer popup against a simulated store. The hook resets the UI, shop and
// offer singletons and installs the store, StartWithPopup waits for the store and then builds the
// popup, and OpenWith selects an offer and opens it. Pressing buy then goes through the game's own
// purchase path, and the tests read the result from PlayerData, the inventory and the number of
// close calls.
class OfferPopupTest : public EconomyScene {
protected:
    void SetUp() override {
        EconomyScene::SetUp();
        // The currency locale is global and shapes the price texts. Pinning it makes the expected
        // dollar strings independent of the machine that runs the tests.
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
        // The ledger file lives in the fixture's temporary directory, so scene starts that share
        // the directory share their purchases, and replacing data before a start gives an empty
        // ledger.
        Purchasing::Store::Install(world, std::make_unique<Purchasing::SimulatedStore>(
                                              world, Purchasing::StoreSettings::Load(), data.Sub("purchases.db")));
    }
    void StartWithPopup() {
        StartScene();
        // The popup is created only after these frames, when the store has had time to answer and
        // its prices can be shown.
        world_->Frames(90);
        engine::GameObject* popup = engine::Instantiate(*engine::Resources::LoadTemplate("UI/Economy/OfferWall"));
        ASSERT_NE(popup, nullptr);
        vm = popup->GetComponent<ViewModels::OfferWallViewModel>();
        auto& module = world_->Make("UI").AddComponent<Kalmora::Core::UIModule>();
        module.viewModels = {engine::Ref<Kalmora::Core::ViewModel<>>(vm)};
        ASSERT_TRUE(module.InitializeModule());
    }
    Managers::OfferWallManager& offers() { return *Managers::OfferWallManager::Instance(); }
    // As the piggy-bank opener does it: the offer of PRODUCTID becomes current, then the popup opens.
    void OpenWith(std::string_view productId) {
        const Items::OfferItem* offer = offers().GetOffer(productId);
        ASSERT_NE(offer, nullptr) << productId;
        // The view model takes its offer from these three fields, so they have to be set before
        // Open. The close action is set here too, because it is what counts the opener's next
        // step.
        vm->offerType = offer->offerType;
        vm->offerID = offer->discountOfferID;
        vm->staticiapID = offer->id;
        vm->Model()->CloseAction = [this] { ++closed; };
        vm->Open();
        world_->Frames(30);
    }
    Views::OfferWallView& view() { return *vm->View(); }

    engine::TempDir data{"hf-offers"};
    ViewModels::OfferWallViewModel* vm = nullptr;
    int closed = 0;
};

TEST_F(OfferPopupTest, TheFirstOfferBoundToALevelBecomesThePopupsOffer) {
    StartWithPopup();
    const Items::OfferItem* found = nullptr;
    // Neither level has an offer bound to it, so the lookup reports false.
    EXPECT_FALSE(offers().TryGetOfferProgress(0, found));
    EXPECT_FALSE(offers().TryGetOfferProgress(5, found));
    // Two offers bound to level 4, in this order: the first one is used.
    Models::OfferItemModel first, second;
    first.offerItem = offers().GetOffer("offer_defeat_assault_4");
    second.offerItem = offers().GetOffer("offer_defeat_diamonds");
    // Both models get the same level, which makes the list order the only thing that can decide
    // between them.
    first.androidLevelId = second.androidLevelId = 4;
    offers()._offerItems = {&first, &second};
    ASSERT_TRUE(offers().TryGetOfferProgress(4, found));
    EXPECT_EQ(found, first.offerItem);
    // The lookup does more than return the offer: it also writes the id and the type into the
    // popup's view model, so the popup can be opened without OpenWith.
    EXPECT_EQ(vm->offerID, "offer_defeat_assault_4");
    EXPECT_EQ(vm->offerType, OfferType::defeatOffer);
}

TEST_F(OfferPopupTest, ADefeatOfferAwayFromTheMapIsFilledAndItsCloseButtonComesLater) {
    StartWithPopup();
    // With game time stopped, the close button's delay can only run out on real time.
    world_->world.time().timeScale = 0.0f;  // the popup pauses the game
    OpenWith("offer_defeat_assault_4");
    auto& card = *view()._offerContainer;
    EXPECT_EQ(card._discountOffermoneyText->text(), "$0.99");
    EXPECT_FALSE(card._text->text().empty());
    // Only lower-case letters are rejected, so digits, spaces and punctuation in the text pass.
    for (char c : card._text->text()) EXPECT_FALSE(std::islower(static_cast<unsigned char>(c)));
    EXPECT_TRUE(view().weaponFeatures->activeSelf());
    EXPECT_EQ(view().gunDamage->text(), "+22") << "compared with the base assault rifle";
    world_->Frames(2);
    EXPECT_TRUE(view()._closeButton->gameObject().activeSelf()) << "shown 0.5 s of real time after opening";
    view()._closeButton->Press();
    world_->Frames(30);
    world_->world.time().timeScale = 1.0f;
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(view().IsOpened());
}

TEST_F(OfferPopupTest, BuyingEachKindOfOffer) {
    struct Case {
        const char* product;
        int diamonds;
        const char* weapon;
        bool noAds;
        bool staysOpen;
    };
    // The columns are the product, the diamonds gained, the weapon granted or null, whether ads
    // are switched off, and whether the popup is still open afterwards.
    const Case cases[] = {
        {"offer_victory_sniper_105", 150, "105", false, false},
        {"500_money_box", 500, nullptr, false, true},  // the victory chain's next step replaces it
        {"removeads_offer", 0, nullptr, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.product);
        // The order of the reset matters: saved data goes first, then the ledger, then the piggy
        // bank is filled, and only then does the scene start. Filling the bank before DeleteAll
        // would lose the 500.
        engine::PlayerPrefs::DeleteAll();
        data = engine::TempDir("hf-offers");
        PlayerData::SetMoneyBoxDiamond(500);
        closed = 0;
        StartWithPopup();
        const Items::OfferItem* offer = offers().GetOffer(c.product);
        // The lookup by product id finds no record for removeads_offer, so that case sets the
        // offer type by hand and leaves both ids alone.
        if (!offer) {
            // The ad offer sells the cheaper no-ads product under its own record.
            vm->offerType = OfferType::adOffer;
            vm->Model()->CloseAction = [this] { ++closed; };
            vm->Open();
            world_->Frames(30);
        } else {
            OpenWith(c.product);
            EXPECT_EQ(view().weaponFeatures->activeSelf(), c.weapon != nullptr);
        }
        // The balance is read just before the purchase, so the check is on the gain: the sniper
        // offer must add exactly 150, whatever was there before.
        const int diamonds = PlayerData::Diamond();
        view()._buyButton->Press();
        world_->Frames(120);
        EXPECT_EQ(PlayerData::Diamond(), diamonds + c.diamonds);
        if (c.weapon) {
            EXPECT_TRUE(inventory().CheckInventory(c.weapon));
        }
        EXPECT_EQ(PlayerData::NoAdsPurchased(), c.noAds);
        // The piggy bank is emptied by its purchase: the 500 diamonds are now in the balance and
        // must not stay in the bank to be sold again.
        if (offer && offer->offerType == OfferType::moneyBoxOffer) {
            EXPECT_EQ(PlayerData::MoneyBoxDiamond(), 0);
        }
        // The close action must run once in every case, even for the piggy bank, where the popup
        // itself stays open.
        EXPECT_EQ(closed, 1) << "the opener's next step runs once";
        EXPECT_EQ(view().IsOpened(), c.staysOpen);
    }
}

TEST(MoneyBoxTest, DecliningRaisesTheTargetByAThousandUpTo3000AndByFiveHundredAbove) {
    // The step changes between 2500 and 2600, not at 3000: 2500 still gains 1000 and becomes 3500,
    // while 2600 gains 500 and becomes 3100. A raised target can therefore be higher for the
    // smaller start.
    const std::pair<int, int> cases[] = {{2000, 3000}, {2500, 3500}, {2600, 3100}, {3000, 3500}, {500, 1500}};
    for (auto [target, raised] : cases) EXPECT_EQ(Models::OfferWallModel::RaisedMoneyBoxTarget(target), raised) << target;
}

}  // namespace
}  // namespace hftest
