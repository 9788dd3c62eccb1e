/*
 * Turns the endpoint's reply text into a GDPRConsent, checking its size before the JSON is parsed.
 */
#include "services/consent/GDPRConsent.h"

#include "engine/data/JsonUtility.h"
#include "engine/data/Registry.h"

void GDPRConsent::Reflect(engine::Registry& registry) {
    registry.Record<GDPRConsent>("AnalyticControl.GDPRConsent")
        .Field("is_request_in_eea_or_unknown", &GDPRConsent::is_request_in_eea_or_unknown);
}

bool GDPRConsent::Parse(std::string_view text, GDPRConsent& out, std::string* error) {
    // Needed besides the HTTP body limit because a simulated reply never passes through it.
    // Exactly 16384 bytes is still accepted.
    if (text.size() > kMaxBytes) {
        if (error) *error = "the reply is larger than " + std::to_string(kMaxBytes) + " bytes";
        return false;
    }
    GDPRConsent parsed;
    if (!engine::JsonUtility::FromJson(text, parsed, error)) return false;
    out = parsed;
    return true;
}
