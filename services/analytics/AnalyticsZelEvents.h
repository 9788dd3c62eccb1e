#pragma once
// The attribution token tables, design-time data (content/records/Services/AnalyticsZelEvents):
// general events, store products by product id, and ad-revenue steps by step name.
//
// A lookup walks the whole table and answers the token of the last row of that name. A name with
// no row answers nothing, and the caller sends no event: a fallback text sent as a token would
// reach the attribution service as an event that does not exist.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/analytics/CustomEvent.h"

namespace engine {
class Registry;
}

namespace Controls {

class AnalyticsZelEvents {
public:
    static constexpr std::string_view AssetPath = "Services/AnalyticsZelEvents";

    std::vector<CustomEvent> attribEvents;
    std::vector<CustomEvent> attribShopEvents;
    std::vector<CustomEvent> attribClickEvents;

    const std::vector<CustomEvent>& AttribEvents() const { return attribEvents; }
    const std::vector<CustomEvent>& AttribShopEvents() const { return attribShopEvents; }
    const std::vector<CustomEvent>& AttribClickEvents() const { return attribClickEvents; }

    std::optional<std::string> GetEventCode(std::string_view name) const;
    std::optional<std::string> GetShopEventCode(std::string_view name) const;
    std::optional<std::string> GetClickEventCode(std::string_view name) const;

    static void Reflect(engine::Registry& registry);
};

}  // namespace Controls
