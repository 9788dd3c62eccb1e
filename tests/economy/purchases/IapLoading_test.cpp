// The purchase overlay: opened by every purchase started, gone ten seconds later whatever the
// store answered meanwhile.

#include <gtest/gtest.h>

#include "core/data/PlayerData.h"
#include "core/ui/UIModule.h"
#include "economy/offers/OfferWallManager.h"
#include "economy/purchases/IApController.h"
#include "economy/purchases/IapLoadingViewModel.h"
#include "economy/purchases/ShopControls.h"
#include "economy/shop/EconomyScene.h"
#include "engine/platform/TempDir.h"
#include "sdk/purchasing/SimulatedStore.h"
#include "sdk/purchasing/Store.h"

namespace hftest {
namespace {

// Buys products through the controller and watches the overlay's view over simulated frames. Start
// runs the scene, which installs a store that answers with the outcome field, so a test sets that
// field before calling Start. It then builds the overlay from its template, hands its view model
// to a UI module and counts runs of CloseAction in closed.
class IapLoadingTest : public EconomyScene {
protected:
    void BeforeSection(engine::World& world) override {
        Kalmora::Core::UIModule::ResetForTests();
        Controls::ShopControls::ResetForTests();
        Managers::OfferWallManager::ResetForTests();
        auto settings = Purchasing::StoreSettings::Load();
        // The last outcome in the list repeats for later purchases, so one entry fixes the answer
        // for the whole run.
        settings.outcomes = {outcome};
        Purchasing::Store::Install(world, std::make_unique<Purchasing::SimulatedStore>(world, settings, data.Sub("purchases.db")));
    }
    void Start() {
        StartScene();
        world_->Frames(90);
        engine::GameObject* overlay = engine::Instantiate(*engine::Resources::LoadTemplate("UI/Economy/IapLoading"));
        ASSERT_NE(overlay, nullptr);
        vm = overlay->GetComponent<ViewModels::IapLoadingViewModel>();
        auto& module = world_->Make("UI").AddComponent<Kalmora::Core::UIModule>();
        module.viewModels = {engine::Ref<Kalmora::Core::ViewModel<>>(vm)};
        ASSERT_TRUE(module.InitializeModule());
        vm->Model()->CloseAction = [this] { ++closed; };
    }

    engine::TempDir data{"hf-overlay"};
    Purchasing::PurchaseOutcome outcome = Purchasing::PurchaseOutcome::Complete;
    ViewModels::IapLoadingViewModel* vm = nullptr;
    int closed = 0;
};

TEST_F(IapLoadingTest, TheOverlayStaysTenSecondsWhateverTheStoreAnswers) {
    for (auto answer : {Purchasing::PurchaseOutcome::Complete, Purchasing::PurchaseOutcome::Pending}) {
        SCOPED_TRACE(Purchasing::ToString(answer));
        outcome = answer;
        // Both passes share one fixture object, so the count of the first answer must not leak
        // into the second.
        closed = 0;
        Start();
        Controller::IApController::instance->BuyProductID("diamonds_100");
        world_->Frames(2);
        EXPECT_TRUE(vm->View()->IsActive());
        world_->Frames(9 * 60);  // the store answered after one second
        EXPECT_TRUE(vm->View()->IsOpened()) << "still up at nine seconds";
        // At 60 frames a second the 542 frames so far are just over nine seconds; these 120 make
        // 662, about eleven, so the closing at ten seconds falls in between.
        world_->Frames(2 * 60);
        EXPECT_FALSE(vm->View()->IsActive());
        EXPECT_EQ(closed, 1);
    }
}

TEST_F(IapLoadingTest, ARefusedPurchaseOpensNoOverlay) {
    Start();
    Controller::IApController::instance->BuyProductID("not_on_sale");
    // Two frames are enough to show an overlay for an accepted purchase, as the test above checks.
    world_->Frames(2);
    EXPECT_FALSE(vm->View()->IsActive());
}

}  // namespace
}  // namespace hftest
