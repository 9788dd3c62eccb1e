/*
 * Registers the event row and its tables with the engine registry, and turns an event name into
 * its code. The three getters share one lookup and differ only in the table they search, so the
 * same name may give a different code in each.
 */
#include "services/analytics/AnalyticsZelEvents.h"

#include "engine/data/Registry.h"

namespace Controls {

namespace {

// The scan does not stop at a match, so the last of several rows with one name wins: codes "a"
// then "b" give "b". Names must match exactly, including case, and an unknown name gives an empty
// optional.
std::optional<std::string> Lookup(const std::vector<CustomEvent>& table, std::string_view name) {
    std::optional<std::string> found;
    for (const CustomEvent& row : table)
        if (row.Name == name) found = row.eventCode();
    return found;
}

}  // namespace

void CustomEvent::Reflect(engine::Registry& registry) {
    registry.Record<CustomEvent>("Controls.CustomEvent")
        .Field("Name", &CustomEvent::Name)
        .Field("eventCodeIOS", &CustomEvent::eventCodeIOS)
        .Field("eventCodeAndroid", &CustomEvent::eventCodeAndroid);
}

void AnalyticsZelEvents::Reflect(engine::Registry& registry) {
    registry.Record<AnalyticsZelEvents>("Controls.AnalyticsZelEvents")
        .Field("attribEvents", &AnalyticsZelEvents::attribEvents)
        .Field("attribShopEvents", &AnalyticsZelEvents::attribShopEvents)
        .Field("attribClickEvents", &AnalyticsZelEvents::attribClickEvents);
}

std::optional<std::string> AnalyticsZelEvents::GetEventCode(std::string_view name) const {
    return Lookup(attribEvents, name);
}
std::optional<std::string> AnalyticsZelEvents::GetShopEventCode(std::string_view name) const {
    return Lookup(attribShopEvents, name);
}
std::optional<std::string> AnalyticsZelEvents::GetClickEventCode(std::string_view name) const {
    return Lookup(attribClickEvents, name);
}

}  // namespace Controls
