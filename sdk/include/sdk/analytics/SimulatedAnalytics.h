#pragma once
// The local analytics stand-in: every call goes to the services log; events received while
// collection is on are kept in order (events()). Collection starts on, as the service's does.

#include <vector>

#include "sdk/analytics/Analytics.h"

namespace sdk {
class Services;
}

namespace sdk::analytics {

class SimulatedAnalytics : public Analytics {
public:
    explicit SimulatedAnalytics(Services& services) : services_(services) {}
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) override;
    void LogEvent(std::string_view name, std::string_view parameter, std::int64_t value) override;
    void LogEvent(std::string_view name, std::string_view parameter, double value) override;
    void LogEvent(std::string_view name, std::span<const Parameter> parameters) override;
    const std::vector<LoggedEvent>& events() const override { return events_; }

private:
    void Record(std::string_view name, std::vector<Parameter> parameters);
    Services& services_;
    std::vector<LoggedEvent> events_;
    bool collecting_ = true;
};

}  // namespace sdk::analytics
