#pragma once
// A table of string keys and simple values in the binary remoting format (MS-NRBF): the stream a
// platform serializer writes for an instance of "System.Collections.Hashtable".
//
// The writer produces, in this order:
//   SerializationHeaderRecord (root id 1, header id -1, version 1.0);
//   SystemClassWithMembersAndTypes, object id 1, "System.Collections.Hashtable" with the members
//     LoadFactor (Single), Version (Int32), Comparer (system class
//     "System.Collections.IComparer"), HashCodeProvider (system class
//     "System.Collections.IHashCodeProvider"), HashSize (Int32), Keys (Object[]),
//     Values (Object[]); member values 0.72, the entry count, null, null, the bucket count,
//     a MemberReference to id 2 and one to id 3;
//   ArraySingleObject id 2 with the keys: a BinaryObjectString each (ids from 4 on);
//   ArraySingleObject id 3 with the values: MemberPrimitiveTyped for bool and int32,
//     BinaryObjectString for a string not written before, MemberReference for one that was,
//     ObjectNull for one null, ObjectNullMultiple256 for a run of 2 to 255 and
//     ObjectNullMultiple for longer runs;
//   MessageEnd.
// Keys are written in the table's (sorted) order. "Version" is the entry count, as a table filled
// by one insertion per key carries. "HashSize" is the smallest bucket count of the platform
// table's prime series (3, 7, 11, 17, 23, 29, 37, 47, 59, 71, 89, 107, 131, 163, 197, ...) whose
// load limit, floor(0.72 * size), holds the entry count; readers rebuild their buckets anyway.
//
// The reader is strict: it accepts exactly what such a table needs and nothing else, and never
// trusts a length or an id. See ReadHashtable.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace engine::nrbf {

// A stored value: null, a boolean, a 32-bit integer or a UTF-8 text.
using Value = std::variant<std::monostate, bool, std::int32_t, std::string>;

// The table, ordered by key.
using Table = std::map<std::string, Value>;

// "null", "bool", "int" or "string": for log lines about a value of an unexpected type.
const char* TypeName(const Value& value);

// The bucket count the writer records for COUNT entries (see above).
std::int32_t HashSizeFor(std::size_t count);

// The stream for TABLE, or nullopt (with the reason in ERROR when given) when a key or a text
// value is not valid UTF-8 or the table is too large for the format's 32-bit lengths.
std::optional<std::vector<std::uint8_t>> WriteHashtable(const Table& table,
                                                        std::string* error = nullptr);

// The table in STREAM, or nullopt with the reason in ERROR (when given).
// Accepted: the header (version 1.0, header id -1); one Hashtable class record with exactly the
// members above (Comparer and HashCodeProvider may also be typed Object; both must be null); two
// object arrays of equal length, referenced by Keys and Values; their elements as strings,
// references to strings, boxed booleans (0 or 1) and int32 values, nulls and null runs; then
// MessageEnd, after which any bytes are ignored.
// Rejected: any other record type or class, other primitive types, a string length beyond the
// bytes left, an array longer than the whole stream, a third array, a null run past its array's
// end, an id that is zero, defined twice or referenced but never defined, keys that are not
// strings or not unique, text that is not valid UTF-8, and a stream that ends before
// MessageEnd. Never throws; time and memory are linear in the stream's length.
std::optional<Table> ReadHashtable(std::span<const std::uint8_t> stream,
                                   std::string* error = nullptr);

}  // namespace engine::nrbf
