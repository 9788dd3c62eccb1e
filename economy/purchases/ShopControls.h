#pragma once
// The purchase events and the no-ads grant. The grant switches off banners, interstitials and
// app-open ads for good: it sets the no-ads flag in player data and the application's consumable
// state, then raises NoAdsBought, on which the shop and the ad facade, the no-ads buttons, the
// banner and an open offer popup hide or close themselves. Granting again changes nothing further.
//
// Main thread only. A scene singleton.

#include <string>
#include <string_view>

#include "core/util/SingletonBehaviour.h"
#include "engine/core/Event.h"

namespace engine {
class Registry;
}

namespace Controls {

class ShopControls : public Utilities::SingletonBehaviour<ShopControls> {
public:
    static constexpr std::string_view SimpleName = "ShopControls";

    // Registers "Controls.ShopControls".
    static void Reflect(engine::Registry& registry);

    // Raised by RestorePurchases and BuyNoAds; nothing subscribes.
    inline static engine::Event<> PurchaseProcessStarted;
    // (success, user-initiated); nothing subscribes.
    inline static engine::Event<bool, bool> PurchaseProcessEnded;
    // Raised with true when the no-ads entitlement is granted; the shop model and the ad facade
    // listen.
    inline static engine::Event<bool> NoAdsBought;

    bool _userInitiated = false;

    // Start-up: when no purchase was ever recorded, RestorePurchases. No store call follows.
    void Initialize();
    // Raises PurchaseProcessStarted and sets _userInitiated.
    void RestorePurchases();
    // The same as RestorePurchases.
    void BuyNoAds();
    // The no-ads grant (see the header comment).
    void InvokeNoAdsBought();
    // For a store that reports by product id; the purchase controller does not call them.
    void OnPreviouslyPurchasedProductCallback(std::string_view productId);
    void OnProductPurchaseFailedCallBack(std::string_view productId);
};

}  // namespace Controls
