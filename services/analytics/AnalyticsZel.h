#pragma once
// Starts the analytics and attribution services and wraps their event calls. It sits on the
// ad-and-analytics object made at start-up, is started by the consent step, and lives for the
// whole process (a second copy destroys its object).
//
// The attribution service's answers are only logged; the lines that would carry the device id or
// an event token carry only their masked form.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/attribution/Attribution.h"

namespace engine {
class Registry;
}

namespace Controls {

class AnalyticsZel : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    inline static engine::Ref<AnalyticsZel> Instance;
    bool initialized = false;
    sdk::attribution::Config config;

    void Initialize();
    // Runs CALLBACK now when started, else once started.
    void DoAfterInitialized(std::function<void()> callback);

    void Analytics_TrackEvent(std::string_view name);
    void Analytics_TrackEvent(std::string_view name, std::string_view key, std::string_view value);
    void Analytics_TrackEvent(std::string_view name, std::string_view key, int value);
    void Analytics_TrackEvent(std::string_view name, std::string_view key, float value);
    void Analytics_TrackParamEvent(std::string_view name, const std::vector<sdk::analytics::Parameter>& parameters);
    void AnalyticsTrackParamEvent(std::string_view name, const std::vector<sdk::analytics::Parameter>* parameters);
    // An ad-revenue step: currency "USD", value and "revenue_cumulative" eCPM / 100000, "revenue"
    // the eCPM's whole part as text. ECPM is in hundredths of a dollar per thousand impressions.
    void Analytics_RevenueEvent(std::string_view name, double ecpm);

    void AttribRevenueEventInDollars(std::string_view token, double revenueUsd);
    void Attrib_TrackEvent(std::string_view token);
    void AttribTrackEventWithCallback(std::string_view token, std::string_view key, std::string_view value);
    void AttribRevenueEvent(std::string_view token, double ecpm);
    void AttribIAPEvents(std::string_view productId, float price, std::string_view transactionId,
                         std::string_view currency);
    void OnDeeplink(std::string_view link);

    void EventSuccessCallback(const sdk::attribution::EventSuccess& success);
    void EventFailureCallback(const sdk::attribution::EventFailure& failure);
    void DeferredDeeplinkCallback(const std::string& link);

protected:
    void Awake() override;

private:
    void Attrib_Initialize();
    void Analytics_Initialize();
    engine::Routine ClearPushTokenLater();
    engine::Routine WaitForInitialized(std::function<void()> callback);
    void LogAnswer(const sdk::attribution::EventSuccess& answer);
};

}  // namespace Controls
