#include "economy/purchases/PurchasesTypes.h"

#include "economy/purchases/IApController.h"
#include "economy/purchases/PurchaseSheet.h"
#include "economy/purchases/ShopControls.h"
#include "engine/data/Registry.h"

namespace Registration {

void RegisterPurchasesTypes(engine::Registry& registry) {
    Controller::IApController::Reflect(registry);
    Controls::ShopControls::Reflect(registry);
    Controller::PurchaseSheet::Reflect(registry);
}

}  // namespace Registration
