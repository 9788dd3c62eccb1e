#include "core/startup/VersionNumber.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"

namespace Utilities {

std::optional<VersionNumber> VersionNumber::Parse(std::string_view text) {
    VersionNumber v;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view part = text.substr(start, dot == std::string_view::npos ? text.npos : dot - start);
        if (part.empty() || part.size() > 9) return std::nullopt;
        int value = 0;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (ec != std::errc() || end != part.data() + part.size() || part.front() == '+' || part.front() == '-')
            return std::nullopt;
        v.parts_.push_back(value);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (v.parts_.size() < 2 || v.parts_.size() > 4) return std::nullopt;
    return v;
}

bool operator<(const VersionNumber& a, const VersionNumber& b) {
    const std::size_t n = std::max(a.parts_.size(), b.parts_.size());
    for (std::size_t i = 0; i < n; ++i) {
        // A missing part counts as -1: lower than 0.
        const int x = i < a.parts_.size() ? a.parts_[i] : -1;
        const int y = i < b.parts_.size() ? b.parts_[i] : -1;
        if (x != y) return x < y;
    }
    return false;
}

bool VersionNumber::IsNewer(std::string_view latest, std::string_view current) {
    const auto l = Parse(latest);
    const auto c = Parse(current);
    if (!l || !c) {
        engine::log::Warning("[AppInitializer]: version \"" + std::string(l ? current : latest) +
                             "\" is not a dotted version of two to four numbers; it counts as not newer.");
        return false;
    }
    return *c < *l;
}

}  // namespace Utilities
