#pragma once
// The one rule both singleton bases share for making their instance: a read of Instance() from
// inside the creation of the same kind (T's Awake or OnEnable while the new component is added)
// cannot be answered, since answering would create another instance, and so on without end. It
// logs an error and yields nothing; the outer read still completes. Main thread only.

#include <optional>
#include <string>

#include "core/util/SimpleTypeName.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace Utilities {

template <class T>
class SingletonCreation {
public:
    // MAKE's answer, or nullopt (with the error line) when T is already being made.
    template <class Make>
    static std::optional<engine::Ref<T>> Run(Make&& make) {
        if (active_) {
            engine::log::Error("[Singleton] Instance of '" + std::string(SimpleTypeName<T>()) +
                               "' read during its own creation. Returning null.");
            return std::nullopt;
        }
        active_ = true;
        struct Reset {
            ~Reset() { active_ = false; }
        } reset;
        return make();
    }

    // Test support only, with the bases' ResetForTests.
    static void ResetForTests() { active_ = false; }

private:
    inline static bool active_ = false;
};

}  // namespace Utilities
