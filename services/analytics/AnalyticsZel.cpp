/*
 * Brings up attribution and analytics for one surviving instance and forwards events to them.
 * Awake settles which copy stays; Initialize starts attribution, then analytics, and then sets the
 * flag that releases callbacks held by DoAfterInitialized. The event methods do not test that flag
 * themselves, so a caller that depends on start-up having happened goes through
 * DoAfterInitialized. Revenue comes in as dollars or as eCPM, and the eCPM forms are converted to
 * dollars on the way out. Answers from the attribution service return through delegates placed in
 * the config and end in the log.
 */
#include "services/analytics/AnalyticsZel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Registry.h"
#include "sdk/Journal.h"
#include "sdk/Services.h"

namespace Controls {

using sdk::analytics::Parameter;

namespace {

std::string Decimal(double v) {
    std::string s = std::to_string(v);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

const char* KindOf(const Parameter& p) {
    if (std::holds_alternative<std::string>(p.value)) return "string";
    if (std::holds_alternative<double>(p.value)) return "double";
    return "long";
}

}  // namespace

void AnalyticsZel::Reflect(engine::Registry& registry) {
    registry.Component<AnalyticsZel>("Controls.AnalyticsZel").Field("initialized", &AnalyticsZel::initialized);
}

void AnalyticsZel::Awake() {
    // The first copy to wake claims Instance. A later one must return here, before the assignment
    // below, or Instance would point at an object that is being destroyed.
    if (Instance && Instance.get() != this) {
        world().Destroy(gameObject());
        return;
    }
    Instance = engine::Ref<AnalyticsZel>(this);
    world().DontDestroyOnLoad(gameObject());
}

void AnalyticsZel::Initialize() {
    Attrib_Initialize();
    Analytics_Initialize();
    // Set last, so a callback waiting on the flag runs only after both start-up calls have been
    // made.
    initialized = true;
}

void AnalyticsZel::Attrib_Initialize() {
    sdk::Services& services = sdk::Services::Of(world());
    engine::log::Debug("Attribution environment: production");
    // Starting from a fresh Config drops whatever an earlier call left in the member.
    config = sdk::attribution::Config{};
    config.appToken = services.settings().GetString("attribution-app-token");
    config.environment = sdk::attribution::Environment::Production;
    config.allowSuppressLogLevel = true;
    config.logLevel = sdk::attribution::LogLevel::Verbose;
    config.sendInBackground = true;
    config.launchDeferredDeeplink = true;
    config.logDelegate = [](const std::string& line) { engine::log::Info(line); };
    // The delegates can be called long after this function returns, so they capture a Ref and test
    // it before use; a captured raw pointer could outlive the component.
    engine::Ref<AnalyticsZel> self(this);
    config.eventSuccessDelegate = [self](const sdk::attribution::EventSuccess& s) {
        if (self) self->EventSuccessCallback(s);
    };
    config.eventFailureDelegate = [self](const sdk::attribution::EventFailure& f) {
        if (self) self->EventFailureCallback(f);
    };
    config.deferredDeeplinkDelegate = [self](const std::string& link) {
        if (self) self->DeferredDeeplinkCallback(link);
    };
    // The config has to be complete by this point, delegates included, since this call hands it to
    // the service.
    services.attribution().Start(config);
    StartCoroutine(ClearPushTokenLater());
}

engine::Routine AnalyticsZel::ClearPushTokenLater() {
    // The push token call comes five seconds after attribution is started, and as a coroutine it
    // does not hold up the rest of Initialize.
    co_await engine::WaitForSeconds{5.0f};
    sdk::Services::Of(world()).attribution().SetPushToken("");
}

void AnalyticsZel::Analytics_Initialize() {
    auto& analytics = sdk::Services::Of(world()).analytics();
    engine::log::Info("Enabling data collection.");
    analytics.SetAnalyticsCollectionEnabled(true);
    engine::log::Info("Set user properties.");
    analytics.SetUserProperty(sdk::analytics::kUserPropertySignUpMethod, "Google");
}

void AnalyticsZel::DoAfterInitialized(std::function<void()> callback) {
    // When already started, the callback runs inside this call, before it returns to the caller.
    // An empty function is accepted on both paths and does nothing.
    if (initialized) {
        if (callback) callback();
        return;
    }
    StartCoroutine(WaitForInitialized(std::move(callback)));
}

// The callback is taken by value so that it lives in the coroutine's own frame across the wait; a
// reference could dangle once DoAfterInitialized has returned.
engine::Routine AnalyticsZel::WaitForInitialized(std::function<void()> callback) {
    co_await engine::WaitUntil{[this] { return initialized; }};
    if (callback) callback();
}

void AnalyticsZel::Analytics_TrackEvent(std::string_view name) {
    sdk::Services::Of(world()).analytics().LogEvent(name);
    engine::log::Info("fire log event: " + std::string(name));
}

void AnalyticsZel::Analytics_TrackEvent(std::string_view name, std::string_view key, std::string_view value) {
    sdk::Services::Of(world()).analytics().LogEvent(name, key, value);
    engine::log::Info("fire log event: " + std::string(name) + " " + std::string(key) + " " + std::string(value));
}

void AnalyticsZel::Analytics_TrackEvent(std::string_view name, std::string_view key, int value) {
    // The cast fixes the argument as a 64-bit integer instead of leaving a plain int to overload
    // resolution.
    sdk::Services::Of(world()).analytics().LogEvent(name, key, static_cast<std::int64_t>(value));
    engine::log::Info("fire log event: " + std::string(name) + " " + std::string(key) + " " + std::to_string(value));
}

void AnalyticsZel::Analytics_TrackEvent(std::string_view name, std::string_view key, float value) {
    sdk::Services::Of(world()).analytics().LogEvent(name, key, static_cast<double>(value));
    // Six decimals hide the widening noise in the log: 0.1f becomes about 0.10000000149 as a
    // double, which the service receives, but the line shows 0.1.
    engine::log::Info("fire log event: " + std::string(name) + " " + std::string(key) + " " + Decimal(value));
}

void AnalyticsZel::Analytics_TrackParamEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    sdk::Services::Of(world()).analytics().LogEvent(name, parameters);
    // Logs one line per parameter, giving its type but not its key or value. An empty list sends
    // the event yet logs nothing here.
    for (const Parameter& p : parameters) engine::log::Info("fire log event: " + std::string(name) + " " + KindOf(p));
}

void AnalyticsZel::AnalyticsTrackParamEvent(std::string_view name, const std::vector<Parameter>* parameters) {
    // A null pointer counts as an empty list, so the event is still sent, without parameters.
    const std::vector<Parameter> copy = parameters ? *parameters : std::vector<Parameter>{};
    sdk::Services::Of(world()).analytics().LogEvent(name, copy);
    engine::log::Debug("fire log event: " + std::string(name));
}

void AnalyticsZel::Analytics_RevenueEvent(std::string_view name, double ecpm) {
    // An eCPM of 2500.75 gives 0.0250075 dollars for the value and cumulative parameters, while
    // "revenue" stays in eCPM units and is sent as the text "2500".
    const double usd = ecpm / 100000.0;
    const std::vector<Parameter> parameters = {
        {std::string(sdk::analytics::kParameterCurrency), std::string("USD")},
        {std::string(sdk::analytics::kParameterValue), usd},
        {"revenue", std::to_string(static_cast<std::int64_t>(std::trunc(ecpm)))},
        {"revenue_cumulative", usd},
    };
    Analytics_TrackParamEvent(name, parameters);
    engine::log::Info("Analytics_RevenueEvent: " + std::string(name));
}

void AnalyticsZel::AttribRevenueEventInDollars(std::string_view token, double revenueUsd) {
    sdk::attribution::Event e{std::string(token)};
    e.SetRevenue(revenueUsd, "USD");
    sdk::Services::Of(world()).attribution().TrackEvent(e);
}

void AnalyticsZel::Attrib_TrackEvent(std::string_view token) {
    // An empty token drops the event silently, so callers need not check for one first.
    if (token.empty()) return;
    sdk::Services::Of(world()).attribution().TrackEvent(sdk::attribution::Event{std::string(token)});
}

void AnalyticsZel::AttribTrackEventWithCallback(std::string_view token, std::string_view key, std::string_view value) {
    sdk::attribution::Event e{std::string(token)};
    e.AddCallbackParameter(std::string(key), std::string(value));
    sdk::Services::Of(world()).attribution().TrackEvent(e);
}

void AnalyticsZel::AttribRevenueEvent(std::string_view token, double ecpm) {
    if (token.empty()) return;
    // Undoes the factor applied by MediatorMediation::Ecpm: an impression worth 0.02 dollars
    // arrives as 2000 and is reported as 0.02 again.
    AttribRevenueEventInDollars(token, ecpm / 100000.0);
}

void AnalyticsZel::AttribIAPEvents(std::string_view productId, float price, std::string_view transactionId,
                                   std::string_view currency) {
    engine::log::Info("Iap event: " + std::string(productId) + " " + Decimal(price));
    sdk::attribution::Event e{std::string(productId)};
    // The revenue sent is 0.7 of the price, so 9.99 is reported as about 6.993, whereas the log
    // line above shows the full price.
    e.SetRevenue(static_cast<double>(price) * 0.7, std::string(currency));
    e.SetTransactionId(std::string(transactionId));
    sdk::Services::Of(world()).attribution().TrackEvent(e);
}

void AnalyticsZel::OnDeeplink(std::string_view link) {
    sdk::attribution::Event e{std::string()};
    e.AddCallbackParameter("deeplink", std::string(link));
    sdk::Services::Of(world()).attribution().TrackEvent(e);
}

// The device id and the event token are logged only masked.
void AnalyticsZel::LogAnswer(const sdk::attribution::EventSuccess& a) {
    // Each field is logged only when it holds something, so a sparse answer leaves no blank labels
    // in the log.
    if (!a.Message.empty()) engine::log::Info("Message: " + a.Message);
    if (!a.Timestamp.empty()) engine::log::Info("Timestamp: " + a.Timestamp);
    if (!a.Adid.empty()) engine::log::Info("Adid: " + sdk::Redacted(a.Adid));
    if (!a.EventToken.empty()) engine::log::Info("EventToken: " + sdk::Redacted(a.EventToken));
    if (!a.CallbackId.empty()) engine::log::Info("CallbackId: " + a.CallbackId);
    if (!a.JsonResponse.empty()) engine::log::Info("JsonResponse: " + a.JsonResponse);
}

void AnalyticsZel::EventSuccessCallback(const sdk::attribution::EventSuccess& success) {
    engine::log::Info("Event tracked successfully!");
    LogAnswer(success);
}

void AnalyticsZel::EventFailureCallback(const sdk::attribution::EventFailure& failure) {
    engine::log::Info("Event tracking failed!");
    // LogAnswer takes an EventSuccess, so EventFailure must stay convertible to it; the retry flag
    // is logged separately because LogAnswer does not print it.
    LogAnswer(failure);
    engine::log::Info(std::string("WillRetry: ") + (failure.WillRetry ? "True" : "False"));
}

void AnalyticsZel::DeferredDeeplinkCallback(const std::string& link) { engine::log::Info("Deeplink URL: " + link); }

}  // namespace Controls
