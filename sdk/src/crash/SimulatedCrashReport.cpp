/*
 * Reports log messages and exceptions through Services under "crash", and keeps the log messages,
 * but not the exceptions, in lines_ in their order.
 */
#include "sdk/crash/SimulatedCrashReport.h"

#include "sdk/Services.h"

namespace sdk::crash {

void SimulatedCrashReport::Log(std::string_view message) {
    services_.Report("crash", "Log", JsonLine().Add("message", message));
    lines_.emplace_back(message);
}

void SimulatedCrashReport::LogException(std::string_view type, std::string_view message) {
    services_.Report("crash", "LogException", JsonLine().Add("type", type).Add("message", message));
}

}  // namespace sdk::crash
