#pragma once
// Text helpers with culture-independent results: number formatting for the UI (groups of
// thousands, fixed decimals, zero-padded integers), invariant case mapping of UTF-8, small string
// utilities, strict number parsing, and engine::Format for composite patterns like
// "{0} coins, {1:n0} points".
//
// Rounding of decimals is half away from zero on the exact value of the double: 0.125 -> "0.13"
// and 2.5 -> "3", while 1.005 (stored as 1.00499999999999989...) -> "1.00". A result that rounds
// to zero never carries a minus sign. NaN and infinities print as "NaN", "Infinity" and
// "-Infinity". Nothing here throws; all functions are thread-safe.

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {
namespace text {

// 1234567 -> "1,234,567"; -1234 -> "-1,234".
std::string FormatGrouped(long long value);
std::string FormatGroupedUnsigned(unsigned long long value);
// Groups with DECIMALS decimals (0 to 100): 1234.5 with 2 -> "1,234.50".
std::string FormatGrouped(double value, int decimals);
// Fixed decimals (0 to 100), no groups: 2.5 with 0 -> "3"; -0.4 with 0 -> "0".
std::string FormatFixed(double value, int decimals);
// At least WIDTH digits, zero-padded after the sign: 5 -> "05", -5 -> "-05", 123 -> "123".
std::string FormatPadded(long long value, int width);
// A floating value would silently lose its fraction in the integer forms above; say which you mean
// (FormatGrouped(value, 0), or round first).
template <std::floating_point T>
std::string FormatGrouped(T value) = delete;
template <std::floating_point T>
std::string FormatPadded(T value, int width) = delete;
// Shortest text that reads back as the same value (a float as a float), in plain notation for
// decimal exponents from -4 to 14 and as "1.5E+20" / "1E-05" outside: 1.5 -> "1.5",
// 0.1f -> "0.1", 100 -> "100". Negative zero prints "0".
std::string FormatShortest(double value);
std::string FormatShortest(float value);

// Invariant case mapping of UTF-8: ASCII, Latin-1 Supplement, Latin Extended-A, basic Greek and
// Cyrillic letters. Other code points and malformed bytes pass through unchanged. No
// language-specific rules: 'i' maps to 'I' and back, dotted and dotless i stay as they are,
// German sharp s stays lower case.
std::string ToUpperInvariant(std::string_view utf8);
std::string ToLowerInvariant(std::string_view utf8);

// Without leading and trailing ASCII white space (space, tab, CR, LF, VT, FF).
std::string_view TrimView(std::string_view s);
std::string Trim(std::string_view s);
// Pieces between separators; "a,,b" gives "a", "", "b" unless REMOVEEMPTY. An empty input gives
// one empty piece (or none with REMOVEEMPTY). An empty string separator splits nothing.
std::vector<std::string> Split(std::string_view s, char separator, bool removeEmpty = false);
std::vector<std::string> Split(std::string_view s, std::string_view separator, bool removeEmpty = false);
// Joins PIECES with SEPARATOR between them.
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
// PIECES one after the other, in one allocation: Concat({"[", TypeName(), "]: ", message}). Use it
// where a text starts with a literal followed by a temporary string: GCC 12 at -O3 reports a false
// overlapping-copy warning (-Wrestrict) on `"literal" + temporary`, which stops a Release build.
std::string Concat(std::initializer_list<std::string_view> pieces);
// Every non-overlapping occurrence of FROM, left to right; an empty FROM changes nothing.
std::string Replace(std::string_view s, std::string_view from, std::string_view to);
bool StartsWith(std::string_view s, std::string_view prefix);
bool EndsWith(std::string_view s, std::string_view suffix);
bool Contains(std::string_view s, std::string_view part);

// Strict parsing: optional surrounding ASCII white space, an optional sign, digits (and for the
// floating forms one '.' and an exponent), nothing else. No group separators, no "inf" or "nan",
// no hexadecimal. Returns false, leaving OUT unchanged, on any garbage or when the value does not
// fit (overflow or a finite text beyond the float range).
bool ParseInt(std::string_view s, long long& out);
bool ParseInt(std::string_view s, int& out);
bool ParseFloat(std::string_view s, float& out);
bool ParseDouble(std::string_view s, double& out);

// One argument of engine::Format, holding a view of strings: valid only during the call.
class FormatArg {
public:
    enum class Kind { Signed, Unsigned, Float, Double, Bool, Char, String };

    template <std::signed_integral T>
        requires(!std::same_as<T, char>)
    FormatArg(T v) : kind_(Kind::Signed), i_(static_cast<long long>(v)) {}
    template <std::unsigned_integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArg(T v) : kind_(Kind::Unsigned), u_(static_cast<unsigned long long>(v)) {}
    FormatArg(char v) : kind_(Kind::Char), c_(v) {}
    FormatArg(bool v) : kind_(Kind::Bool), b_(v) {}
    FormatArg(float v) : kind_(Kind::Float), d_(static_cast<double>(v)) {}
    FormatArg(double v) : kind_(Kind::Double), d_(v) {}
    FormatArg(const char* v) : kind_(Kind::String), s_(v ? std::string_view(v) : std::string_view()) {}
    FormatArg(const std::string& v) : kind_(Kind::String), s_(v) {}
    FormatArg(std::string_view v) : kind_(Kind::String), s_(v) {}

    Kind kind() const { return kind_; }
    long long asSigned() const { return i_; }
    unsigned long long asUnsigned() const { return u_; }
    double asDouble() const { return d_; }
    bool asBool() const { return b_; }
    char asChar() const { return c_; }
    std::string_view asString() const { return s_; }

private:
    Kind kind_;
    long long i_ = 0;
    unsigned long long u_ = 0;
    double d_ = 0.0;
    bool b_ = false;
    char c_ = 0;
    std::string_view s_;
};

// Non-template core of engine::Format.
std::string FormatArgs(std::string_view pattern, const FormatArg* args, std::size_t count);

}  // namespace text

// Composite formatting. An item is "{index[,alignment][:format]}":
//   index      0-based argument number;
//   alignment  minimum width, right-aligned when positive, left-aligned when negative;
//   format     for numbers: n/N[digits] groups (default 2 decimals), F/f[digits] fixed (default 2),
//              D/d[digits] zero-padded integer (integers only), X/x[digits] hexadecimal (integers
//              only), G/g or nothing the default text. Strings, bools and chars ignore the format.
// "{{" and "}}" are literal braces. Default texts: integers in full, bools "True"/"False",
// floating values the shortest round-trip text (text::FormatShortest). A bad pattern (index out
// of range, unclosed or stray brace, unknown format, D or X on a floating value) logs a warning and
// returns the pattern unchanged.
template <typename... Args>
std::string Format(std::string_view pattern, Args&&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return text::FormatArgs(pattern, nullptr, 0);
    } else {
        const text::FormatArg list[] = {text::FormatArg(args)...};
        return text::FormatArgs(pattern, list, sizeof...(Args));
    }
}

}  // namespace engine
