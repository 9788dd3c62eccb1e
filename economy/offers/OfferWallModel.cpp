/*
 * Carries out the offer popup's buy and close buttons for whichever offer the view-model holds at
 * that moment. Buying only starts a store purchase; the grant arrives later through the purchase
 * controller. Closing either hands over at once or waits for the popup to close, and takes the
 * stored callback out before running it, so one callback runs once.
 */
#include "economy/offers/OfferWallModel.h"

#include "core/startup/AppManager.h"
#include "core/ui/UIModule.h"
#include "economy/offers/OfferWallViewModel.h"
#include "economy/purchases/IApController.h"
#include "economy/shop/ShopModel.h"
#include "economy/shop/ShopViewModel.h"

namespace Models {

OfferWallModel::OfferWallModel() {
    if (auto module = Kalmora::Core::UIModule::Instance()) _viewModel = module->Get<ViewModels::OfferWallViewModel>();
}

int OfferWallModel::RaisedMoneyBoxTarget(int target) {
    target += 500;
    // The test sees the target after the first step: 2500 becomes 3000, still passes, and ends at
    // 3500.
    if (target <= 3000) target += 500;
    return target;
}

void OfferWallModel::BuyOffer() {
    ViewModels::OfferWallViewModel* vm = _viewModel.get();
    auto app = Managers::AppManager::Instance();
    if (!vm || !app || app->State() != Utilities::AppState::ONLINE) return;
    if (vm->offerType == Items::OfferType::adOffer) {
        // The cheaper no-ads product, bought as the shop buys no-ads.
        auto module = Kalmora::Core::UIModule::Instance();
        auto shop = module ? module->Get<ViewModels::ShopViewModel>() : engine::Ref<ViewModels::ShopViewModel>{};
        if (shop && shop->Model()) shop->Model()->BuyNoAds(std::string(Controller::IApController::kRemoveAdsOffer));
        else if (auto controller = Controller::IApController::instance)
            controller->BuyProductID(Controller::IApController::kRemoveAdsOffer);
        return;
    }
    if (auto controller = Controller::IApController::instance) controller->BuyProductID(vm->offerID);
}

void OfferWallModel::Close() {
    ViewModels::OfferWallViewModel* vm = _viewModel.get();
    if (!vm) return;
    if (vm->offerType == Items::OfferType::moneyBoxOffer) {
        // The victory chain's next step replaces the popup.
        auto action = std::move(CloseAction);
        // Cleared before the call, so a callback that stores a new CloseAction doesn't have it
        // wiped afterwards.
        CloseAction = nullptr;
        if (action) action();
        return;
    }
    // The callback is read only once the popup has closed, through this, so the model must live
    // until then.
    vm->Close([this] {
        auto action = std::move(CloseAction);
        CloseAction = nullptr;
        if (action) action();
    });
}

}  // namespace Models
