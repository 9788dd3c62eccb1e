/*
 * Builds one-line JSON objects as text. Each Add writes the separator and quoted name through
 * Name, then the value in its JSON form, and str puts the braces around the result. Names are not
 * checked for duplicates.
 */
#include "sdk/JsonLine.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace sdk {

namespace {

// Length of the UTF-8 sequence that starts at TEXT[I], or 0 when it is not a valid one.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t n = 0;
    if (c < 0x80) return 1;
    // Lead bytes 0xC0 and 0xC1 could only start overlong forms of ASCII, so two-byte sequences
    // begin at 0xC2.
    if ((c & 0xE0) == 0xC0 && c >= 0xC2) n = 2;
    else if ((c & 0xF0) == 0xE0) n = 3;
    else if ((c & 0xF8) == 0xF0 && c <= 0xF4) n = 4;
    else return 0;
    // A sequence cut off by the end of the text is invalid; this check also keeps the reads below
    // in bounds.
    if (i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
    const auto c1 = static_cast<unsigned char>(text[i + 1]);
    // Overlong three- and four-byte forms, UTF-16 surrogates and code points past U+10FFFF.
    if (n == 3 && ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 >= 0xA0))) return 0;
    if (n == 4 && ((c == 0xF0 && c1 < 0x90) || (c == 0xF4 && c1 >= 0x90))) return 0;
    return n;
}

std::string Number(double value) {
    // JSON has no NaN or infinity; a report carrying one writes null rather than invalid JSON.
    if (!std::isfinite(value)) return "null";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    // The shortest text that reads back as the same double keeps the lines readable.
    for (int precision = 1; precision <= 17; ++precision) {
        char shorter[32];
        std::snprintf(shorter, sizeof shorter, "%.*g", precision, value);
        // 0.1 returns "0.1" at precision 1, where 17 digits would give 0.10000000000000001.
        // Seventeen significant digits are enough to read any finite double back exactly.
        if (std::strtod(shorter, nullptr) == value) return shorter;
    }
    return buffer;
}

}  // namespace

std::string JsonQuote(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            switch (c) {
                case '"': out += "\\\""; break;
                case '\\': out += "\\\\"; break;
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                default:
                    if (c < 0x20) {
                        char esc[8];
                        std::snprintf(esc, sizeof esc, "\\u%04x", c);
                        out += esc;
                    } else {
                        out += static_cast<char>(c);
                    }
            }
            ++i;
            continue;
        }
        const std::size_t n = Utf8Length(text, i);
        // Each invalid byte becomes U+FFFD and the scan moves on by one byte, so a valid character
        // right after it survives. A text ending in the cut-off pair E2 82 yields two
        // replacements.
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(text.substr(i, n));
            i += n;
        }
    }
    out += '"';
    return out;
}

// Keeps only the length in bytes: "abcd" becomes redacted(4).
std::string Redacted(std::string_view secret) { return "redacted(" + std::to_string(secret.size()) + ")"; }

void JsonLine::Name(std::string_view name) {
    if (!body_.empty()) body_ += ", ";
    body_ += JsonQuote(name);
    body_ += ": ";
}

JsonLine& JsonLine::Add(std::string_view name, std::string_view value) {
    Name(name);
    body_ += JsonQuote(value);
    return *this;
}

JsonLine& JsonLine::Add(std::string_view name, double value) {
    Name(name);
    body_ += Number(value);
    return *this;
}

JsonLine& JsonLine::Add(std::string_view name, std::int64_t value) {
    Name(name);
    body_ += std::to_string(value);
    return *this;
}

JsonLine& JsonLine::Add(std::string_view name, bool value) {
    Name(name);
    body_ += value ? "true" : "false";
    return *this;
}

JsonLine& JsonLine::AddSecret(std::string_view name, std::string_view secret) { return Add(name, Redacted(secret)); }

// The value goes in verbatim, so it must be one complete JSON value, or the whole line stops being
// valid JSON.
JsonLine& JsonLine::AddRaw(std::string_view name, std::string_view json) {
    Name(name);
    body_ += json;
    return *this;
}

std::string JsonLine::str() const { return "{" + body_ + "}"; }

}  // namespace sdk
