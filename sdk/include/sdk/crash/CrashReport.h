#pragma once
// The crash-report SDK: log lines and reported exceptions, kept with the next crash report. The
// stand-in writes each to the services log and keeps them for tests.

#include <string>
#include <string_view>
#include <vector>

namespace sdk::crash {

class CrashReport {
public:
    virtual ~CrashReport() = default;
    virtual void Log(std::string_view message) = 0;
    virtual void LogException(std::string_view type, std::string_view message) = 0;
    // Every line given to Log, in order.
    virtual const std::vector<std::string>& lines() const = 0;
};

}  // namespace sdk::crash
