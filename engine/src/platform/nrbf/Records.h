#pragma once
// Record, binary-type and primitive-type codes of the binary remoting format (MS-NRBF), the
// Hashtable class layout both the writer and the reader use, and the UTF-8 check they share.

#include <cstdint>
#include <string_view>

namespace engine::nrbf::detail {

enum class Record : std::uint8_t {
    SerializedStreamHeader = 0,
    SystemClassWithMembersAndTypes = 4,
    BinaryObjectString = 6,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySingleObject = 16,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    Object = 2,
    SystemClass = 3,
    ObjectArray = 5,
};

enum class Primitive : std::uint8_t {
    Boolean = 1,
    Int32 = 8,
    Single = 11,
};

inline constexpr std::string_view kHashtableClass = "System.Collections.Hashtable";
inline constexpr std::string_view kComparerClass = "System.Collections.IComparer";
inline constexpr std::string_view kHashCodeProviderClass = "System.Collections.IHashCodeProvider";
inline constexpr float kLoadFactor = 0.72f;

// The members of the class record, in the order the stream carries them.
inline constexpr std::string_view kMemberNames[] = {
    "LoadFactor", "Version", "Comparer", "HashCodeProvider", "HashSize", "Keys", "Values",
};
inline constexpr int kMemberCount = 7;

// Fixed object ids of the writer: the table, its key array, its value array; strings follow.
inline constexpr std::int32_t kRootId = 1;
inline constexpr std::int32_t kKeysId = 2;
inline constexpr std::int32_t kValuesId = 3;

// True when TEXT is well-formed UTF-8 (no overlong forms, surrogates or code points past
// U+10FFFF).
bool IsValidUtf8(std::string_view text);

}  // namespace engine::nrbf::detail
