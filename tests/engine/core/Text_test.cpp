/*
 * Tests the text helpers: number formatting, composite patterns, case conversion, string utilities
 * and parsing. Most tests are tables of inputs with their exact expected text, walked by one loop
 * that names the failing input. Malformed input is part of the contract: a bad pattern comes back
 * as it was with a logged warning, and a failed parse reports false. The last test joins both
 * directions by parsing formatted numbers back to the same value.
 */
#include "engine/core/Text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

using namespace engine::text;

// The extremes matter because -LLONG_MIN does not fit in a long long, so its digits cannot be had
// by simply negating it. The separator must also not follow the sign directly: -100000 gives
// -100,000.
TEST(TextFormat, GroupedIntegers) {
    const struct {
        long long in;
        const char* out;
    } cases[] = {{0, "0"},          {999, "999"},         {1000, "1,000"},    {-1234, "-1,234"},
                 {1234567, "1,234,567"}, {-100000, "-100,000"}, {12345, "12,345"},
                 {LLONG_MIN, "-9,223,372,036,854,775,808"}, {LLONG_MAX, "9,223,372,036,854,775,807"}};
    for (const auto& c : cases) EXPECT_EQ(FormatGrouped(c.in), c.out) << c.in;
    EXPECT_EQ(FormatGroupedUnsigned(18446744073709551615ull), "18,446,744,073,709,551,615");
}

// Rounding looks at the value the double really holds, not at the decimal literal. 0.125 is exact
// in binary, so it is a true tie and goes up to 0.13, while 1.005 is stored slightly below the tie
// and gives 1.00. A negative number that rounds to zero loses its sign, and a negative decimal
// count acts as zero.
TEST(TextFormat, FixedDecimalsRoundHalfAwayFromZeroOnTheExactValue) {
    const struct {
        double in;
        int decimals;
        const char* out;
    } cases[] = {
        {0.125, 2, "0.13"},   {2.5, 0, "3"},         {-2.5, 0, "-3"},       {0.5, 0, "1"},
        {1.5, 0, "2"},        {-0.4, 0, "0"},        {-0.0, 2, "0.00"},     {-0.004, 2, "0.00"},
        {-0.005, 2, "-0.01"}, {99.5, 0, "100"},      {9.96, 1, "10.0"},     {999.999, 2, "1000.00"},
        // Below the tie once stored in binary: these round down.
        {1.005, 2, "1.00"},   {2.675, 2, "2.67"},    {0.015, 2, "0.01"},    {1.45, 1, "1.4"},
        // Above it: up.
        {0.005, 2, "0.01"},   {1.55, 1, "1.6"},
        {3.14159, 3, "3.142"}, {42, 0, "42"},        {42, 2, "42.00"},      {-7.25, 1, "-7.3"},
        {1e20, 0, "100000000000000000000"},          {1e-30, 2, "0.00"},    {5e-324, 0, "0"},
        {123.456, -1, "123"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.in, c.decimals), c.out) << c.in << " F" << c.decimals;
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::quiet_NaN(), 2), "NaN");
    EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::infinity(), 2), "-Infinity");
    // Twenty decimals go past the precision of a double, so the tail shows the digits of the
    // stored binary value instead of more threes.
    EXPECT_EQ(FormatFixed(1.0 / 3.0, 20), "0.33333333333333331483");
}

// Rounding comes before grouping, since a carry can create a new group: 999999.5 with no decimals
// becomes 1,000,000. As with fixed decimals, -0.2 rounds to 0 without a sign.
TEST(TextFormat, GroupedDecimals) {
    const struct {
        double in;
        int decimals;
        const char* out;
    } cases[] = {{1234.5, 2, "1,234.50"}, {1234.5, 0, "1,235"},     {-1234567.891, 1, "-1,234,567.9"},
                 {999.995, 2, "1,000.00"},  {999999.5, 0, "1,000,000"}, {0.25, 1, "0.3"},
                 {-0.2, 0, "0"}};
    for (const auto& c : cases) EXPECT_EQ(FormatGrouped(c.in, c.decimals), c.out) << c.in << " N" << c.decimals;
}

// The width counts digits and leaves out the sign, so -5 at width 2 is -05. It is a minimum: 123
// at width 2 stays whole.
TEST(TextFormat, PaddedIntegers) {
    const struct {
        long long in;
        int width;
        const char* out;
    } cases[] = {{5, 2, "05"},   {-5, 2, "-05"}, {123, 2, "123"}, {0, 2, "00"},  {7, 0, "7"},
                 {59, 2, "59"},  {3, 4, "0003"}, {-12, 1, "-12"}, {LLONG_MIN, 2, "-9223372036854775808"}};
    for (const auto& c : cases) EXPECT_EQ(FormatPadded(c.in, c.width), c.out) << c.in << " D" << c.width;
}

// Gives the fewest digits that still identify the value. The double cases put the switch to
// exponent form between 123456789012345 and 1e15 at the large end, and between 0.0001 and 1e-5 at
// the small end. Exponents carry a sign and at least two digits, and negative zero prints as 0.
TEST(TextFormat, ShortestRoundTripText) {
    const struct {
        double in;
        const char* out;
    } doubles[] = {{1.5, "1.5"},         {0.1, "0.1"},       {100, "100"},           {0, "0"},
                   {-0.0, "0"},          {-2.25, "-2.25"},   {0.1 + 0.2, "0.30000000000000004"},
                   {1e15, "1E+15"},      {123456789012345.0, "123456789012345"}, {1e-5, "1E-05"},
                   {0.0001, "0.0001"},   {1.5e300, "1.5E+300"}, {-2.5e-7, "-2.5E-07"}, {1.0 / 3.0, "0.3333333333333333"}};
    for (const auto& c : doubles) EXPECT_EQ(FormatShortest(c.in), c.out) << c.out;
    // Floats need their own overload: widened to double, 0.1f would print as 0.10000000149011612.
    // One third takes eight digits here and sixteen as a double.
    const struct {
        float in;
        const char* out;
    } floats[] = {{0.1f, "0.1"}, {0.1f + 0.2f, "0.3"}, {16777216.0f, "16777216"}, {1e20f, "1E+20"},
                  {3.4028235e38f, "3.4028235E+38"}, {-0.75f, "-0.75"}, {1.0f / 3.0f, "0.33333334"}};
    for (const auto& c : floats) EXPECT_EQ(FormatShortest(c.in), c.out) << c.out;
    EXPECT_EQ(FormatShortest(std::numeric_limits<float>::infinity()), "Infinity");
}

// The format letter works together with the argument's type. F and N accept integers, so 7 with F2
// gives 7.00, and N without a count means two decimals. Text ignores a numeric format. Doubled
// braces stand for literal ones, and a null C string prints as nothing. A positive alignment pads
// on the left, a negative one on the right, and text longer than the width is not cut.
TEST(TextFormat, CompositePatterns) {
    const std::string name = "Ada";
    const struct {
        std::string actual;
        const char* expected;
    } cases[] = {
        {Format("{0} coins", 250), "250 coins"},
        {Format("{0:n0}", 1234567), "1,234,567"},
        {Format("{0:N2}", 1234.5), "1,234.50"},
        {Format("{0:N}", 3), "3.00"},
        {Format("{0:n0}", 1234.5), "1,235"},
        {Format("{0:F1}", 2.25f), "2.3"},
        {Format("{0:F0}", -0.3), "0"},
        {Format("{0:F2}", 7), "7.00"},
        {Format("{0:D2}:{1:D2}", 5, 7), "05:07"},
        {Format("{0:d3}", -4), "-004"},
        {Format("{0:X}", 255), "FF"},
        {Format("{0:x4}", 255u), "00ff"},
        {Format("{1} {0} {1}", "a", name), "Ada a Ada"},
        {Format("{0} {1} {2}", true, false, 'x'), "True False x"},
        {Format("{0}|{1}|{2}", 1.5f, 0.1, 100.0), "1.5|0.1|100"},
        {Format("{0}", std::string_view("view")), "view"},
        {Format("{{{0}}} {{0}}", 9), "{9} {0}"},
        {Format("[{0,5}] [{0,-5}] [{1, 3}]", 42, "abcd"), "[   42] [42   ] [abcd]"},
        {Format("{0:G}", 0.5), "0.5"},
        {Format("{0:F2}", "text"), "text"},
        {Format("{0}", 18446744073709551615ull), "18446744073709551615"},
        {Format("{0}", static_cast<short>(-3)), "-3"},
        {Format("no items"), "no items"},
        {Format("{0}", static_cast<const char*>(nullptr)), ""},
    };
    // The formatting already took place while the table was built; this loop only compares.
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(TextFormat, BadPatternsComeBackUnchangedWithAWarning) {
    // Some of these are bad only for the argument used: D2 and X need an integer and get 1.5, and
    // {1} points past the single argument. The others are broken in themselves, such as an
    // unclosed brace, an empty index or width, or an unknown letter.
    const char* bad[] = {"{1}", "{0", "x}", "{}", "{a}", "{0:Q}", "{0:D2}", "{0:X}", "{0,}", "{0:F1234}", "{ 0 :F2"};
    for (const char* pattern : bad) {
        // A fresh capture for each pattern restarts the count, so exactly one warning per pattern
        // can be checked.
        log::Capture capture;
        EXPECT_EQ(Format(pattern, 1.5), pattern);
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1u) << pattern;
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, pattern)) << pattern;
    }
}

// Text is UTF-8, written as byte escapes. Some literals are split in two because a hex escape
// takes in every hex digit that follows: a d or e directly after the escape would become part of
// it.
TEST(TextCase, InvariantUpperAndLower) {
    const struct {
        const char* lower;
        const char* upper;
    } pairs[] = {
        {"hello, world 42!", "HELLO, WORLD 42!"},
        {"\xC3\xA0\xC3\xA9\xC3\xAE\xC3\xB5\xC3\xBC\xC3\xB1\xC3\xA7", "\xC3\x80\xC3\x89\xC3\x8E\xC3\x95\xC3\x9C\xC3\x91\xC3\x87"},
        {"\xC3\xBF", "\xC5\xB8"},                                    // y with diaeresis
        {"\xC5\x82\xC3\xB3" "d\xC5\xBA", "\xC5\x81\xC3\x93" "D\xC5\xB9"},  // Polish
        {"\xC5\x91\xC4\x8D\xC4\x9F", "\xC5\x90\xC4\x8C\xC4\x9E"},    // Latin Extended-A, both parities
        {"\xCE\xB1\xCE\xB2\xCE\xB3 \xCF\x89", "\xCE\x91\xCE\x92\xCE\x93 \xCE\xA9"},
        {"\xCE\xAC\xCF\x8C\xCF\x8E", "\xCE\x86\xCE\x8C\xCE\x8F"},    // accented Greek
        {"\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", "\xD0\x9F\xD0\xA0\xD0\x98\xD0\x92\xD0\x95\xD0\xA2"},
        {"\xD1\x91\xD1\x97", "\xD0\x81\xD0\x87"},                    // Cyrillic yo, yi
        {"\xD2\x91", "\xD2\x90"},                                    // ghe with upturn
    };
    // These pairs map one to one, so each is checked in both directions.
    for (const auto& p : pairs) {
        EXPECT_EQ(ToUpperInvariant(p.lower), p.upper) << p.lower;
        EXPECT_EQ(ToLowerInvariant(p.upper), p.lower) << p.upper;
    }
    // Checked towards upper case only. The table mixes letters with no single-letter capital, text
    // that has no case at all and malformed bytes, which must come through unchanged while the
    // valid letters next to them are still converted.
    const struct {
        const char* in;
        const char* upper;
    } oneWay[] = {
        {"i", "I"},                            // no Turkish dotted capital
        {"\xC4\xB1\xC4\xB0", "\xC4\xB1\xC4\xB0"},  // dotless i and dotted I stay
        {"stra\xC3\x9F" "e", "STRA\xC3\x9F" "E"},  // sharp s has no one-letter capital
        {"\xCF\x82", "\xCE\xA3"},              // final sigma
        {"\xC3\xB7\xC3\x97", "\xC3\xB7\xC3\x97"},  // division and multiplication signs
        {"\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x9A\x81", "\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x9A\x81"},
        {"a\xFF\xC3", "A\xFF\xC3"},            // malformed bytes pass through
        {"\xC3" "a", "\xC3" "A"},
    };
    for (const auto& c : oneWay) EXPECT_EQ(ToUpperInvariant(c.in), c.upper) << c.in;
    EXPECT_EQ(ToLowerInvariant("I"), "i");
    // Capital sigma lowers to the ordinary letter and not to the final form, which is why final
    // sigma stands in the one-way table.
    EXPECT_EQ(ToLowerInvariant("\xCE\xA3"), "\xCF\x83");
}

TEST(TextStrings, TrimSplitReplace) {
    EXPECT_EQ(Trim("  \t a b \r\n"), "a b");
    EXPECT_EQ(Trim(" \t "), "");
    EXPECT_EQ(Trim(""), "");
    const struct {
        const char* in;
        const char* sep;
        bool removeEmpty;
        std::vector<std::string> out;
    } splits[] = {{"a,b,c", ",", false, {"a", "b", "c"}},
                  {"a,,b,", ",", false, {"a", "", "b", ""}},
                  {"a,,b,", ",", true, {"a", "b"}},
                  {"", ",", false, {""}},
                  {"", ",", true, {}},
                  {"one::two::", "::", false, {"one", "two", ""}},
                  {"abc", "", false, {"abc"}}};
    // Empty pieces are kept unless removal is asked for, including the one after a trailing
    // separator. Empty input therefore gives one empty piece, or none with removal. An empty
    // separator matches nowhere and returns the whole text as one piece.
    for (const auto& s : splits) EXPECT_EQ(Split(s.in, std::string_view(s.sep), s.removeEmpty), s.out) << s.in;
    EXPECT_EQ(Split("x y", ' '), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(Join({"a", "b", "c"}, ", "), "a, b, c");
    EXPECT_EQ(Join({}, ", "), "");
    // Matches are taken from left to right without overlap: the first two letters become b and the
    // third is left over.
    EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");
    // The inserted text is not searched again; otherwise each new dash would match without end.
    EXPECT_EQ(Replace("a-b-c", "-", "--"), "a--b--c");
    // An empty search string leaves the text as it is.
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
    EXPECT_EQ(Replace("{name} won", "{name}", "Ada"), "Ada won");
    EXPECT_TRUE(StartsWith("Level12", "Level"));
    EXPECT_FALSE(StartsWith("Lev", "Level"));
    EXPECT_TRUE(EndsWith("file.json", ".json"));
    // An empty suffix matches any text.
    EXPECT_TRUE(EndsWith("x", ""));
    EXPECT_TRUE(Contains("helicopter", "cop"));
}

TEST(TextParse, Integers) {
    const struct {
        const char* in;
        bool ok;
        long long value;
    } cases[] = {{"42", true, 42},           {"  -17 ", true, -17},   {"+7", true, 7},       {"-0", true, 0},
                 {"9223372036854775807", true, LLONG_MAX},           {"-9223372036854775808", true, LLONG_MIN},
                 {"9223372036854775808", false, 0}, {"-9223372036854775809", false, 0},
                 {"", false, 0}, {"   ", false, 0}, {"-", false, 0},   {"12a", false, 0},     {"1 2", false, 0},
                 {"1,000", false, 0}, {"0x10", false, 0}, {"1.0", false, 0}, {"--1", false, 0}};
    for (const auto& c : cases) {
        // The preset value shows whether a failed parse wrote to its output: it must still be
        // 12345 afterwards. Outer spaces and a single sign are accepted, but anything left over
        // after the digits fails the whole parse, so 12a does not give 12.
        long long out = 12345;
        EXPECT_EQ(ParseInt(c.in, out), c.ok) << c.in;
        EXPECT_EQ(out, c.ok ? c.value : 12345) << c.in;
    }
    int small = 1;
    EXPECT_TRUE(ParseInt("2147483647", small));
    EXPECT_EQ(small, INT_MAX);
    // One above INT_MAX still fits in a long long, so the int overload must check its own range
    // and not just narrow the result. The variable keeps the value from the parse before.
    EXPECT_FALSE(ParseInt("2147483648", small));
    EXPECT_EQ(small, INT_MAX);
}

// The two ends of the range differ: 1e-400 is too small for a double and is accepted as zero,
// while 1e400 is too large and is refused. Names such as inf and nan, hexadecimal floats, a
// decimal comma and an f suffix are refused as well.
TEST(TextParse, FloatingPoint) {
    const struct {
        const char* in;
        bool ok;
        double value;
    } cases[] = {{"1.5", true, 1.5},     {" -2.25 ", true, -2.25}, {".5", true, 0.5},    {"5.", true, 5.0},
                 {"1e3", true, 1000.0},  {"1E-3", true, 0.001},    {"+1", true, 1.0},    {"0", true, 0.0},
                 {"1e-400", true, 0.0},  {"1e400", false, 0},      {"inf", false, 0},    {"nan", false, 0},
                 {"Infinity", false, 0}, {"1.2.3", false, 0},      {"e5", false, 0},     {".", false, 0},
                 {"1e", false, 0},       {"1,5", false, 0},        {"", false, 0},       {"0x1p3", false, 0},
                 {"1.5f", false, 0},     {"- 1", false, 0}};
    for (const auto& c : cases) {
        // As with integers, a failed parse must leave this value in place.
        double out = -99.0;
        EXPECT_EQ(ParseDouble(c.in, out), c.ok) << c.in;
        EXPECT_EQ(out, c.ok ? c.value : -99.0) << c.in;
    }
    float f = 0;
    EXPECT_TRUE(ParseFloat("0.1", f));
    EXPECT_EQ(f, 0.1f);
    EXPECT_FALSE(ParseFloat("3.5e38", f));  // beyond float, fine as a double
    // Below the smallest float but not below the smallest double, so it becomes zero on narrowing
    // and still counts as success.
    EXPECT_TRUE(ParseFloat("1e-50", f));
    EXPECT_EQ(f, 0.0f);
    // Shortest text reads back to the same value.
    for (double v : {0.1, 1.0 / 3.0, 6.02214076e23, -1e-300, 123456.789}) {
        double back = 0;
        // Values such as 6.02214076e23 and -1e-300 are written in exponent form, so the parser has
        // to accept the formatter's notation too. This asserts because the comparison below means
        // nothing after a failed parse.
        ASSERT_TRUE(ParseDouble(FormatShortest(v), back)) << FormatShortest(v);
        EXPECT_EQ(back, v);
    }
}

}  // namespace
}  // namespace engine
