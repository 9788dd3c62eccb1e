/*
 * Hands out process-wide delegate ids and turns handler failures into log lines: an error for a
 * given message, a warning for a destroyed receiver.
 */
#include "engine/core/Event.h"

#include <atomic>
#include <string>

#include "engine/core/Log.h"

namespace engine::detail {

std::uint64_t NextDelegateId() {
    static std::atomic<std::uint64_t> next{1};
    // Relaxed order is enough, since only the uniqueness of the number matters.
    return next.fetch_add(1, std::memory_order_relaxed);
}

void LogHandlerError(std::string_view message) {
    log::Error("[Event]: " + std::string(message));
}

void LogDeadReceiver(const std::type_info& type) {
    log::Warning("[Event]: handler skipped, its receiver (" + Demangle(type) + ") was destroyed");
}

}  // namespace engine::detail
