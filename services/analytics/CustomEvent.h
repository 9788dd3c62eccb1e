#pragma once
// One row of an attribution token table: a name (an event, a store product id or a revenue step)
// and its attribution event token per mobile platform. The Android code is the token used.

#include <string>

namespace engine {
class Registry;
}

namespace Controls {

struct CustomEvent {
    std::string Name;
    std::string eventCodeIOS;
    std::string eventCodeAndroid;

    const std::string& eventCode() const { return eventCodeAndroid; }
    static void Reflect(engine::Registry& registry);
};

}  // namespace Controls
