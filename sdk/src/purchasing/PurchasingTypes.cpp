/*
 * Gives purchasing enums their text names, gathers product definitions into a catalogue and finds
 * products by id. The names are string literals, so callers neither free them nor worry about
 * their lifetime. Both containers are searched from the front by exact, case-sensitive id, and a
 * lookup that finds nothing returns null.
 */
#include "sdk/purchasing/PurchasingTypes.h"

#include "sdk/purchasing/CatalogueBuilder.h"
#include "sdk/purchasing/ProductCollection.h"

namespace Purchasing {

const char* ToString(ProductType type) {
    switch (type) {
        case ProductType::Consumable: return "Consumable";
        case ProductType::NonConsumable: return "NonConsumable";
        case ProductType::Subscription: return "Subscription";
    }
    // A value that no case lists, such as one cast from an integer, still yields a printable name.
    return "Consumable";
}

const char* ToString(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    return "PurchasingUnavailable";
}

const char* ToString(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown: return "Unknown";
    }
    return "Unknown";
}

// The first registration of an id wins: adding "gems" as Consumable and then as Subscription keeps
// the Consumable entry. The builder comes back either way, so calls can be chained.
CatalogueBuilder& CatalogueBuilder::AddProduct(std::string id, ProductType type) {
    for (const auto& p : products_)
        if (p.id == id) return *this;
    products_.push_back(ProductDefinition{std::move(id), type});
    return *this;
}

const Product* ProductCollection::WithID(std::string_view id) const {
    for (const auto& p : products_)
        if (p.definition.id == id) return &p;
    return nullptr;
}

// Same search for callers that write to the stored product; the pointer refers to the element
// inside products_, not to a copy.
Product* ProductCollection::WithID(std::string_view id) {
    for (auto& p : products_)
        if (p.definition.id == id) return &p;
    return nullptr;
}

}  // namespace Purchasing
