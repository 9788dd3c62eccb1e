// The purchase sheet in the window: a pack bought by pressing the sheet's buttons, as a player
// would, through the input and the UI's event system.

#include "economy/purchases/PurchaseSheet.h"

#include <gtest/gtest.h>

#include "core/data/PlayerData.h"
#include "economy/offers/OfferWallManager.h"
#include "economy/purchases/IApController.h"
#include "economy/purchases/ShopControls.h"
#include "economy/shop/EconomyScene.h"
#include "engine/core/Log.h"
#include "engine/input/WorldInput.h"
#include "engine/platform/CurrencyFormat.h"
#include "engine/platform/TempDir.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "sdk/purchasing/SimulatedStore.h"
#include "sdk/purchasing/Store.h"

namespace hftest {
namespace {

using Datas::PlayerData;

// Runs the shop scene with a simulated store that asks the player through the purchase sheet, then
// answers the sheet by pointer taps. BeforeSection attaches input, the event system, the store and
// the sheet to the world, so these exist once StartScene has run. A purchase begun at the
// controller stays open until Confirm or Cancel is tapped, and the tests then compare the player's
// data with the store's ledger.
class PurchaseSheetTest : public EconomyScene {
protected:
    void SetUp() override {
        EconomyScene::SetUp();
        // The locale is global state that decides how prices are written. It is fixed here so the
        // expected text does not depend on the machine, and TearDown resets it for later tests.
        engine::currency::SetCurrentLocale("en_US");
    }
    void TearDown() override {
        engine::currency::SetCurrentLocale("");
        EconomyScene::TearDown();
    }
    void BeforeSection(engine::World& world) override {
        Controls::ShopControls::ResetForTests();
        Managers::OfferWallManager::ResetForTests();
        engine::AttachInput(world);
        engine::ui::EventSystem::Install(world);
        // Install takes over the store, so the fixture keeps a plain pointer that is good while
        // the world lives.
        store = &Purchasing::Store::Install(
            world, std::make_unique<Purchasing::SimulatedStore>(world, Purchasing::StoreSettings::Load(),
                                                                data.Sub("purchases.db")));
        Controller::PurchaseSheet::InstallOn(*store);
    }
    // Searches the world anew at each call, so null means that no sheet is open at that moment.
    engine::GameObject* Sheet() {
        auto* sheet = world_->world.FindObjectOfType<Controller::PurchaseSheet>();
        return sheet ? &sheet->gameObject() : nullptr;
    }
    // A tap in the middle of the button at PATH: down in one frame, up in the next.
    void Tap(std::string_view path) {
        engine::GameObject* go = world_->world.Find(path);
        ASSERT_NE(go, nullptr) << path;
        // The middle is the corner plus half the size: a button at x 100 that is 40 wide is
        // pressed at x 120.
        const engine::Rect r = engine::ui::RectOf(*go)->screenRect();
        const engine::Vector2 middle(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
        engine::InputSystem& input = engine::AttachInput(world_->world);
        input.PointerDown(middle);
        // The frame between press and release lets the event system see them as two events, which
        // together make a click.
        world_->Frames(1);
        input.PointerUp(middle);
        world_->Frames(1);
    }

    engine::TempDir data{"hf-sheet"};
    Purchasing::SimulatedStore* store = nullptr;
};

TEST_F(PurchaseSheetTest, APackIsBoughtByConfirmingTheSheet) {
    StartScene();
    world_->Frames(90);
    Controller::IApController::instance->BuyProductID("diamonds_550");
    // Two seconds is longer than the store needs to answer by itself, so a balance of 0 below
    // shows that it is held back by the sheet.
    world_->Frames(120);
    engine::GameObject* sheet = Sheet();
    ASSERT_NE(sheet, nullptr);
    auto* price = sheet->transform().Find("Sheet/Price")->gameObject().GetComponent<engine::ui::Label>();
    EXPECT_EQ(price->text(), "$4.99");
    EXPECT_EQ(PlayerData::Diamond(), 0) << "the store waits for the player";

    // The path starts at the sheet's own name because the search begins at the world's root. The
    // sheet closes after the tap, so its pointer is not used again.
    Tap(std::string(sheet->name()) + "/Sheet/Confirm");
    world_->Frames(2);
    EXPECT_EQ(PlayerData::Diamond(), 550);
    EXPECT_EQ(Sheet(), nullptr) << "the sheet closes";
    EXPECT_EQ(store->ledger().InState(Purchasing::TransactionState::Finished).size(), 1u);
}

TEST_F(PurchaseSheetTest, CancellingTheSheetChargesAndGrantsNothing) {
    StartScene();
    world_->Frames(90);
    Controller::IApController::instance->BuyProductID("pack_nightfall");
    world_->Frames(2);
    engine::GameObject* sheet = Sheet();
    ASSERT_NE(sheet, nullptr);
    // Capturing starts before the tap so that the warning logged for the cancelled purchase is
    // caught.
    engine::log::Capture capture;
    Tap(std::string(sheet->name()) + "/Sheet/Cancel");
    world_->Frames(2);
    EXPECT_EQ(Sheet(), nullptr);
    // 1000 is the balance a new player starts with, so the pack's coins were not added.
    EXPECT_EQ(PlayerData::Coin(), 1000);
    EXPECT_FALSE(inventory().CheckInventory("pack_nightfall"));
    // A cancelled purchase is not erased: its entry stays in the ledger in its own state.
    EXPECT_EQ(store->ledger().InState(Purchasing::TransactionState::Cancelled).size(), 1u);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "UserCancelled"));
}

}  // namespace
}  // namespace hftest
