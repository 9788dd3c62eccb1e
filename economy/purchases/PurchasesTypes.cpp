/*
 * Gathers the Reflect calls of the purchase components and view types behind one function, so a
 * registry learns them all in one call; a new type in this folder needs its line here.
 */
#include "economy/purchases/PurchasesTypes.h"

#include "economy/purchases/IApController.h"
#include "economy/purchases/IapLoadingView.h"
#include "economy/purchases/IapLoadingViewModel.h"
#include "economy/purchases/PurchaseSheet.h"
#include "economy/purchases/ShopControls.h"
#include "engine/data/Registry.h"

namespace Registration {

void RegisterPurchasesTypes(engine::Registry& registry) {
    Controller::IApController::Reflect(registry);
    Controls::ShopControls::Reflect(registry);
    Controller::PurchaseSheet::Reflect(registry);
    Views::IapLoadingView::Reflect(registry);
    ViewModels::IapLoadingViewModel::Reflect(registry);
}

}  // namespace Registration
