// The table stream: the writer's exact bytes, round trips through the reader, and the reader's
// refusal of everything a table does not need.

#include "engine/core/Text.h"
#include "engine/platform/Nrbf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using engine::nrbf::ReadHashtable;
using engine::nrbf::Table;
using engine::nrbf::Value;
using engine::nrbf::WriteHashtable;
using Bytes = std::vector<std::uint8_t>;

// Reads two digits per byte. Spaces may stand between bytes but not inside a pair: "00 01000000"
// gives five bytes.
Bytes H(std::string_view hex) {
    Bytes out;
    for (std::size_t i = 0; i < hex.size();) {
        if (hex[i] == ' ') {
            ++i;
            continue;
        }
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
        i += 2;
    }
    return out;
}

// The bare characters with no length in front; Lps below adds one.
Bytes A(std::string_view ascii) { return Bytes(ascii.begin(), ascii.end()); }

// The left side is taken by value, so a chain of + keeps extending its own copy and leaves named
// operands unchanged.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes Write(const Table& table) {
    auto bytes = WriteHashtable(table);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one. A failed write gives empty bytes, so the caller's comparison
    // fails too.
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or(Bytes{});
}

// The stream start every table shares, up to the member values: header and class record.
Bytes ExpectedPrefix() {
    // Integers are little-endian, so 01000000 is 1. A text is preceded by its length: 1c is 28,
    // the length of "System.Collections.Hashtable", and 24 further down is 36, that of
    // "System.Collections.IHashCodeProvider".
    return H("00 01000000 ffffffff 01000000 00000000") +
           H("04 01000000 1c") + A("System.Collections.Hashtable") + H("07000000") +
           H("0a") + A("LoadFactor") + H("07") + A("Version") + H("08") + A("Comparer") +
           H("10") + A("HashCodeProvider") + H("08") + A("HashSize") + H("04") + A("Keys") +
           H("06") + A("Values") +
           H("00 00 03 03 00 05 05") +
           H("0b 08 1c") + A("System.Collections.IComparer") + H("24") +
           A("System.Collections.IHashCodeProvider") + H("08");
}

TEST(NrbfWriter, WritesTheExactRecordsOfAnEmptyTable) {
    Bytes expected = ExpectedPrefix() +
                     H("ec51383f 00000000 0a 0a 03000000 09 02000000 09 03000000") +
                     H("10 02000000 00000000") + H("10 03000000 00000000") + H("0b");
    // Checks the hand-written bytes themselves, so that a slip in them is not mistaken for a fault
    // of the writer.
    EXPECT_EQ(expected.size(), 240u);
    EXPECT_EQ(Write({}), expected);
}

TEST(NrbfWriter, WritesEachValueKindAsItsRecord) {
    // Ids 1 to 3 belong to the table, its keys array and its values array. The four key texts
    // therefore take 4 to 7 and the value "hi" takes 8; null, bool and int need no id. The number
    // -2 is stored as feffffff.
    Table table{{"n", std::monostate{}}, {"s", std::string("hi")}, {"t", true}, {"v", -2}};
    Bytes expected = ExpectedPrefix() +
                     // load factor, version 4, two nulls, 7 buckets, the two array references
                     H("ec51383f 04000000 0a 0a 07000000 09 02000000 09 03000000") +
                     H("10 02000000 04000000") +
                     H("06 04000000 01") + A("n") + H("06 05000000 01") + A("s") +
                     H("06 06000000 01") + A("t") + H("06 07000000 01") + A("v") +
                     H("10 03000000 04000000") +
                     H("0a") + H("06 08000000 02") + A("hi") + H("08 01 01") + H("08 08 feffffff") +
                     H("0b");
    EXPECT_EQ(Write(table), expected);
}

TEST(NrbfWriter, SharesEqualTextsAndCompressesNullRuns) {
    // The keys sort as a, b1000 to b1299, c, d0, d1, e, f, so the nulls stand together in runs of
    // 300, 2 and 1. Each length calls for another record: 300 does not fit in one byte and takes a
    // four-byte count, 2 takes a one-byte count, and a single null is written plainly.
    Table table;
    table["a"] = std::string("a");  // the same text as a key: a reference to it
    for (int i = 0; i < 300; ++i) table[engine::text::Concat({"b", std::to_string(1000 + i)})] = std::monostate{};
    table["c"] = std::string("a");
    for (int i = 0; i < 2; ++i) table[engine::text::Concat({"d", std::to_string(i)})] = std::monostate{};
    table["e"] = false;
    table["f"] = std::monostate{};
    Bytes out = Write(table);
    // The value array starts after the last key; find its record by the value array's id.
    Bytes valuesStart = H("10 03000000") + H("32010000");  // 1 + 300 + 1 + 2 + 1 + 1 = 306
    auto it = std::search(out.begin(), out.end(), valuesStart.begin(), valuesStart.end());
    ASSERT_NE(it, out.end());
    Bytes values(it + static_cast<long>(valuesStart.size()), out.end());
    // "a" is the first key and so has id 4. Both values with that text refer to it instead of
    // repeating it.
    Bytes expected = H("09 04000000") +        // "a" -> key "a" (id 4)
                     H("0e 2c010000") +        // 300 nulls
                     H("09 04000000") +        // "c" -> "a" again
                     H("0d 02") +              // 2 nulls
                     H("08 01 00") +           // false
                     H("0a") +                 // one null
                     H("0b");
    EXPECT_EQ(values, expected);
    // Shows that the reader expands the runs and references again, not just that the bytes look
    // right.
    EXPECT_EQ(ReadHashtable(out), table);
}

TEST(NrbfWriter, BucketCountIsTheSmallestPrimeThatHoldsTheEntries) {
    // Some buckets stay free, so the count is more than the next number up: 2 entries fit in 3
    // buckets, but 3 entries need 7. The pairs 2 and 3, 5 and 6, 7 and 8 pin both sides of a step.
    const std::pair<std::size_t, std::int32_t> cases[] = {
        {0, 3}, {2, 3}, {3, 7}, {5, 7}, {6, 11}, {7, 11}, {8, 17}, {30, 47}, {100, 163},
        {200000, 277787},
    };
    for (auto [count, size] : cases) EXPECT_EQ(engine::nrbf::HashSizeFor(count), size) << count;
}

TEST(NrbfWriter, RefusesTextThatIsNotUtf8) {
    std::string error;
    // The bad byte is in a key here and in a value in the two cases below, since both kinds of
    // text must be checked. 0xff occurs nowhere in UTF-8.
    EXPECT_FALSE(WriteHashtable({{"bad\xff", 1}}, &error).has_value());
    EXPECT_NE(error.find("UTF-8"), std::string::npos);
    EXPECT_FALSE(WriteHashtable({{"k", std::string("\xc0\x80")}}).has_value());  // overlong NUL
    EXPECT_FALSE(WriteHashtable({{"k", std::string("\xed\xa0\x80")}}).has_value());  // surrogate
}

TEST(NrbfReader, RoundTripsTablesOfEveryValueKind) {
    // The length prefix holds seven bits a byte: 200 is over 127 and needs two, 20000 is over
    // 16383 and needs three.
    std::string longText(200, 'x');  // a two-byte length prefix
    std::string huge(20000, 'y');    // a three-byte one
    // Covers the empty table, an empty key and value, both ends of the int range, texts with two-
    // and four-byte characters, and nulls both in a run and alone.
    const Table tables[] = {
        {},
        {{"", std::string("")}},
        {{"min", INT32_MIN}, {"max", INT32_MAX}, {"zero", 0}},
        {{"yes", true}, {"no", false}},
        {{"long", longText}, {"huge", huge}, {"\xc3\xa9t\xc3\xa9 \xf0\x9f\x9a\x81", std::string("ok")}},
        {{"a", std::monostate{}}, {"b", std::monostate{}}, {"c", 1}, {"d", std::monostate{}}},
    };
    for (const auto& table : tables) {
        std::string error;
        auto back = ReadHashtable(Write(table), &error);
        ASSERT_TRUE(back.has_value()) << error;
        EXPECT_EQ(*back, table);
    }
}

TEST(NrbfReader, IgnoresBytesAfterTheEndRecord) {
    Table table{{"k", 3}};
    // The extra bytes look like the start of further records or like padding; the reader must stop
    // at the end record in either case.
    EXPECT_EQ(ReadHashtable(Write(table) + H("ff ff 00 04")), table);
    EXPECT_EQ(ReadHashtable(Write(table) + Bytes(32, 0x20)), table);
}

TEST(NrbfReader, EveryTruncationOfAValidStreamIsRefused) {
    Bytes full = Write({{"alpha", 1}, {"beta", std::string("two")}, {"gamma", std::monostate{}}});
    // Runs from no bytes at all up to one byte short. The full length is left out because it is
    // the valid stream.
    for (std::size_t n = 0; n < full.size(); ++n) {
        EXPECT_FALSE(ReadHashtable(std::span(full.data(), n)).has_value()) << n;
    }
}

// Hand-built streams for the reader's refusals. Each part is named for its record.
Bytes I32(std::int32_t v) {
    // Shifting the unsigned value gives the same little-endian bytes on any machine and for
    // negative numbers: -1 becomes ff ff ff ff.
    auto u = static_cast<std::uint32_t>(v);
    return {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
            static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
}
// The length is a single byte, which is right only up to 127; longer texts would need a second
// length byte. The texts used here are at most 36 long.
Bytes Lps(std::string_view s) { return Bytes{static_cast<std::uint8_t>(s.size())} + A(s); }
// Four integers follow the record byte: the id of the root object, -1, then the version as 1 and
// 0. The refusal cases change them one at a time.
Bytes Header(std::int32_t root = 1) { return H("00") + I32(root) + I32(-1) + I32(1) + I32(0); }
Bytes Str(std::int32_t id, std::string_view s) { return H("06") + I32(id) + Lps(s); }
Bytes Ref(std::int32_t id) { return H("09") + I32(id); }
// The first 08 says that a typed value follows, the second that it is a 32-bit integer. A bool has
// 01 in the second place.
Bytes Int(std::int32_t v) { return H("08 08") + I32(v); }
Bytes Array(std::int32_t id, std::int32_t length) { return H("10") + I32(id) + I32(length); }
Bytes End() { return H("0b"); }

// The defaults describe a valid table whose keys array has id 2 and values array id 3. A case
// names only the field it changes, so the rest of the record stays valid.
struct ClassParts {
    std::int32_t id = 1;
    std::string name = "System.Collections.Hashtable";
    std::int32_t memberCount = 7;
    Bytes comparerType = H("03");   // system class
    Bytes comparerValue = H("0a");  // null
    std::int32_t keys = 2, values = 3;
};

Bytes Class(const ClassParts& p = {}) {
    // A member typed as a class carries the class name after its type, and one typed as object
    // does not. Leaving the name in for the object type would shift all bytes behind it.
    bool comparerIsClass = p.comparerType == H("03");
    // The version is fixed at 1 and the bucket count at 3. Tables of two entries built on this
    // record are accepted below, so the reader must take the entries from the arrays, not from
    // these numbers.
    return H("04") + I32(p.id) + Lps(p.name) + I32(p.memberCount) + Lps("LoadFactor") +
           Lps("Version") + Lps("Comparer") + Lps("HashCodeProvider") + Lps("HashSize") +
           Lps("Keys") + Lps("Values") + H("00 00") + p.comparerType + H("03 00 05 05") +
           H("0b 08") + (comparerIsClass ? Lps("System.Collections.IComparer") : Bytes{}) +
           Lps("System.Collections.IHashCodeProvider") + H("08") + H("ec51383f") + I32(1) +
           p.comparerValue + H("0a") + I32(3) + Ref(p.keys) + Ref(p.values);
}

// A valid one-entry table {"k": 5} from its parts.
Bytes OneEntry(const Bytes& keyElement = Str(4, "k"), const Bytes& valueElement = Int(5)) {
    // Both arrays are declared with length 1. A longer or shorter element passed in is therefore
    // itself the error under test.
    return Header() + Class() + Array(2, 1) + keyElement + Array(3, 1) + valueElement + End();
}

// STREAM with the first occurrence of FROM replaced by TO.
Bytes Patch(Bytes stream, const Bytes& from, const Bytes& to) {
    auto it = std::search(stream.begin(), stream.end(), from.begin(), from.end());
    // Without a match the case would run on an unchanged, valid stream, so the missing match is
    // reported by itself.
    EXPECT_NE(it, stream.end());
    if (it == stream.end()) return stream;
    // The position is kept as an offset because erase and insert invalidate iterators.
    auto at = it - stream.begin();
    stream.erase(it, it + static_cast<long>(from.size()));
    stream.insert(stream.begin() + at, to.begin(), to.end());
    return stream;
}

TEST(NrbfReader, HandBuiltStreamMatchesTheWriter) {
    // Ties the helpers to the writer. Without this, a mistake in a helper could make every refusal
    // below pass for the wrong reason.
    EXPECT_EQ(OneEntry(), Write({{"k", 5}}));
}

TEST(NrbfReader, AcceptsWhatAPlatformSerializerMayWriteBesidesOurOwnForm) {
    struct Case {
        const char* name;
        Bytes stream;
        Table table;
    };
    // Besides an object-typed comparer, these cover a key whose text appears only later, among the
    // values, so references can be resolved only after both arrays are read. Ids may be any number
    // but zero, even -3, and the arrays may come in either order. The last case uses the four-byte
    // null count for a run of 2, where our writer takes the one-byte form.
    const Case cases[] = {
        {"comparer typed as object",
         Header() + Class({.comparerType = H("02")}) + Array(2, 1) + Str(4, "k") + Array(3, 1) +
             Int(5) + End(),
         {{"k", 5}}},
        {"key referring forward to a text among the values",
         Header() + Class() + Array(2, 2) + Str(4, "a") + Ref(5) + Array(3, 2) + Str(5, "b") +
             Ref(4) + End(),
         {{"a", std::string("b")}, {"b", std::string("a")}}},
        {"values before keys, other ids",
         Header(7) + Class({.id = 7, .keys = 20, .values = 10}) + Array(10, 1) + Int(9) +
             Array(20, 1) + Str(-3, "k") + End(),
         {{"k", 9}}},
        {"a null written alone", OneEntry(Str(4, "k"), H("0a")), {{"k", std::monostate{}}}},
        {"a long null run", Header() + Class() + Array(2, 2) + Str(4, "a") + Str(5, "b") +
                                Array(3, 2) + H("0e") + I32(2) + End(),
         {{"a", std::monostate{}}, {"b", std::monostate{}}}},
    };
    for (const auto& c : cases) {
        std::string error;
        auto table = ReadHashtable(c.stream, &error);
        ASSERT_TRUE(table.has_value()) << c.name << ": " << error;
        EXPECT_EQ(*table, c.table) << c.name;
    }
}

TEST(NrbfReader, RefusesEverythingATableDoesNotNeed) {
    // Valid pieces: joined with a header and class record they make the table {"k": 5}. A case
    // built from them breaks one thing, so that thing is what gets it refused.
    const Bytes keys = Array(2, 1) + Str(4, "k");
    const Bytes values = Array(3, 1) + Int(5);
    const Bytes body = keys + values + End();
    auto withKeyAndValue = [](const Bytes& key, const Bytes& value) { return OneEntry(key, value); };
    struct Case {
        const char* name;
        Bytes stream;
    };
    // The huge array comes with a null run of the same length, so five bytes account for
    // 2147483647 elements and the stream does not run out inside the array. Five length bytes of
    // seven bits already hold 35 bits, so a sixth has no use; ffffffff0f is 4294967295, too large
    // for a signed 32-bit length.
    const Case cases[] = {
        {"empty", {}},
        {"not a stream", H("0b")},
        {"stream version 2", H("00") + I32(1) + I32(-1) + I32(2) + I32(0) + Class() + body},
        {"a stream with headers", H("00") + I32(1) + I32(5) + I32(1) + I32(0) + Class() + body},
        {"header only", Header()},
        {"no class record", Header() + Array(2, 0) + Array(3, 0) + End()},
        {"root is not the table", Header(2) + Class() + body},
        {"another class", Header() + Class({.name = "System.Collections.ArrayList"}) + body},
        {"six members", Header() + Class({.memberCount = 6}) + body},
        {"a misnamed member", Patch(OneEntry(), A("LoadFactor"), A("LoadFacter"))},
        {"bucket count typed int64", Patch(OneEntry(), A("IHashCodeProvider") + H("08"), A("IHashCodeProvider") + H("09"))},
        {"a library record", Header() + H("0c") + I32(2) + Lps("lib") + Class() + body},
        {"a class with members only", Header() + H("03") + I32(1) + body},
        {"a class by id", Header() + Class() + H("01") + I32(5) + I32(1) + body},
        {"a second class record", Header() + Class() + Class({.id = 9}) + body},
        {"comparer not null", Header() + Class({.comparerValue = Ref(9)}) + body},
        {"comparer typed as text", Header() + Class({.comparerType = H("01")}) + body},
        {"a text outside the arrays", Header() + Class() + Str(9, "x") + body},
        {"an unknown record type", Header() + Class() + H("63") + body},
        {"end before the arrays", Header() + Class() + End() + body},
        {"keys array missing", Header() + Class() + values + End()},
        {"a third array", Header() + Class() + keys + values + Array(5, 0) + End()},
        {"one array for keys and values", Header() + Class({.values = 2}) + keys + values + End()},
        {"keys refer to a text", Header() + Class({.keys = 4}) + keys + values + End()},
        {"duplicate id", withKeyAndValue(Str(4, "k"), Str(4, "v"))},
        {"id zero", withKeyAndValue(Str(0, "k"), Int(5))},
        {"reference to id zero", withKeyAndValue(Str(4, "k"), Ref(0))},
        {"dangling reference", withKeyAndValue(Str(4, "k"), Ref(99))},
        {"value refers to an array", withKeyAndValue(Str(4, "k"), Ref(2))},
        {"key refers to the table", withKeyAndValue(Ref(1), Int(5))},
        {"null key", withKeyAndValue(H("0a"), Int(5))},
        {"integer key", withKeyAndValue(Int(1), Int(5))},
        {"duplicate keys", Header() + Class() + Array(2, 2) + Str(4, "k") + Str(5, "k") +
                               Array(3, 2) + Int(1) + Int(2) + End()},
        {"more keys than values", Header() + Class() + Array(2, 2) + Str(4, "a") + Str(5, "b") +
                                      values + End()},
        {"boolean byte 2", withKeyAndValue(Str(4, "k"), H("08 01 02"))},
        {"a double value", withKeyAndValue(Str(4, "k"), H("08 06 0000000000000000"))},
        {"an int64 value", withKeyAndValue(Str(4, "k"), H("08 09 0000000000000000"))},
        {"a nested array", withKeyAndValue(Str(4, "k"), Array(9, 0))},
        {"a null run past its array", withKeyAndValue(Str(4, "k"), H("0d 02"))},
        {"a null run of zero", withKeyAndValue(Str(4, "k"), H("0d 00"))},
        {"a negative null run", withKeyAndValue(Str(4, "k"), H("0e") + I32(-1))},
        {"a negative array length", Header() + Class() + Array(2, -1) + values + End()},
        {"an array longer than the stream", Header() + Class() + Array(2, 0x7fffffff) +
                                                H("0e ffffff7f") + values + End()},
        {"a string longer than the stream", withKeyAndValue(H("06") + I32(4) + H("7f") + A("k"), Int(5))},
        {"a string length of six groups", withKeyAndValue(H("06") + I32(4) + H("ffffffffff01"), Int(5))},
        {"a string length past 2^31", withKeyAndValue(H("06") + I32(4) + H("ffffffff0f"), Int(5))},
        {"a key that is not UTF-8", withKeyAndValue(Str(4, "\xff"), Int(5))},
        {"no end record", Header() + Class() + keys + values},
    };
    for (const auto& c : cases) {
        // Made anew for each case, so a message left from the one before cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(ReadHashtable(c.stream, &error).has_value()) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

TEST(NrbfReader, SurvivesEveryBitFlipAndRandomNoise) {
    // Holds an int, a text, a run of two nulls and a bool, so the flips reach the records of each
    // kind of value.
    Bytes full = Write({{"alpha", 1}, {"beta", std::string("two")}, {"c", std::monostate{}},
                        {"d", std::monostate{}}, {"e", true}});
    for (std::size_t i = 0; i < full.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            // A fresh copy each time, so the stream differs from the valid one in exactly one bit.
            Bytes flipped = full;
            flipped[i] ^= static_cast<std::uint8_t>(1 << bit);
            std::string error;
            auto table = ReadHashtable(flipped, &error);
            // A flip need not be refused: one in the stored number 1 just gives another number.
            // What must not happen is a refusal without a message.
            EXPECT_TRUE(table.has_value() || !error.empty());
            // Whatever is accepted is a table the writer can store again unchanged.
            if (table) {
                EXPECT_EQ(ReadHashtable(Write(*table)), table) << i << ":" << bit;
            }
        }
    }
    // A fixed seed, and a generator whose sequence the standard defines, give the same noise on
    // each run, so a failure can be repeated.
    std::mt19937 rng(5);
    for (int round = 0; round < 2000; ++round) {
        Bytes noise = full;
        // The added 1 lets the length be anything from empty to the full stream, so cuts and
        // changed bytes are tried together.
        noise.resize(rng() % (full.size() + 1));
        for (int k = 0; k < 4; ++k) {
            // The test for empty is needed because the remainder by a size of zero is undefined.
            if (!noise.empty()) noise[rng() % noise.size()] = static_cast<std::uint8_t>(rng());
        }
        std::string error;
        auto table = ReadHashtable(noise, &error);
        EXPECT_TRUE(table.has_value() || !error.empty());
    }
}

}  // namespace
