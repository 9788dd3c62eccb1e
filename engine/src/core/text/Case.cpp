// Invariant upper and lower case of UTF-8 text.

#include "engine/core/Text.h"

namespace engine {
namespace text {
namespace {

bool IsOdd(char32_t c) { return (c & 1u) != 0; }

// Simple one-to-one mappings only, so every letter keeps a single code point.
char32_t UpperOf(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 32 : c;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x17F) {
        // Latin Extended-A alternates upper/lower, with the parity switching at two points.
        // U+0130/0131 (dotted capital and dotless small i), U+0138 and U+0149 have no partner
        // here and stay.
        if ((c <= 0x12F || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) && IsOdd(c)) return c - 1;
        if (((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) && !IsOdd(c)) return c - 1;
        return c;
    }
    if (c >= 0x370 && c <= 0x3FF) {
        if (c == 0x3C2) return 0x3A3;  // final sigma
        if ((c >= 0x3B1 && c <= 0x3CB)) return c - 32;
        if (c == 0x3AC) return 0x386;
        if (c >= 0x3AD && c <= 0x3AF) return c - 37;
        if (c == 0x3CC) return 0x38C;
        if (c == 0x3CD || c == 0x3CE) return c - 63;
        return c;
    }
    if (c >= 0x400 && c <= 0x4BF) {
        if (c >= 0x430 && c <= 0x44F) return c - 32;
        if (c >= 0x450 && c <= 0x45F) return c - 80;
        if (((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF)) && IsOdd(c)) return c - 1;
        return c;
    }
    return c;
}

char32_t LowerOf(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x178) return 0xFF;
    if (c >= 0x100 && c <= 0x17F) {
        if ((c <= 0x12F || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) && !IsOdd(c)) return c + 1;
        if (((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) && IsOdd(c)) return c + 1;
        return c;
    }
    if (c >= 0x370 && c <= 0x3FF) {
        if ((c >= 0x391 && c <= 0x3A1) || (c >= 0x3A3 && c <= 0x3AB)) return c + 32;
        if (c == 0x386) return 0x3AC;
        if (c >= 0x388 && c <= 0x38A) return c + 37;
        if (c == 0x38C) return 0x3CC;
        if (c == 0x38E || c == 0x38F) return c + 63;
        return c;
    }
    if (c >= 0x400 && c <= 0x4BF) {
        if (c >= 0x410 && c <= 0x42F) return c + 32;
        if (c >= 0x400 && c <= 0x40F) return c + 80;
        if (((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF)) && !IsOdd(c)) return c + 1;
        return c;
    }
    return c;
}

// Decodes one well-formed two-byte sequence at S[I] (every mapped letter lies in U+0080..U+07FF
// apart from ASCII); returns its length, or 0 when the bytes there are not one.
std::size_t DecodeTwoByte(std::string_view s, std::size_t i, char32_t& c) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0xC2 || b0 > 0xDF || i + 1 >= s.size()) return 0;
    const auto b1 = static_cast<unsigned char>(s[i + 1]);
    if ((b1 & 0xC0) != 0x80) return 0;
    c = (static_cast<char32_t>(b0 & 0x1F) << 6) | (b1 & 0x3F);
    return 2;
}

void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Longer sequences and malformed bytes are copied unchanged; they hold no mapped letters.
template <typename Map>
std::string MapCase(std::string_view s, Map map) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            out += static_cast<char>(map(b));
            ++i;
            continue;
        }
        char32_t c = 0;
        if (const std::size_t n = DecodeTwoByte(s, i, c); n != 0) {
            Append(out, map(c));
            i += n;
        } else {
            out += s[i];
            ++i;
        }
    }
    return out;
}

}  // namespace

std::string ToUpperInvariant(std::string_view utf8) { return MapCase(utf8, UpperOf); }

std::string ToLowerInvariant(std::string_view utf8) { return MapCase(utf8, LowerOf); }

}  // namespace text
}  // namespace engine
