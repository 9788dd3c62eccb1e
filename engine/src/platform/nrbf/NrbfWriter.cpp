/*
 * Turns a table of texts, integers, booleans and nulls into a binary serialization stream that the
 * reader in this folder accepts. The table is checked first, and after that no step reports
 * failure. The stream is then written front to back: the header, one class record whose last two
 * members refer ahead to the arrays, the key array, the value array and the end record. Both
 * arrays walk the same unchanged table, which is what pairs key number i with value number i.
 */
#include "engine/platform/Nrbf.h"

#include "platform/nrbf/Records.h"

#include <bit>
#include <climits>
#include <unordered_map>

namespace engine::nrbf {
namespace {

using namespace detail;

// The bucket series of the platform's hash table, far enough for any table this format holds
// in practice; past its end the next prime is searched.
constexpr std::int32_t kPrimes[] = {
    3,    7,    11,   17,   23,    29,    37,    47,    59,    71,    89,    107,   131,
    163,  197,  239,  293,  353,   431,   521,   631,   761,   919,   1103,  1327,  1597,
    1931, 2333, 2801, 3371, 4049,  4861,  5839,  7013,  8419,  10103, 12143, 14591, 17519,
    21023, 25229, 30293, 36353, 43627, 52361, 62851, 75431, 90523, 108631, 130363, 156437,
};

// Plain trial division up to the square root. The 64-bit type keeps d * d from overflowing for
// values in int32 range.
bool IsPrime(std::int64_t n) {
    if (n < 2) return false;
    for (std::int64_t d = 2; d * d <= n; ++d) {
        if (n % d == 0) return false;
    }
    return true;
}

// Tells whether a table of this many buckets can take the entries: load factor times size, rounded
// down, must reach the count.
bool Holds(std::int64_t size, std::size_t count) {
    return static_cast<std::size_t>(static_cast<double>(kLoadFactor) * static_cast<double>(size)) >=
           count;
}

class Writer {
public:
    void Byte(std::uint8_t b) { out_.push_back(b); }
    void Rec(Record r) { Byte(static_cast<std::uint8_t>(r)); }
    void Int32(std::int32_t v) {
        // Unsigned, so that the shifts simply pick out the bytes, low byte first, for negative
        // numbers too.
        auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(u >> (8 * i)));
    }
    // Writes the float's bit pattern, not its value converted to an integer.
    void Single(float v) { Int32(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(v))); }
    // A LengthPrefixedString: the byte length in 7-bit groups, low group first, then the bytes.
    void String(std::string_view s) {
        auto n = static_cast<std::uint32_t>(s.size());
        // Runs at least once, so an empty text still gets its length byte 0. A length of 300 gives
        // AC 02: the low seven bits 0x2C with the continuation bit set, then 2.
        do {
            std::uint8_t group = n & 0x7f;
            n >>= 7;
            Byte(n != 0 ? static_cast<std::uint8_t>(group | 0x80) : group);
        } while (n != 0);
        out_.insert(out_.end(), s.begin(), s.end());
    }
    // Moves the bytes out, so this must be the last call on the writer.
    std::vector<std::uint8_t> Take() { return std::move(out_); }

private:
    std::vector<std::uint8_t> out_;
};

void WriteHeader(Writer& w) {
    w.Rec(Record::SerializedStreamHeader);
    w.Int32(kRootId);
    w.Int32(-1);  // header id: no headers follow
    w.Int32(1);   // major version
    w.Int32(0);   // minor version
}

void WriteClass(Writer& w, std::int32_t count) {
    w.Rec(Record::SystemClassWithMembersAndTypes);
    w.Int32(kRootId);
    w.String(kHashtableClass);
    w.Int32(kMemberCount);
    for (auto name : kMemberNames) w.String(name);
    // The order is that of kMemberNames. The type information and the values below follow it too,
    // and must be changed together with it.
    const BinaryType types[] = {BinaryType::Primitive,   BinaryType::Primitive,
                                BinaryType::SystemClass, BinaryType::SystemClass,
                                BinaryType::Primitive,   BinaryType::ObjectArray,
                                BinaryType::ObjectArray};
    for (auto t : types) w.Byte(static_cast<std::uint8_t>(t));
    // Additional type information, one entry per primitive or system-class member.
    w.Byte(static_cast<std::uint8_t>(Primitive::Single));
    w.Byte(static_cast<std::uint8_t>(Primitive::Int32));
    w.String(kComparerClass);
    w.String(kHashCodeProviderClass);
    w.Byte(static_cast<std::uint8_t>(Primitive::Int32));
    // Member values.
    w.Single(kLoadFactor);
    w.Int32(count);  // version
    // The two nulls are the comparer and the hash code provider, the only values the reader
    // accepts for them.
    w.Rec(Record::ObjectNull);
    w.Rec(Record::ObjectNull);
    w.Int32(HashSizeFor(static_cast<std::size_t>(count)));
    w.Rec(Record::MemberReference);
    w.Int32(kKeysId);
    w.Rec(Record::MemberReference);
    w.Int32(kValuesId);
}

// Picks the shortest record for the run: one null needs no count, 2 to 255 fit a single count
// byte, and 256 or more take a full int32.
void WriteNulls(Writer& w, std::int32_t run) {
    if (run == 1) {
        w.Rec(Record::ObjectNull);
    } else if (run < 256) {
        w.Rec(Record::ObjectNullMultiple256);
        w.Byte(static_cast<std::uint8_t>(run));
    } else {
        w.Rec(Record::ObjectNullMultiple);
        w.Int32(run);
    }
}

// Writes the two arrays. Equal texts are written once and referenced afterwards, the way a
// serializer shares one string object between the places that hold it.
void WriteArrays(Writer& w, const Table& table, std::int32_t count) {
    // The views point into the table's own strings, so the table must stay unchanged while this
    // map is in use.
    std::unordered_map<std::string_view, std::int32_t> written;
    std::int32_t nextId = kValuesId + 1;
    auto text = [&](const std::string& s) {
        // emplace does nothing when the text is already there, and nextId moves on just when a
        // text is really written. The first use therefore defines the id and later uses refer back
        // to it.
        auto [it, added] = written.emplace(s, nextId);
        if (added) {
            w.Rec(Record::BinaryObjectString);
            w.Int32(nextId++);
            w.String(s);
        } else {
            w.Rec(Record::MemberReference);
            w.Int32(it->second);
        }
    };

    w.Rec(Record::ArraySingleObject);
    w.Int32(kKeysId);
    w.Int32(count);
    // Table keys are unique, so each one is written out in full here. References arise in the
    // value array, when a value equals a key or an earlier value.
    for (const auto& entry : table) text(entry.first);

    w.Rec(Record::ArraySingleObject);
    w.Int32(kValuesId);
    w.Int32(count);
    // Nulls not yet written. They are held back so that neighbours share one record: null, null,
    // true, null becomes a run of 2, the boolean and a single null.
    std::int32_t nulls = 0;
    for (const auto& [key, value] : table) {
        if (std::holds_alternative<std::monostate>(value)) {
            ++nulls;
            continue;
        }
        // The waiting run must go out before the next value, or the values after it would shift to
        // the wrong keys.
        if (nulls > 0) WriteNulls(w, nulls);
        nulls = 0;
        if (const bool* b = std::get_if<bool>(&value)) {
            w.Rec(Record::MemberPrimitiveTyped);
            w.Byte(static_cast<std::uint8_t>(Primitive::Boolean));
            w.Byte(*b ? 1 : 0);
        } else if (const std::int32_t* i = std::get_if<std::int32_t>(&value)) {
            w.Rec(Record::MemberPrimitiveTyped);
            w.Byte(static_cast<std::uint8_t>(Primitive::Int32));
            w.Int32(*i);
        } else {
            text(std::get<std::string>(value));
        }
    }
    // Nulls at the end of the table have no later value to push them out.
    if (nulls > 0) WriteNulls(w, nulls);
}

bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

bool CheckTable(const Table& table, std::string* error) {
    // Every entry takes at least one id and a few bytes; keep ids and lengths in int32 range.
    if (table.size() > static_cast<std::size_t>(INT32_MAX / 4)) {
        return Fail(error, "table too large");
    }
    for (const auto& [key, value] : table) {
        // The size limit matches the longest length that the reader's String accepts, and makes
        // the narrowing cast in Writer::String lossless.
        if (key.size() > INT32_MAX || !IsValidUtf8(key)) {
            return Fail(error, "key is not a valid UTF-8 text");
        }
        const auto* s = std::get_if<std::string>(&value);
        if (s && (s->size() > INT32_MAX || !IsValidUtf8(*s))) {
            return Fail(error, "value of key '" + key + "' is not a valid UTF-8 text");
        }
    }
    return true;
}

}  // namespace

const char* TypeName(const Value& value) {
    // The numbers are positions in the Value variant, so they must change if its alternatives are
    // reordered.
    switch (value.index()) {
        case 0: return "null";
        case 1: return "bool";
        case 2: return "int";
        default: return "string";
    }
}

// Returns the first prime in the list that holds the count, so an empty table gets 3.
std::int32_t HashSizeFor(std::size_t count) {
    for (std::int32_t p : kPrimes) {
        if (Holds(p, count)) return p;
    }
    // Starts near the smallest size that could hold the count; rounding down may land just short,
    // and the search below moves up from there. It stops at INT32_MAX, so the cast on return fits.
    std::int64_t size = static_cast<std::int64_t>(static_cast<double>(count) / kLoadFactor);
    while (!(Holds(size, count) && IsPrime(size)) && size < INT32_MAX) ++size;
    return static_cast<std::int32_t>(size);
}

std::optional<std::vector<std::uint8_t>> WriteHashtable(const Table& table, std::string* error) {
    // Comes before anything is written, since the narrowing of the count and of the text lengths
    // relies on its limits.
    if (!CheckTable(table, error)) return std::nullopt;
    const auto count = static_cast<std::int32_t>(table.size());
    Writer w;
    WriteHeader(w);
    WriteClass(w, count);
    WriteArrays(w, table, count);
    w.Rec(Record::MessageEnd);
    return w.Take();
}

}  // namespace engine::nrbf
