#include "core/util/Utilities.h"

namespace Utilities {

void Utilities::Print(const engine::Object* /*behavior*/, std::string_view /*message*/) {}

namespace {

bool IsCodeChar(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Length of the UTF-8 sequence starting with LEAD when the following bytes complete it, else 1
// (a malformed byte stands for one character).
std::size_t SequenceLength(std::string_view s, std::size_t i) {
    const unsigned char lead = static_cast<unsigned char>(s[i]);
    std::size_t n = 1;
    if (lead >= 0xC2 && lead <= 0xDF) n = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) n = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) n = 4;
    if (i + n > s.size()) return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

}  // namespace

std::string Utilities::MakeSafeForCode(std::string_view str) {
    std::string out;
    out.reserve(str.size());
    for (std::size_t i = 0; i < str.size();) {
        const unsigned char c = static_cast<unsigned char>(str[i]);
        if (IsCodeChar(c)) {
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        const std::size_t n = SequenceLength(str, i);
        // A four-byte sequence is a code point beyond U+FFFF: two characters of the game's text.
        out.append(n == 4 ? "__" : "_");
        i += n;
    }
    if (!out.empty() && out[0] >= '0' && out[0] <= '9') out.insert(out.begin(), '_');
    return out;
}

}  // namespace Utilities
