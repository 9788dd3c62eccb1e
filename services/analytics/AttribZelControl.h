#pragma once
// Turns ad-revenue figures and purchases into attribution events, looking the events' tokens up
// in the design-time token tables (AnalyticsZelEvents).
//
// A purchase is reported twice: under the token of its product and under the general purchase
// token of the attribution account (a setting). A name without a token sends nothing and logs
// one line.

#include <string>
#include <string_view>
#include <vector>

#include "core/util/SingletonBehaviour.h"
#include "services/analytics/AnalyticsZelEvents.h"

namespace engine {
class Registry;
}

namespace Controls {

class AttribZelControl : public Utilities::SingletonBehaviour<AttribZelControl> {
public:
    static constexpr std::string_view SimpleName = "AttribZelControl";
    static void Reflect(engine::Registry& registry);

    struct PurchaseData {
        std::string Transaction;
        std::string Receipt;
        double LocalizedPrice = 0.0;
        std::string IsoCurrencyCode;
        std::string ProductIdentifierKey;
    };

    // Set at design time; a singleton made on first use loads the content's tables.
    const AnalyticsZelEvents* attribZelEvents = nullptr;
    PurchaseData purchaseData;
    int iapTotal = 0;
    int iapTotalRevenue = 0;

    // Analytics "AdRevenue_Total": currency "USD", value eCPM / 100000.
    void SendAdRevenueToAnalytics(double ecpm);
    // The click-table token of STEPNAME, with revenue eCPM / 100000 USD; nothing for an empty name.
    void AttribRevenueEvent(std::string_view stepName, double ecpm);
    // PRICE is the decimal price (a double here) or the no-ads product's 32-bit float price.
    void TriggerInAppEvent(const std::vector<std::string>& tags, std::string_view productId, double price,
                           std::string_view currencyCode, std::string_view transactionId, std::string_view receipt);
    void TriggerInAppEvent(const std::vector<std::string>& tags, std::string_view productId, float price,
                           std::string_view currencyCode, std::string_view transactionId, std::string_view receipt);
    // Revenue = price x 0.85 (the 32-bit float nearest 0.85, applied in double precision).
    void AttribIAPEvent(std::string_view token, double price, std::string_view transactionId, std::string_view currency);
    void SetClickEvent(std::string_view name);
    void TrackIAP(const PurchaseData&, const std::vector<std::string>&) {}
    // "level<index + 1>_<state>"; no service takes level events, so nothing is sent.
    static std::string TriggerLevelEvent(std::string_view levelState, int levelIndex);

protected:
    void Awake() override;

private:
    const AnalyticsZelEvents& Tables();
};

}  // namespace Controls
