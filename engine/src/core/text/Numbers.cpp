// Number formatting and strict parsing for engine::text.

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "engine/core/Text.h"
#include "core/text/NumberText.h"

namespace engine {
namespace text {
namespace {

// Also bounds the work in DecimalText: with at most 100 decimals, the longest text it prints stays
// well inside its stack buffer.
constexpr int kMaxDecimals = 100;

// Commas between groups of three in a run of digits.
std::string GroupDigits(std::string_view digits) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    // LEAD is the length of the short first group. For "1234567" it is 1, so commas go in before
    // indices 1 and 4, giving "1,234,567". Adding 3 before subtracting LEAD keeps the unsigned
    // index from wrapping.
    const std::size_t lead = digits.size() % 3;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i != 0 && (i + 3 - lead) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string UnsignedDigits(unsigned long long v) {
    // An unsigned 64-bit value has at most 20 digits, so to_chars can't run out of room. It writes
    // no terminator, hence the length taken from res.ptr.
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

unsigned long long Magnitude(long long v) {
    // Negating in unsigned arithmetic keeps LLONG_MIN representable.
    return v < 0 ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
}

}  // namespace

namespace detail {

// NaN has to be tested first: it compares false with 0 and would otherwise come out as "Infinity".
std::string NonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// Prints the magnitude in full, then cuts and rounds the text itself, so the result follows the
// half-away-from-zero rule instead of the library's rounding. DECIMALS is clamped to 0..100.
std::string DecimalText(double value, int decimals, bool grouped) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    decimals = decimals < 0 ? 0 : (decimals > kMaxDecimals ? kMaxDecimals : decimals);
    bool negative = std::signbit(value);
    const double a = std::fabs(value);
    // Print the exact binary value: a double of magnitude 2^-20 or more has at most 72 fractional
    // digits, a smaller one at most 1074. Rounding then sees the true digits, so a tie is a tie.
    int precision = a >= 0x1p-20 ? 75 : 1080;
    // Rounding reads the digit just after the last kept one, so at least one more digit than
    // requested must be printed.
    if (precision <= decimals) precision = decimals + 1;
    // The largest double has 309 integer digits and is printed with at most 101 decimals; the tiny
    // ones need "0." and 1080. Both fit.
    static constexpr std::size_t kBuf = 1600;
    char buf[kBuf];
    const auto res = std::to_chars(buf, buf + kBuf, a, std::chars_format::fixed, precision);
    const std::string_view printed(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t point = printed.find('.');
    // Integer and kept fraction digits are joined without the point, so a carry can run straight
    // across it.
    std::string digits(printed.substr(0, point));
    const std::string_view fraction = printed.substr(point + 1);
    digits.append(fraction.substr(0, static_cast<std::size_t>(decimals)));
    // Half away from zero: the digit after the last kept one decides.
    if (fraction[static_cast<std::size_t>(decimals)] >= '5') {
        // Trailing nines turn to zeros until a digit can take the carry; if none can, a new
        // leading 1 is added. 9.96 with one decimal keeps "99", sees the 6, and becomes "100",
        // that is "10.0".
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[i - 1];
        }
    }
    // A value that rounds to nothing loses its sign: -0.04 with one decimal gives "0.0", not
    // "-0.0".
    if (digits.find_first_not_of('0') == std::string::npos) negative = false;
    // Measured after rounding, since a carry may have made the integer part one digit longer.
    const std::size_t intLen = digits.size() - static_cast<std::size_t>(decimals);
    const std::string_view intPart = std::string_view(digits).substr(0, intLen);
    std::string out = negative ? "-" : "";
    out += grouped ? GroupDigits(intPart) : std::string(intPart);
    if (decimals > 0) {
        out += '.';
        out.append(digits, intLen, std::string::npos);
    }
    return out;
}

// Takes sign and magnitude apart so that the whole signed and unsigned 64-bit ranges fit. The
// decimals of an integer are just zeros; a zero or negative count leaves out the point as well.
std::string GroupedInteger(bool negative, unsigned long long magnitude, int decimals) {
    std::string out = negative && magnitude != 0 ? "-" : "";
    out += GroupDigits(UnsignedDigits(magnitude));
    if (decimals > 0) {
        out += '.';
        out.append(static_cast<std::size_t>(decimals > kMaxDecimals ? kMaxDecimals : decimals), '0');
    }
    return out;
}

// WIDTH counts digits only and the sign goes in front afterwards, so -7 with width 3 gives "-007".
// A number longer than WIDTH is never cut.
std::string PaddedInteger(bool negative, unsigned long long magnitude, int width) {
    std::string digits = UnsignedDigits(magnitude);
    if (width > kMaxDecimals) width = kMaxDecimals;
    // Compared as int so that a negative width means no padding; as an unsigned value it would be
    // huge.
    if (static_cast<int>(digits.size()) < width) {
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    }
    return negative && magnitude != 0 ? "-" + digits : digits;
}

// Exponents from -4 to 14 are written out plainly, the others in E notation with at least two
// exponent digits: 1e+15 gives "1E+15" and 1.5e-05 gives "1.5E-05".
std::string ShortestText(const char* sci, std::size_t len, bool negative) {
    // SCI is "d[.ddd]e[+-]xx", the shortest digits that read back as the value.
    const std::string_view s(sci, len);
    const std::size_t e = s.find('e');
    std::string digits;
    for (char c : s.substr(0, e)) {
        if (c != '.') digits += c;
    }
    // atoi needs a terminated string, which a view doesn't promise, hence the copy. It accepts the
    // leading sign.
    const int exponent = std::atoi(std::string(s.substr(e + 1)).c_str());
    std::string out = negative ? "-" : "";
    if (exponent >= 15 || exponent < -4) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1, std::string::npos);
        }
        out += exponent < 0 ? "E-" : "E+";
        const int absExp = exponent < 0 ? -exponent : exponent;
        if (absExp < 10) out += '0';
        out += std::to_string(absExp);
    } else if (exponent >= 0) {
        // The point falls after exponent + 1 digits. "1.5e+02" has too few and is filled up to
        // "150"; "1.25e+01" is split into "12.5".
        const auto intLen = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= intLen) {
            out += digits;
            out.append(intLen - digits.size(), '0');
        } else {
            out.append(digits, 0, intLen);
            out += '.';
            out.append(digits, intLen, std::string::npos);
        }
    } else {
        out += "0.";
        // "1.2e-03" gets two zeros after the point, then its digits: "0.0012".
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    }
    return out;
}

}  // namespace detail

std::string FormatGrouped(long long value) { return detail::GroupedInteger(value < 0, Magnitude(value), 0); }

std::string FormatGroupedUnsigned(unsigned long long value) { return detail::GroupedInteger(false, value, 0); }

std::string FormatGrouped(double value, int decimals) { return detail::DecimalText(value, decimals, true); }

std::string FormatFixed(double value, int decimals) { return detail::DecimalText(value, decimals, false); }

std::string FormatPadded(long long value, int width) {
    return detail::PaddedInteger(value < 0, Magnitude(value), width);
}

std::string FormatShortest(double value) {
    if (!std::isfinite(value)) return detail::NonFiniteText(value);
    // Catches negative zero too, which therefore prints without a sign.
    if (value == 0.0) return "0";
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    return detail::ShortestText(buf, static_cast<std::size_t>(res.ptr - buf), value < 0);
}

// Must stay in float all the way: widened to double, 0.1f would need many more digits to read back
// exactly than the "0.1" it gets here.
std::string FormatShortest(float value) {
    if (!std::isfinite(value)) return detail::NonFiniteText(value);
    if (value == 0.0f) return "0";
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    return detail::ShortestText(buf, static_cast<std::size_t>(res.ptr - buf), value < 0);
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Checks the strict decimal grammar and returns the decimal exponent of the leading non-zero
// digit (for telling overflow from underflow); std::nullopt-like false on garbage.
bool CheckDecimal(std::string_view s, int& leadExponent, bool& isZero) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    long long intDigits = 0;
    long long leadingFracZeros = 0;
    bool seenNonZero = false;
    bool anyDigit = false;
    while (i < s.size() && IsDigit(s[i])) {
        anyDigit = true;
        if (s[i] != '0') seenNonZero = true;
        // Leading zeros aren't counted, so "007" has one integer digit.
        if (seenNonZero) ++intDigits;
        ++i;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) {
            anyDigit = true;
            if (s[i] != '0') {
                seenNonZero = true;
            } else if (!seenNonZero) {
                ++leadingFracZeros;
            }
            ++i;
        }
    }
    // "5." and ".5" both pass; a lone sign or point doesn't.
    if (!anyDigit) return false;
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool negExp = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) negExp = s[i++] == '-';
        if (i >= s.size() || !IsDigit(s[i])) return false;
        while (i < s.size() && IsDigit(s[i])) {
            // Stops growing at six digits, so a very long exponent can't overflow, while its
            // remaining digits are still consumed and checked.
            if (exponent < 100000) exponent = exponent * 10 + (s[i] - '0');
            ++i;
        }
        if (negExp) exponent = -exponent;
    }
    if (i != s.size()) return false;
    isZero = !seenNonZero;
    // "123.4" has three integer digits and gives 2; "0.005" has two zeros after the point and
    // gives -3.
    const long long lead = intDigits > 0 ? exponent + intDigits - 1 : exponent - leadingFracZeros - 1;
    leadExponent = static_cast<int>(lead < -1000000 ? -1000000 : (lead > 1000000 ? 1000000 : lead));
    return true;
}

// The grammar check comes first because from_chars alone would accept "inf" and "nan". OUT is
// written only on success.
template <typename T>
bool ParseFloating(std::string_view s, T& out) {
    s = TrimView(s);
    int leadExponent = 0;
    bool isZero = false;
    if (!CheckDecimal(s, leadExponent, isZero)) return false;
    // Reading s[0] is valid here since CheckDecimal has already refused empty text.
    const bool negative = s[0] == '-';
    // from_chars takes no '+'.
    if (s[0] == '+' || s[0] == '-') s.remove_prefix(1);
    T value{};
    const auto res = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (res.ptr != s.data() + s.size()) return false;
    // The error code is the same in both directions, so the leading exponent decides: "1e400"
    // fails, "1e-400" becomes 0.
    if (res.ec == std::errc::result_out_of_range) {
        // Too large fails; too small to represent is zero.
        if (leadExponent >= 0) return false;
        value = T{};
    } else if (res.ec != std::errc()) {
        return false;
    }
    out = negative ? -value : value;
    return true;
}

}  // namespace

bool ParseInt(std::string_view s, long long& out) {
    s = TrimView(s);
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i >= s.size()) return false;
    // The negative side reaches one further, to 9223372036854775808, the magnitude of LLONG_MIN.
    const unsigned long long limit =
        negative ? static_cast<unsigned long long>(LLONG_MAX) + 1ull : static_cast<unsigned long long>(LLONG_MAX);
    unsigned long long value = 0;
    for (; i < s.size(); ++i) {
        if (!IsDigit(s[i])) return false;
        const auto digit = static_cast<unsigned long long>(s[i] - '0');
        // Tests before multiplying, so VALUE never passes the limit. With 922337203685477580 read
        // so far, a final 7 still fits the positive limit and an 8 fails.
        if (value > (limit - digit) / 10) return false;
        value = value * 10 + digit;
    }
    out = negative ? static_cast<long long>(0ull - value) : static_cast<long long>(value);
    return true;
}

// Parses at full width and then checks the range, so text that fits long long but not int fails
// and leaves OUT alone.
bool ParseInt(std::string_view s, int& out) {
    long long v = 0;
    if (!ParseInt(s, v) || v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

bool ParseFloat(std::string_view s, float& out) { return ParseFloating(s, out); }

bool ParseDouble(std::string_view s, double& out) { return ParseFloating(s, out); }

}  // namespace text
}  // namespace engine
