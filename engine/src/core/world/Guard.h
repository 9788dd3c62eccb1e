#pragma once
// The error boundary around game callbacks: an exception is logged as "[Type]: message" at error
// level and only that call is abandoned.

#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace engine::detail {

inline void LogCallbackError(const Component& c, const char* message) {
    log::Error(text::Concat({"[", c.TypeName(), "]: ", message}));
}

template <class F>
void GuardCall(Component& c, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        LogCallbackError(c, e.what());
    } catch (...) {
        LogCallbackError(c, "unknown exception");
    }
}

}  // namespace engine::detail
