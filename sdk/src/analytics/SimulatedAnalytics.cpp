/*
 * Turns analytics calls into JSON lines reported through Services under "analytics". The LogEvent
 * overloads convert their arguments into one vector of Parameter and meet in Record, which tests
 * collecting_, reports the event and then keeps it in events_. The switch gates events alone: user
 * properties, and the change of the switch itself, are reported whatever it holds.
 */
#include "sdk/analytics/SimulatedAnalytics.h"

#include "sdk/Services.h"

namespace sdk::analytics {

namespace {

// Builds one JSON object in the order of the vector, picking the Add overload by the type each
// value holds. The last branch takes std::int64_t without testing for it, so a further alternative
// in the variant needs its own branch here, or std::get throws.
std::string ParametersJson(const std::vector<Parameter>& parameters) {
    JsonLine object;
    for (const Parameter& p : parameters) {
        if (auto* s = std::get_if<std::string>(&p.value)) object.Add(p.name, *s);
        else if (auto* d = std::get_if<double>(&p.value)) object.Add(p.name, *d);
        else object.Add(p.name, std::get<std::int64_t>(p.value));
    }
    return object.str();
}

}  // namespace

void SimulatedAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    collecting_ = enabled;
    services_.Report("analytics", "SetAnalyticsCollectionEnabled", JsonLine().Add("enabled", enabled));
}

void SimulatedAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    services_.Report("analytics", "SetUserProperty", JsonLine().Add("name", name).Add("value", value));
}

void SimulatedAnalytics::LogEvent(std::string_view name) { Record(name, {}); }

void SimulatedAnalytics::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
    Record(name, {Parameter{std::string(parameter), std::string(value)}});
}

void SimulatedAnalytics::LogEvent(std::string_view name, std::string_view parameter, std::int64_t value) {
    Record(name, {Parameter{std::string(parameter), value}});
}

void SimulatedAnalytics::LogEvent(std::string_view name, std::string_view parameter, double value) {
    Record(name, {Parameter{std::string(parameter), value}});
}

void SimulatedAnalytics::LogEvent(std::string_view name, std::span<const Parameter> parameters) {
    Record(name, std::vector<Parameter>(parameters.begin(), parameters.end()));
}

// With collection off the service drops events, so they are neither sent nor kept.
void SimulatedAnalytics::Record(std::string_view name, std::vector<Parameter> parameters) {
    if (!collecting_) return;
    JsonLine line;
    line.Add("name", name);
    if (!parameters.empty()) line.AddRaw("parameters", ParametersJson(parameters));
    services_.Report("analytics", "LogEvent", line);
    // The parameters are moved only here, after ParametersJson has read them.
    events_.push_back(LoggedEvent{std::string(name), std::move(parameters)});
}

}  // namespace sdk::analytics
