/*
 * Turns purchase reports into player-data flags and events. RestorePurchases marks a request as
 * pending in _userInitiated, and whichever callback reports the result passes that mark on with
 * PurchaseProcessEnded and then clears it.
 */
#include "economy/purchases/ShopControls.h"

#include "core/data/PlayerData.h"
#include "core/startup/AppManager.h"
#include "engine/core/Log.h"
#include "engine/data/Registry.h"

namespace Controls {

void ShopControls::Reflect(engine::Registry& registry) {
    registry.Component<ShopControls>("Controls.ShopControls");
}

void ShopControls::Initialize() {
    if (!Datas::PlayerData::AnyIAPPurchased()) RestorePurchases();
}

void ShopControls::RestorePurchases() {
    PurchaseProcessStarted.Invoke();
    _userInitiated = true;
}

void ShopControls::BuyNoAds() { RestorePurchases(); }

void ShopControls::InvokeNoAdsBought() {
    // Player data and the application state are set before the event, so listeners that read them
    // already see ads removed.
    Datas::PlayerData::SetNoAdsPurchased(true);
    if (auto app = Managers::AppManager::Instance())
        app->SetConsumableState(Utilities::AppConsumableState::REMOVEADS);
    // The shop, the ad facade, the level map's and the top bar's no-ads buttons, the banner and
    // the offer popup each answer this themselves.
    NoAdsBought.Invoke(true);
}

void ShopControls::OnPreviouslyPurchasedProductCallback(std::string_view productId) {
    // Once this flag is recorded, Initialize no longer starts a restore on later starts.
    if (!Datas::PlayerData::AnyIAPPurchased()) Datas::PlayerData::SetAnyIAPPurchased(true);
    engine::log::Info("Product Purchased Previously: " + std::string(productId));
    // Other product ids are recorded and reported but grant nothing here.
    if (productId == "noads") InvokeNoAdsBought();
    PurchaseProcessEnded.Invoke(true, _userInitiated);
    _userInitiated = false;
}

void ShopControls::OnProductPurchaseFailedCallBack(std::string_view productId) {
    engine::log::Info("Product Purchase Failed: " + std::string(productId));
    PurchaseProcessEnded.Invoke(false, _userInitiated);
    _userInitiated = false;
}

}  // namespace Controls
