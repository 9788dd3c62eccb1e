/*
 * Turns key and value strings into StoreSettings: products on sale, the initialization result, two
 * delays and the scripted purchase outcomes. FromStrings passes each value it knows to a small
 * reader that accepts the whole text or nothing; a refused value is logged and the field keeps its
 * default. Load takes the strings from the settings file, while other callers can pass their own
 * map.
 */
#include "sdk/purchasing/StoreSettings.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/Content.h"
#include "engine/platform/Settings.h"

namespace Purchasing {

namespace {

constexpr std::string_view kProductPrefix = "product-";

void Refuse(const std::string& key, const std::string& value, std::string_view expected) {
    engine::log::Warning("[Purchasing] " + std::string(StoreSettings::kFileName) + ": \"" + key +
                         "\" is \"" + value + "\", expected " + std::string(expected) +
                         "; the default is used");
}

// from_chars ignores the locale, so the decimal separator is a dot. Leftover text as in "2.99x" is
// refused, and so are negative numbers and the "inf" and "nan" that from_chars would accept; zero
// is valid.
std::optional<double> ReadNumber(std::string_view text) {
    double value = 0.0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0)
        return std::nullopt;
    return value;
}

// "<price> <CODE>" with a three-letter upper-case code.
std::optional<PricedProduct> ReadProduct(std::string id, std::string_view text) {
    std::size_t space = text.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    auto price = ReadNumber(text.substr(0, space));
    // Everything after the first space counts as the code, so a doubled space gives " USD", four
    // characters, and is refused.
    std::string_view code = text.substr(space + 1);
    if (!price || code.size() != 3) return std::nullopt;
    for (char c : code)
        if (c < 'A' || c > 'Z') return std::nullopt;
    return PricedProduct{std::move(id), *price, std::string(code)};
}

std::optional<PurchaseOutcome> ReadOutcome(std::string_view text) {
    if (text == "complete") return PurchaseOutcome::Complete;
    if (text == "cancel") return PurchaseOutcome::Cancel;
    if (text == "fail") return PurchaseOutcome::Fail;
    if (text == "pending") return PurchaseOutcome::Pending;
    return std::nullopt;
}

// Splits at commas without trimming: "fail,complete" gives two outcomes, but "fail, complete" is
// refused for the blank. One bad item rejects the whole list, and so does an empty text or a
// trailing comma.
std::optional<std::vector<PurchaseOutcome>> ReadOutcomes(std::string_view text) {
    std::vector<PurchaseOutcome> out;
    while (true) {
        std::size_t comma = text.find(',');
        // Without a comma the count is npos, and substr then takes all that is left.
        auto outcome = ReadOutcome(text.substr(0, comma));
        if (!outcome) return std::nullopt;
        out.push_back(*outcome);
        if (comma == std::string_view::npos) return out;
        text.remove_prefix(comma + 1);
    }
}

std::optional<InitializationOutcome> ReadInitialization(std::string_view text) {
    if (text == "success") return InitializationOutcome::Success;
    if (text == "unavailable") return InitializationOutcome::PurchasingUnavailable;
    if (text == "no-products") return InitializationOutcome::NoProductsAvailable;
    if (text == "app-not-known") return InitializationOutcome::AppNotKnown;
    return std::nullopt;
}

}  // namespace

// Uses the same words that ReadOutcome accepts, so the text can be read back.
const char* ToString(PurchaseOutcome outcome) {
    switch (outcome) {
        case PurchaseOutcome::Complete: return "complete";
        case PurchaseOutcome::Cancel: return "cancel";
        case PurchaseOutcome::Fail: return "fail";
        case PurchaseOutcome::Pending: return "pending";
    }
    return "complete";
}

StoreSettings StoreSettings::Load() {
    std::string error;
    auto values = engine::settings::ReadStrings(
        engine::settings::PathOf(engine::Content::Root(), std::string(kFileName)), &error);
    // An unreadable file is not fatal: the caller gets default settings and a warning.
    if (!values) {
        engine::log::Warning("[Purchasing] no products on sale: " + error);
        return StoreSettings{};
    }
    return FromStrings(*values);
}

StoreSettings StoreSettings::FromStrings(const std::map<std::string, std::string>& values) {
    StoreSettings s;
    // Keys that match no branch are passed over silently, since the map can also hold settings of
    // other services.
    for (const auto& [key, value] : values) {
        // The rest of the key is the product id: "product-gems" with "2.99 USD" puts "gems" on
        // sale at 2.99.
        if (key.starts_with(kProductPrefix)) {
            if (auto product = ReadProduct(key.substr(kProductPrefix.size()), value))
                s.products.push_back(std::move(*product));
            else
                Refuse(key, value, "a price and a currency code (\"2.99 USD\"); the product is not on sale");
        } else if (key == "sim-purchase-init") {
            if (auto v = ReadInitialization(value)) s.initialization = *v;
            else Refuse(key, value, "success, unavailable, no-products or app-not-known");
        } else if (key == "sim-purchase-init-delay" || key == "sim-purchase-delay") {
            float& target = key == "sim-purchase-delay" ? s.purchaseDelay : s.initializationDelay;
            if (auto v = ReadNumber(value)) target = static_cast<float>(*v);
            else Refuse(key, value, "a number of seconds");
        } else if (key == "sim-purchase-outcome") {
            if (auto v = ReadOutcomes(value)) s.outcomes = std::move(*v);
            else Refuse(key, value, "complete, cancel, fail or pending, or a comma list of them");
        }
    }
    return s;
}

const PricedProduct* StoreSettings::Find(std::string_view id) const {
    for (const auto& p : products)
        if (p.id == id) return &p;
    return nullptr;
}

// The last outcome repeats: for "fail,complete", index 0 fails and index 1 and later complete. The
// empty check must come first, because size() - 1 would wrap around on an empty list.
PurchaseOutcome StoreSettings::OutcomeOf(std::size_t index) const {
    if (outcomes.empty()) return PurchaseOutcome::Complete;
    return outcomes[std::min(index, outcomes.size() - 1)];
}

}  // namespace Purchasing
