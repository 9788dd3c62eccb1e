// Composite formatting: engine::Format and its non-template core.

#include <charconv>
#include <cmath>
#include <optional>

#include "core/text/NumberText.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace engine {
namespace text {
namespace {

// One parsed item. The format is a view into the pattern, so it must not outlive it. Positive
// alignment pads on the left, negative on the right, and 0 adds nothing.
struct Item {
    std::size_t index = 0;
    int alignment = 0;
    std::string_view format;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a run of digits (at most 6, which no sane index or width exceeds).
bool ReadNumber(std::string_view p, std::size_t& i, int& value) {
    const std::size_t start = i;
    value = 0;
    while (i < p.size() && IsDigit(p[i]) && i - start < 6) value = value * 10 + (p[i++] - '0');
    // Fails when there was no digit or when a seventh follows: "1234567" stops before the 7 and is
    // refused. The cap also keeps the int from overflowing.
    return i > start && !(i < p.size() && IsDigit(p[i]));
}

void SkipSpaces(std::string_view p, std::size_t& i) {
    while (i < p.size() && p[i] == ' ') ++i;
}

// Parses "{index[,alignment][:format]}" starting just after the '{'; leaves I after the '}'.
bool ParseItem(std::string_view p, std::size_t& i, Item& item, const char*& error) {
    int index = 0;
    SkipSpaces(p, i);
    if (!ReadNumber(p, i, index)) {
        error = "expected an argument index";
        return false;
    }
    item.index = static_cast<std::size_t>(index);
    SkipSpaces(p, i);
    if (i < p.size() && p[i] == ',') {
        ++i;
        SkipSpaces(p, i);
        // The minus must directly precede the digits: "{0,-8}" gives -8, while "{0,- 8}" is an
        // error.
        const bool left = i < p.size() && p[i] == '-';
        if (left) ++i;
        int width = 0;
        if (!ReadNumber(p, i, width)) {
            error = "expected an alignment width";
            return false;
        }
        item.alignment = left ? -width : width;
        SkipSpaces(p, i);
    }
    if (i < p.size() && p[i] == ':') {
        // Takes everything up to the next brace, spaces included. Stopping at '{' as well makes
        // the check below refuse an item such as "{0:N{".
        const std::size_t start = ++i;
        while (i < p.size() && p[i] != '}' && p[i] != '{') ++i;
        item.format = p.substr(start, i - start);
    }
    if (i >= p.size() || p[i] != '}') {
        error = "unclosed or malformed format item";
        return false;
    }
    ++i;
    return true;
}

// A parsed format. Unset digits differ from 0: for numbers, "N" falls back to two decimals while
// "N0" asks for none.
struct Spec {
    char letter = 0;        // upper-cased specifier letter, 0 for the default text
    std::optional<int> digits;
    bool lowerHex = false;
};

// Returns false for an unknown letter or a bad digit part, which makes ArgText yield nothing. An
// empty format succeeds and leaves the defaults.
bool ParseSpec(std::string_view format, Spec& spec) {
    if (format.empty()) return true;
    const char c = format[0];
    const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
    if (upper != 'N' && upper != 'F' && upper != 'D' && upper != 'X' && upper != 'G') return false;
    // G shares the value 0 with the empty format, so both lead to the default text.
    spec.letter = upper == 'G' ? 0 : upper;
    spec.lowerHex = c == 'x';
    if (format.size() > 1) {
        std::size_t i = 1;
        int digits = 0;
        // Allows one to three digits and nothing after them: "F999" passes, "F1000" and "N2x" do
        // not.
        if (format.size() > 4 || !ReadNumber(format, i, digits) || i != format.size()) return false;
        spec.digits = digits;
    }
    return true;
}

// to_chars writes lower-case digits without leading zeros, so upper case and padding are applied
// afterwards: 255 with "X4" becomes "00FF". The width is a minimum and never cuts digits.
std::string HexText(unsigned long long v, bool lower, int width) {
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, 16);
    std::string digits(buf, res.ptr);
    if (!lower) {
        for (char& ch : digits) {
            if (ch >= 'a' && ch <= 'f') ch = static_cast<char>(ch - 32);
        }
    }
    if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits;
}

// Takes the value twice: sign and magnitude for the decimal forms, and the raw bits for X.
std::string IntegerText(bool negative, unsigned long long magnitude, unsigned long long raw, const Spec& spec) {
    switch (spec.letter) {
        case 'N': return detail::GroupedInteger(negative, magnitude, spec.digits.value_or(2));
        case 'F': {
            // An integer has no fraction, so the decimals are plain zeros: -5 with "F1" gives
            // "-5.0", and with "F0" the point is left out too.
            std::string out = detail::PaddedInteger(negative, magnitude, 0);
            const int decimals = spec.digits.value_or(2);
            if (decimals > 0) {
                out += '.';
                out.append(static_cast<std::size_t>(decimals), '0');
            }
            return out;
        }
        case 'D': return detail::PaddedInteger(negative, magnitude, spec.digits.value_or(0));
        // Negative values show their 64-bit two's complement.
        case 'X': return HexText(raw, spec.lowerHex, spec.digits.value_or(0));
        default: return detail::PaddedInteger(negative, magnitude, 0);
    }
}

// The text of one argument, or nothing when the format does not apply to it.
std::optional<std::string> ArgText(const FormatArg& arg, std::string_view format) {
    // Texts ignore any format.
    switch (arg.kind()) {
        case FormatArg::Kind::Bool: return std::string(arg.asBool() ? "True" : "False");
        case FormatArg::Kind::Char: return std::string(1, arg.asChar());
        case FormatArg::Kind::String: return std::string(arg.asString());
        default: break;
    }
    Spec spec;
    if (!ParseSpec(format, spec)) return std::nullopt;
    switch (arg.kind()) {
        case FormatArg::Kind::Signed: {
            const long long v = arg.asSigned();
            // Negating in unsigned arithmetic avoids signed overflow for the lowest long long,
            // whose magnitude 2^63 does not fit the signed type.
            const unsigned long long mag =
                v < 0 ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
            return IntegerText(v < 0, mag, static_cast<unsigned long long>(v), spec);
        }
        case FormatArg::Kind::Unsigned: return IntegerText(false, arg.asUnsigned(), arg.asUnsigned(), spec);
        case FormatArg::Kind::Float:
        case FormatArg::Kind::Double: {
            const double v = arg.asDouble();
            // D and X are for integers only; yielding nothing makes FormatArgs reject the whole
            // pattern.
            if (spec.letter == 'D' || spec.letter == 'X') return std::nullopt;
            if (spec.letter == 'N') return detail::DecimalText(v, spec.digits.value_or(2), true);
            if (spec.letter == 'F') return detail::DecimalText(v, spec.digits.value_or(2), false);
            // Narrowing back selects the float overload, so the digits are the shortest for a
            // float. As a double, 0.1f would need 0.10000000149011612.
            if (arg.kind() == FormatArg::Kind::Float) return FormatShortest(static_cast<float>(v));
            return FormatShortest(v);
        }
        default: return std::nullopt;
    }
}

// Pads to a minimum width counted in bytes and never truncates: "42" becomes "   42" for 5 and "42
// " for -5.
void AppendAligned(std::string& out, const std::string& text, int alignment) {
    const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
    const std::size_t pad = text.size() < width ? width - text.size() : 0;
    if (alignment > 0) out.append(pad, ' ');
    out += text;
    if (alignment < 0) out.append(pad, ' ');
}

// Gives back the pattern itself, so a bad format shows up as its raw text plus a warning, and
// output built so far is dropped.
std::string Rejected(std::string_view pattern, std::string_view why) {
    log::Warning("Format: " + std::string(why) + " in \"" + std::string(pattern) + "\"");
    return std::string(pattern);
}

}  // namespace

// Copies literal text and replaces items in one pass from left to right. Doubled braces stand for
// single ones: "{{{0}}}" with the argument 5 gives "{5}". ARGS must hold COUNT entries; they may
// be used in any order, repeatedly or not at all.
std::string FormatArgs(std::string_view pattern, const FormatArg* args, std::size_t count) {
    std::string out;
    // The 16 bytes per argument are only an estimate; longer results make the string grow.
    out.reserve(pattern.size() + 16 * count);
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '}') {
            // Only closing braces outside an item get here, since ParseItem consumes the one that
            // ends its item.
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            return Rejected(pattern, "stray '}'");
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        ++i;
        Item item;
        const char* error = nullptr;
        // ParseItem sets the error text on each failing path, so it is not null here.
        if (!ParseItem(pattern, i, item, error)) return Rejected(pattern, error);
        // The index cannot be negative, as ReadNumber accepts digits only, so the upper bound is
        // enough.
        if (item.index >= count) return Rejected(pattern, "argument index out of range");
        const std::optional<std::string> text = ArgText(args[item.index], item.format);
        if (!text) return Rejected(pattern, "format \"" + std::string(item.format) + "\" does not apply");
        AppendAligned(out, *text, item.alignment);
    }
    return out;
}

}  // namespace text
}  // namespace engine
