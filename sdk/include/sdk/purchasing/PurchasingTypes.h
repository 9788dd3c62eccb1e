#pragma once
// The purchasing service's small value types: how a product is sold, why initialization or a
// purchase failed, and what the game answers to a delivered purchase.

namespace Purchasing {

// How the store sells a product. Consumables can be bought again and again; a non-consumable
// once for good; a subscription renews.
enum class ProductType : int { Consumable = 0, NonConsumable = 1, Subscription = 2 };

enum class InitializationFailureReason : int {
    PurchasingUnavailable = 0,  // purchases are switched off on the device
    NoProductsAvailable = 1,    // none of the registered products is known to the store
    AppNotKnown = 2,            // the store does not recognise the application
};

enum class PurchaseFailureReason : int {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

// The game's answer to a delivered purchase. Complete: the store finishes the transaction for
// good. Pending: the store keeps it open and delivers it again (at the next start, or when the
// game confirms it), so a purchase the game could not grant yet is never lost.
enum class PurchaseProcessingResult : int { Complete = 0, Pending = 1 };

const char* ToString(ProductType type);
const char* ToString(InitializationFailureReason reason);
const char* ToString(PurchaseFailureReason reason);

}  // namespace Purchasing
