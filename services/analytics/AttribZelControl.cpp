/*
 * Reports ad revenue, clicks and purchases to the SDK's services. Most calls take a name, look its
 * token up through Tables() and send an attribution event with it; the ad-revenue total goes to
 * analytics instead and needs no token. Purchases pass through TriggerInAppEvent, which records
 * the purchase and then calls AttribIAPEvent for each token it finds. Apart from that last
 * purchase and the table pointer, calls leave no state behind.
 */
#include "services/analytics/AttribZelControl.h"

#include "core/util/EngineExtensions.h"
#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/data/Registry.h"
#include "sdk/Services.h"
#include "services/analytics/AnalyticsZel.h"

namespace Controls {

using Extensions::EngineExtensions;

void AttribZelControl::Reflect(engine::Registry& registry) {
    registry.Component<AttribZelControl>("Controls.AttribZelControl")
        .Field("attribZelEvents", &AttribZelControl::attribZelEvents);
}

void AttribZelControl::Awake() {
    // A table set through the reflected field wins; the asset is loaded only when that field is
    // null.
    if (!attribZelEvents) attribZelEvents = engine::Assets::Load<AnalyticsZelEvents>(AnalyticsZelEvents::AssetPath);
}

// Stands in an empty table when none is loaded, so each lookup finds no token and takes its
// caller's ordinary warning path instead of dereferencing null.
const AnalyticsZelEvents& AttribZelControl::Tables() {
    static const AnalyticsZelEvents kEmpty;
    return attribZelEvents ? *attribZelEvents : kEmpty;
}

void AttribZelControl::SendAdRevenueToAnalytics(double ecpm) {
    // An ecpm of 2500 is reported as 2500 / 100000 = 0.025 USD. AttribRevenueEvent uses the same
    // divisor, so change both together or the two services will disagree.
    const std::vector<sdk::analytics::Parameter> parameters = {
        {std::string(sdk::analytics::kParameterCurrency), std::string("USD")},
        {std::string(sdk::analytics::kParameterValue), ecpm / 100000.0},
    };
    sdk::Services::Of(world()).analytics().LogEvent("AdRevenue_Total", parameters);
}

void AttribZelControl::AttribRevenueEvent(std::string_view stepName, double ecpm) {
    if (stepName.empty()) return;
    // Revenue steps share the click table with SetClickEvent, so a step and a click of the same
    // name get the same token.
    const auto token = Tables().GetClickEventCode(stepName);
    if (!token) {
        EngineExtensions::LogWarning(*this, "no attribution token for the revenue step " + std::string(stepName));
        return;
    }
    sdk::attribution::Event e{*token};
    e.SetRevenue(ecpm / 100000.0, "USD");
    sdk::Services::Of(world()).attribution().TrackEvent(e);
}

void AttribZelControl::TriggerInAppEvent(const std::vector<std::string>&, std::string_view productId, double price,
                                         std::string_view currencyCode, std::string_view transactionId,
                                         std::string_view receipt) {
    engine::log::Info("shp:  " + std::string(productId));
    // Overwritten before any token lookup, so it holds the latest purchase even when no event goes
    // out.
    purchaseData = PurchaseData{std::string(transactionId), std::string(receipt), price, std::string(currencyCode),
                                std::string(productId)};
    // The product event and the general event are independent: a missing token for one logs a
    // warning and still lets the other be sent.
    if (const auto token = Tables().GetShopEventCode(productId))
        AttribIAPEvent(*token, price, transactionId, currencyCode);
    else
        EngineExtensions::LogWarning(*this, "no attribution token for the product " + std::string(productId));
    // The general purchase event carries the account's purchase token itself.
    const std::string general = sdk::Services::Of(world()).settings().GetString("attribution-purchase-token");
    if (!general.empty()) AttribIAPEvent(general, price, transactionId, currencyCode);
    else EngineExtensions::LogWarning(*this, "no general purchase token configured");
}

void AttribZelControl::TriggerInAppEvent(const std::vector<std::string>& tags, std::string_view productId, float price,
                                         std::string_view currencyCode, std::string_view transactionId,
                                         std::string_view receipt) {
    // The cast selects the double overload; without it this function would call itself without
    // end. Widening keeps the float's rounding, so 4.99f arrives as about 4.98999977.
    TriggerInAppEvent(tags, productId, static_cast<double>(price), currencyCode, transactionId, receipt);
}

void AttribZelControl::AttribIAPEvent(std::string_view token, double price, std::string_view transactionId,
                                      std::string_view currency) {
    engine::log::Info("Iap_Total_Attrib");
    sdk::attribution::Event e{std::string(token)};
    // A price of 10.0 gives about 8.50000024 rather than 8.5, because 0.85f is widened to double
    // before multiplying.
    e.SetRevenue(price * static_cast<double>(0.85f), std::string(currency));
    e.SetTransactionId(std::string(transactionId));
    sdk::Services::Of(world()).attribution().TrackEvent(e);
}

void AttribZelControl::SetClickEvent(std::string_view name) {
    engine::log::Info("click:  " + std::string(name));
    const auto token = Tables().GetClickEventCode(name);
    if (!token) {
        EngineExtensions::LogWarning(*this, "no attribution token for the click " + std::string(name));
        return;
    }
    sdk::Services::Of(world()).attribution().TrackEvent(sdk::attribution::Event{*token});
}

// The index counts from zero and the name from one: index 0 with state "win" gives "level1_win".
std::string AttribZelControl::TriggerLevelEvent(std::string_view levelState, int levelIndex) {
    return "level" + std::to_string(levelIndex + 1) + "_" + std::string(levelState);
}

}  // namespace Controls
