#pragma once
// The local crash-report stand-in: lines and exceptions go to the services log and are kept.

#include "sdk/crash/CrashReport.h"

namespace sdk {
class Services;
}

namespace sdk::crash {

class SimulatedCrashReport : public CrashReport {
public:
    explicit SimulatedCrashReport(Services& services) : services_(services) {}
    void Log(std::string_view message) override;
    void LogException(std::string_view type, std::string_view message) override;
    const std::vector<std::string>& lines() const override { return lines_; }

private:
    Services& services_;
    std::vector<std::string> lines_;
};

}  // namespace sdk::crash
