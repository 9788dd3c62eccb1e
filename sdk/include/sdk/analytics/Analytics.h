#pragma once
// The analytics SDK: named events with no, one or several parameters, a user property and the
// collection switch. Nothing comes back. The stand-in writes each call to the services log
// (Journal.h) and keeps the events it was given, in order, for tests.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sdk::analytics {

// Predefined parameter and property names of the service.
inline constexpr std::string_view kParameterCurrency = "currency";
inline constexpr std::string_view kParameterValue = "value";
inline constexpr std::string_view kUserPropertySignUpMethod = "sign_up_method";

struct Parameter {
    std::string name;
    std::variant<std::string, double, std::int64_t> value;
};

// One event as the service received it.
struct LoggedEvent {
    std::string name;
    std::vector<Parameter> parameters;
};

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameter, std::int64_t value) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameter, double value) = 0;
    virtual void LogEvent(std::string_view name, std::span<const Parameter> parameters) = 0;
    // Every event received while collection was on, in order.
    virtual const std::vector<LoggedEvent>& events() const = 0;
};

}  // namespace sdk::analytics
