#pragma once
// The handles the store gives a game once it has initialized: the controller (products and
// purchases) and the platform extensions (restore on Apple platforms only).

#include <functional>

#include "sdk/purchasing/ProductCollection.h"

namespace Purchasing {

class StoreController {
public:
    virtual ~StoreController() = default;
    virtual ProductCollection& products() = 0;
    // Starts the purchase of PRODUCT; the answer comes later through the listener (delivered
    // purchase or failure), never inside this call.
    virtual void InitiatePurchase(const Product& product) = 0;
    // Finishes a purchase the game answered Pending to, once the game has granted it.
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

// The Apple store's extension: restore the player's earlier purchases.
class AppleExtensions {
public:
    virtual ~AppleExtensions() = default;
    virtual void RestoreTransactions(std::function<void(bool)> callback) = 0;
};

class StoreExtensions {
public:
    virtual ~StoreExtensions() = default;
    // The Apple extension; nullptr on every other platform.
    virtual AppleExtensions* apple() = 0;
};

}  // namespace Purchasing
