#pragma once
// A product as the store describes it: its id and type, whether it can be bought now, its price
// in the player's store currency, and, for a purchased product, the transaction id and the receipt
// of its latest purchase.

#include <string>

#include "sdk/purchasing/PurchasingTypes.h"

namespace Purchasing {

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct ProductMetadata {
    // The price as a decimal amount of isoCurrencyCode (4.99 for 4.99 EUR).
    double localizedPrice = 0.0;
    // The store's own price text; the game formats localizedPrice itself.
    std::string localizedPriceString;
    // ISO 4217 code ("USD", "EUR").
    std::string isoCurrencyCode;
    std::string localizedTitle;
    std::string localizedDescription;
};

class Product {
public:
    ProductDefinition definition;
    bool availableToPurchase = false;
    ProductMetadata metadata;
    // Of the purchase being delivered; empty otherwise.
    std::string transactionID;
    // The store's receipt of that purchase (a JSON text); empty otherwise.
    std::string receipt;

    bool hasReceipt() const { return !receipt.empty(); }
};

// What a delivered purchase carries.
struct PurchaseEventArgs {
    const Product& purchasedProduct;
};

}  // namespace Purchasing
