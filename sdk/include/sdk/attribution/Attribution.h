#pragma once
// The attribution SDK: started with an application token, it records events by token (with
// revenue, currency, transaction id and callback parameters) and ad-revenue records, and knows
// two identifiers of the device: its own device id (synchronous, available once started) and
// the platform's advertising id (asked for, answered at a later frame).
//
// After each tracked event the SDK answers its success or failure delegate at a later frame;
// a deferred deep link, when the install came with one, is handed once after Start.
//
// The stand-in keeps the device id for the installation in the data folder, so it is the same
// at every launch; ids and tokens are written to the services log only in masked form.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sdk::attribution {

enum class Environment { Sandbox, Production };
enum class LogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

// The attribution source name of the mediation SDK, for ad-revenue records of its ads.
inline constexpr std::string_view kAdRevenueSourceMediation = "mediation_sdk";

struct EventSuccess {
    std::string Message;
    std::string Timestamp;
    std::string Adid;
    std::string EventToken;
    std::string CallbackId;
    std::string JsonResponse;
};

struct EventFailure : EventSuccess {
    bool WillRetry = false;
};

struct Config {
    std::string appToken;
    Environment environment = Environment::Sandbox;
    bool allowSuppressLogLevel = false;
    LogLevel logLevel = LogLevel::Info;
    bool sendInBackground = false;
    bool launchDeferredDeeplink = false;
    // The SDK's own log lines.
    std::function<void(const std::string&)> logDelegate;
    std::function<void(const EventSuccess&)> eventSuccessDelegate;
    std::function<void(const EventFailure&)> eventFailureDelegate;
    std::function<void(const std::string&)> deferredDeeplinkDelegate;
};

class Event {
public:
    explicit Event(std::string token) : token_(std::move(token)) {}
    void SetRevenue(double amount, std::string currency) {
        revenue_ = amount;
        currency_ = std::move(currency);
    }
    void SetTransactionId(std::string id) { transactionId_ = std::move(id); }
    void AddCallbackParameter(std::string key, std::string value) {
        callbackParameters_.emplace_back(std::move(key), std::move(value));
    }
    const std::string& token() const { return token_; }
    const std::optional<double>& revenue() const { return revenue_; }
    const std::string& currency() const { return currency_; }
    const std::string& transactionId() const { return transactionId_; }
    const std::vector<std::pair<std::string, std::string>>& callbackParameters() const { return callbackParameters_; }

private:
    std::string token_;
    std::optional<double> revenue_;
    std::string currency_;
    std::string transactionId_;
    std::vector<std::pair<std::string, std::string>> callbackParameters_;
};

class AdRevenue {
public:
    explicit AdRevenue(std::string source) : source_(std::move(source)) {}
    void SetRevenue(double amount, std::string currency) {
        revenue_ = amount;
        currency_ = std::move(currency);
    }
    std::string AdRevenueNetwork;
    std::string AdRevenueUnit;
    std::string AdRevenuePlacement;
    const std::string& source() const { return source_; }
    double revenue() const { return revenue_; }
    const std::string& currency() const { return currency_; }

private:
    std::string source_;
    double revenue_ = 0.0;
    std::string currency_;
};

class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void Start(Config config) = 0;
    virtual bool IsStarted() const = 0;
    // Events before Start are kept and sent when it starts, as the real SDK does.
    virtual void TrackEvent(const Event& event) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
    virtual void SetPushToken(std::string_view token) = 0;
    // The SDK's device id; empty before Start.
    virtual std::string GetAdid() const = 0;
    // The platform's advertising id, answered at a later frame.
    virtual void GetAdvertisingId(std::function<void(const std::string&)> onAnswer) = 0;
    // Every event and ad-revenue record tracked, in order (tests).
    virtual const std::vector<Event>& events() const = 0;
    virtual const std::vector<AdRevenue>& adRevenues() const = 0;
};

}  // namespace sdk::attribution
