#pragma once
// What a game implements to hear from the store. Every call comes on the main thread at a frame
// after the call that caused it.

#include <string_view>

#include "sdk/purchasing/Product.h"
#include "sdk/purchasing/PurchasingTypes.h"

namespace Purchasing {

class StoreController;
class StoreExtensions;

class StoreListener {
public:
    virtual ~StoreListener() = default;
    // The handles stay valid for the life of the store.
    virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, std::string_view message) = 0;
    // A paid purchase, delivered after the payment and again at every start until the game answers
    // Complete (or confirms it later).
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

}  // namespace Purchasing
