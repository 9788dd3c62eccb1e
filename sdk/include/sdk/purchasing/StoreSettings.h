#pragma once
// What the local store sells and how its simulation answers, from content/settings/purchasing.json
// (a flat object of texts):
//   "product-<id>": "<price> <ISO currency>"   e.g. "product-removeads": "2.99 USD"
//   "sim-purchase-init": success | unavailable | no-products | app-not-known
//   "sim-purchase-init-delay": seconds of real time before initialization answers
//   "sim-purchase-outcome": complete | cancel | fail | pending, or a comma list used one per
//       purchase in order, its last entry repeating ("pending,complete")
//   "sim-purchase-delay": seconds of real time the store takes to answer a purchase
// A value that cannot be read is logged once with its key and the default is used instead, so
// a broken file never stops the game.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Purchasing {

enum class InitializationOutcome : int { Success, PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

// What the store does with a purchase: takes the payment and delivers it, the player cancels the
// sheet, the payment is declined, or the payment waits for approval (granted at a later start).
enum class PurchaseOutcome : int { Complete = 0, Cancel = 1, Fail = 2, Pending = 3 };

const char* ToString(PurchaseOutcome outcome);

struct PricedProduct {
    std::string id;
    // Decimal amount of currency.
    double price = 0.0;
    // ISO 4217 code.
    std::string currency;
};

struct StoreSettings {
    static constexpr std::string_view kFileName = "purchasing.json";

    // The products on sale, in key order.
    std::vector<PricedProduct> products;
    InitializationOutcome initialization = InitializationOutcome::Success;
    float initializationDelay = 0.5f;
    // One per purchase in order; the last repeats. Never empty.
    std::vector<PurchaseOutcome> outcomes{PurchaseOutcome::Complete};
    float purchaseDelay = 1.0f;

    // The settings file of the content folder (engine::Content::Root()).
    static StoreSettings Load();
    static StoreSettings FromStrings(const std::map<std::string, std::string>& values);

    const PricedProduct* Find(std::string_view id) const;
    // The outcome of the purchase with 0-based index INDEX in this run.
    PurchaseOutcome OutcomeOf(std::size_t index) const;
};

}  // namespace Purchasing
