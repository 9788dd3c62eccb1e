#pragma once
// The consent-configuration endpoint's reply: whether the request came from a region where the
// consent rules apply (or one that cannot be told). Outside data: Parse reads it strictly, and
// a reply over kMaxBytes, malformed JSON, or a flag that is not a boolean fails with the reason
// (OUT unchanged). An absent flag reads false; other members are ignored.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {
class Registry;
}

struct GDPRConsent {
    bool is_request_in_eea_or_unknown = false;

    static constexpr std::size_t kMaxBytes = 16 * 1024;
    static bool Parse(std::string_view text, GDPRConsent& out, std::string* error);
    static void Reflect(engine::Registry& registry);
};
