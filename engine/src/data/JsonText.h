#pragma once
// Private: the one entry through which engine loaders turn JSON text into a document, and the
// number conversions they share.
//
// The JSON library reports failures through several exception types: a parse error for
// malformed or truncated text, but an out-of-range error for a number beyond double's range
// (1e400), and type errors when a value is read as what it is not. A loader that catches only
// parse errors lets the others escape to a caller that promised a null result. Every loader
// parses here, and reads numbers through the checked conversions below instead of the
// library's unchecked casts.

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

// Parses TEXT into OUT. On any failure OUT is left null, ERROR is "<WHERE>: malformed JSON:
// <reason>" and false is returned; nothing is thrown.
bool ParseJsonText(std::string_view text, std::string_view where, nlohmann::json& out, std::string& error);

// Runs WALK(doc) (which returns bool) and turns an exception of the JSON library thrown while a
// loader walks a parsed document into false with ERROR "<WHERE>: <reason>". Loaders check kinds
// before they read, so this is the guard for what a check missed, not the way errors are found.
template<class Walk>
bool GuardJsonWalk(std::string_view where, std::string& error, Walk&& walk) {
    try {
        return std::forward<Walk>(walk)();
    } catch (const nlohmann::json::exception& e) {
        error = std::string(where) + ": " + e.what();
        return false;
    }
}

// A finite double as a float, refusing magnitudes beyond float's range (the cast would give an
// infinity that nobody wrote). Infinities and NaN pass through as themselves.
inline bool DoubleToFloat(double d, float& out) {
    if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(d);
    return true;
}

// An integral double within I's range (3.0 yes, 3.5 and 3e9 for an int no).
template<class I>
bool DoubleToInteger(double d, I& out) {
    // max + 1 is a power of two, exact as a double even where max itself is not.
    const double lo = static_cast<double>(std::numeric_limits<I>::min());
    const double hi = static_cast<double>(std::numeric_limits<I>::max()) + 1.0;
    if (std::floor(d) != d || !(d >= lo && d < hi)) return false;
    out = static_cast<I>(d);
    return true;
}

// A JSON number as a float; false for other kinds and for numbers beyond float's range.
inline bool JsonToFloat(const nlohmann::json& j, float& out) {
    return j.is_number() && DoubleToFloat(j.get<double>(), out);
}

// A JSON number as an I: an integer within I's range, or an integral float within it.
template<class I>
bool JsonToInteger(const nlohmann::json& j, I& out) {
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        if (!std::in_range<I>(u)) return false;
        out = static_cast<I>(u);
        return true;
    }
    if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        if (!std::in_range<I>(v)) return false;
        out = static_cast<I>(v);
        return true;
    }
    return j.is_number_float() && DoubleToInteger(j.get<double>(), out);
}

}  // namespace engine
