// The strict reader. It runs in two phases: the records are parsed into objects by id (nothing
// is resolved yet, because a reference may point forward), then the table is assembled from the
// class record and its two arrays, checking every reference. Every count and length read from
// the stream is checked against what the stream can still hold before anything is reserved.

#include "engine/platform/Nrbf.h"

#include "platform/nrbf/Records.h"

#include <unordered_map>

namespace engine::nrbf {
namespace {

using namespace detail;

// One array element, small on purpose: a run of nulls is stored element by element.
struct Element {
    // Ref is the one kind that needs a lookup by object id; the others are settled while parsing.
    enum class Kind : std::uint8_t { Null, Bool, Int, Text, Ref };
    Kind kind;
    std::int32_t number;  // the bool or int, the index of an inline text, or the referenced id
};

// What an object id stands for. Table is recorded so that its id counts as taken and a reference
// to it can be refused.
struct Object {
    enum class Kind : std::uint8_t { Table, Array, Text };
    Kind kind;
    std::size_t index;  // into arrays_ or texts_
};

// Holds the state of one read. Run calls ReadHeader, ReadRecords and Assemble in that order, and
// each step returns false as soon as something is wrong. Parsing fills the ids, objects_, arrays_
// and texts_; assembling just looks things up in them.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> in) : in_(in) {}

    std::optional<Table> Run();
    const std::string& error() const { return error_; }

private:
    // Parsing
    bool ReadHeader();
    bool ReadRecords();
    bool ReadClass();
    bool ReadMemberTypes();
    bool ReadMemberValues();
    bool ReadNullMember(const char* member);
    bool ReadReferenceMember(std::int32_t& id, const char* member);
    bool ReadArray();
    bool ReadElement(std::vector<Element>& array, std::size_t length);
    bool ReadNullRun(std::vector<Element>& array, std::size_t length, std::int64_t run);

    // Assembling
    bool Assemble(Table& table);
    const std::vector<Element>* ArrayById(std::int32_t id, const char* member);
    bool Resolve(const Element& e, Value& out, const char* where, std::size_t index);

    // Primitives
    bool Fail(std::string text);
    // Cannot wrap, because each primitive checks this before it moves pos_ forward.
    std::size_t Left() const { return in_.size() - pos_; }
    bool Byte(std::uint8_t& out);
    bool Int32(std::int32_t& out);
    bool String(std::string& out);
    bool Expect(std::string_view wanted, const char* what);
    bool Define(std::int32_t id, Object object);

    // A view of the caller's bytes, which must outlive the reader.
    std::span<const std::uint8_t> in_;
    std::size_t pos_ = 0;
    std::string error_;
    bool assembling_ = false;  // errors past parsing have no byte position

    // 0 means not seen yet for tableId_. That works because Define refuses 0 as an object id.
    std::int32_t rootId_ = 0;
    std::int32_t tableId_ = 0;
    std::int32_t keysId_ = 0;
    std::int32_t valuesId_ = 0;
    std::unordered_map<std::int32_t, Object> objects_;
    std::vector<std::vector<Element>> arrays_;
    std::vector<std::string> texts_;
};

// Always returns false, so a caller can report and leave in one statement. The first message is
// kept, as later ones would just be consequences of it. The position is where reading had got to,
// which may be just past the offending value.
bool Reader::Fail(std::string text) {
    if (error_.empty()) {
        error_ = assembling_ ? std::move(text) : "at byte " + std::to_string(pos_) + ": " + text;
    }
    return false;
}

bool Reader::Byte(std::uint8_t& out) {
    if (Left() < 1) return Fail("stream ends inside a record");
    out = in_[pos_++];
    return true;
}

bool Reader::Int32(std::int32_t& out) {
    // The full width is checked first, so a short stream leaves pos_ where it was.
    if (Left() < 4) return Fail("stream ends inside a record");
    std::uint32_t u = 0;
    // Low byte first: the bytes 2C 01 00 00 give 0x2C + 256 = 300. The sum is built unsigned so
    // that the top byte can be shifted without overflow.
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(in_[pos_ + i]) << (8 * i);
    pos_ += 4;
    out = static_cast<std::int32_t>(u);
    return true;
}

// A LengthPrefixedString: up to five 7-bit groups of length, low first, then UTF-8 bytes.
bool Reader::String(std::string& out) {
    std::uint32_t length = 0;
    for (int group = 0;; ++group) {
        std::uint8_t b = 0;
        if (!Byte(b)) return false;
        // The fifth byte supplies bits 28 to 30. Refusing its other bits keeps the length within a
        // positive int32 and also refuses a sixth byte, so the loop ends here at the latest.
        if (group == 4 && (b & 0xf8) != 0) return Fail("string length out of range");
        // The bytes AC 02 give 0x2C + (2 << 7) = 300.
        length |= static_cast<std::uint32_t>(b & 0x7f) << (7 * group);
        if ((b & 0x80) == 0) break;
    }
    // Must come before assign, which would otherwise read past the end of the stream.
    if (length > Left()) return Fail("string length " + std::to_string(length) + " beyond the stream");
    out.assign(reinterpret_cast<const char*>(in_.data() + pos_), length);
    pos_ += length;
    if (!IsValidUtf8(out)) return Fail("string is not valid UTF-8");
    return true;
}

// Compares the whole string exactly, and quotes both the found and the wanted text in the error.
bool Reader::Expect(std::string_view wanted, const char* what) {
    std::string got;
    if (!String(got)) return false;
    if (got != wanted) {
        return Fail(std::string(what) + " '" + got + "' where '" + std::string(wanted) +
                    "' belongs");
    }
    return true;
}

bool Reader::Define(std::int32_t id, Object object) {
    if (id == 0) return Fail("object id 0");
    // The table, the arrays and the texts share one set of ids, so a text that reuses an array's
    // id is refused as well.
    if (!objects_.emplace(id, object).second) {
        return Fail("object id " + std::to_string(id) + " defined twice");
    }
    return true;
}

bool Reader::ReadHeader() {
    std::uint8_t type = 0;
    if (!Byte(type)) return false;
    if (type != static_cast<std::uint8_t>(Record::SerializedStreamHeader)) {
        return Fail("not a serialization stream");
    }
    std::int32_t headerId = 0, major = 0, minor = 0;
    // rootId_ is just noted here; Assemble compares it with the class record's id once that is
    // known.
    if (!Int32(rootId_) || !Int32(headerId) || !Int32(major) || !Int32(minor)) return false;
    if (major != 1 || minor != 0) return Fail("unsupported stream version");
    if (headerId != -1) return Fail("a stream with headers is not a table");
    return true;
}

bool Reader::ReadRecords() {
    // At this level a table consists of one class record and its arrays, in whatever order they
    // come, closed by an end record. Texts and nulls appear just inside arrays and are read by
    // ReadElement.
    for (;;) {
        if (Left() == 0) return Fail("stream ends before its end record");
        std::uint8_t type = 0;
        if (!Byte(type)) return false;
        switch (static_cast<Record>(type)) {
            case Record::SystemClassWithMembersAndTypes:
                if (tableId_ != 0) return Fail("a second class record");
                if (!ReadClass()) return false;
                break;
            case Record::ArraySingleObject:
                if (!ReadArray()) return false;
                break;
            case Record::MessageEnd:
                return true;  // whatever follows is not part of the message
            default:
                return Fail("record type " + std::to_string(type) + " is not part of a table");
        }
    }
}

bool Reader::ReadClass() {
    std::int32_t id = 0;
    if (!Int32(id)) return false;
    if (!Define(id, {Object::Kind::Table, 0})) return false;
    // Set before the rest of the record is read. ReadRecords uses it to refuse a second class
    // record.
    tableId_ = id;
    if (!Expect(kHashtableClass, "class")) return false;
    std::int32_t count = 0;
    if (!Int32(count)) return false;
    if (count != kMemberCount) return Fail("the table class has " + std::to_string(count) + " members");
    // The names must come in exactly this order, because the member types and values that follow
    // are matched by position.
    for (auto name : kMemberNames) {
        if (!Expect(name, "member")) return false;
    }
    return ReadMemberTypes() && ReadMemberValues();
}

// The binary types come first for all members, then the extra information of those that have
// some (the primitive type, or the system class name).
bool Reader::ReadMemberTypes() {
    std::uint8_t types[kMemberCount];
    for (auto& t : types) {
        if (!Byte(t)) return false;
    }
    // Compares raw bytes, so an unknown type number from the stream is never turned into an enum
    // value.
    auto is = [&](int member, BinaryType t) { return types[member] == static_cast<std::uint8_t>(t); };
    if (!is(0, BinaryType::Primitive) || !is(1, BinaryType::Primitive) ||
        !is(4, BinaryType::Primitive) || !is(5, BinaryType::ObjectArray) ||
        !is(6, BinaryType::ObjectArray)) {
        return Fail("table members of unexpected types");
    }
    // Members 2 and 3, the comparer and the hash code provider, may be declared as a system class
    // or as a plain object. ReadMemberValues accepts nothing but null for either.
    for (int member : {2, 3}) {
        if (!is(member, BinaryType::SystemClass) && !is(member, BinaryType::Object)) {
            return Fail("table members of unexpected types");
        }
    }
    // Fail returns false, so the lambda's result says whether the type matched.
    auto primitive = [&](Primitive wanted) {
        std::uint8_t p = 0;
        if (!Byte(p)) return false;
        return p == static_cast<std::uint8_t>(wanted) || Fail("table member of an unexpected primitive type");
    };
    if (!primitive(Primitive::Single) || !primitive(Primitive::Int32)) return false;
    // Just a system class is followed by its name; for a plain object there is nothing to read.
    // The order of reads from here on is member order, since the stream does not mark which member
    // an entry belongs to.
    if (is(2, BinaryType::SystemClass) && !Expect(kComparerClass, "comparer class")) return false;
    if (is(3, BinaryType::SystemClass) && !Expect(kHashCodeProviderClass, "hash code provider class")) {
        return false;
    }
    return primitive(Primitive::Int32);
}

bool Reader::ReadMemberValues() {
    std::int32_t loadFactor = 0, version = 0, hashSize = 0;  // recorded by the writer, not needed to read
    // The load factor is a float, but its four bytes are merely stepped over, so reading them as
    // an integer does no harm.
    if (!Int32(loadFactor) || !Int32(version)) return false;
    if (!ReadNullMember("Comparer") || !ReadNullMember("HashCodeProvider")) return false;
    if (!Int32(hashSize)) return false;
    // The arrays usually come later in the stream, so the ids are stored unchecked and looked up
    // in Assemble.
    return ReadReferenceMember(keysId_, "Keys") && ReadReferenceMember(valuesId_, "Values");
}

bool Reader::ReadNullMember(const char* member) {
    std::uint8_t type = 0;
    if (!Byte(type)) return false;
    if (type != static_cast<std::uint8_t>(Record::ObjectNull)) {
        return Fail(std::string(member) + " is not null");
    }
    return true;
}

bool Reader::ReadReferenceMember(std::int32_t& id, const char* member) {
    std::uint8_t type = 0;
    if (!Byte(type)) return false;
    if (type != static_cast<std::uint8_t>(Record::MemberReference)) {
        return Fail(std::string(member) + " is not a reference to an array");
    }
    if (!Int32(id)) return false;
    return id != 0 || Fail(std::string(member) + " refers to object id 0");
}

bool Reader::ReadArray() {
    std::int32_t id = 0, length = 0;
    if (!Int32(id) || !Int32(length)) return false;
    // Null runs let a short stream describe a long array, so the bound is the whole stream: a
    // table can never have more entries than its keys take bytes.
    if (length < 0 || static_cast<std::size_t>(length) > in_.size()) {
        return Fail("array length " + std::to_string(length) + " out of range");
    }
    // A table has exactly two arrays; refusing a third at once keeps memory within twice the
    // stream's length in elements.
    if (arrays_.size() == 2) return Fail("a third array is not part of a table");
    // The id is claimed before the elements are read, so a text inside the array cannot take it.
    // The index is right because nothing adds to arrays_ until the push at the end.
    if (!Define(id, {Object::Kind::Array, arrays_.size()})) return false;
    std::vector<Element> array;
    const auto n = static_cast<std::size_t>(length);
    // Counts elements rather than records, as one null record can add many. An array of length 0
    // reads nothing.
    while (array.size() < n) {
        if (!ReadElement(array, n)) return false;
    }
    arrays_.push_back(std::move(array));
    return true;
}

bool Reader::ReadElement(std::vector<Element>& array, std::size_t length) {
    std::uint8_t type = 0;
    if (!Byte(type)) return false;
    switch (static_cast<Record>(type)) {
        case Record::BinaryObjectString: {
            std::int32_t id = 0;
            std::string text;
            if (!Int32(id) || !String(text)) return false;
            // The text's index is taken before the push below, both for the object and for the
            // element. Later references find the text through its id.
            if (!Define(id, {Object::Kind::Text, texts_.size()})) return false;
            array.push_back({Element::Kind::Text, static_cast<std::int32_t>(texts_.size())});
            texts_.push_back(std::move(text));
            return true;
        }
        case Record::MemberPrimitiveTyped: {
            std::uint8_t primitive = 0;
            if (!Byte(primitive)) return false;
            if (primitive == static_cast<std::uint8_t>(Primitive::Boolean)) {
                std::uint8_t b = 0;
                if (!Byte(b)) return false;
                // Other values are refused, so a boolean has exactly one accepted byte for each
                // state.
                if (b > 1) return Fail("boolean byte " + std::to_string(b));
                array.push_back({Element::Kind::Bool, b});
                return true;
            }
            if (primitive == static_cast<std::uint8_t>(Primitive::Int32)) {
                std::int32_t v = 0;
                if (!Int32(v)) return false;
                array.push_back({Element::Kind::Int, v});
                return true;
            }
            return Fail("primitive type " + std::to_string(primitive) + " is not a table value");
        }
        case Record::MemberReference: {
            std::int32_t id = 0;
            if (!Int32(id)) return false;
            if (id == 0) return Fail("reference to object id 0");
            // Stored without a lookup, because the text may be defined further on, even in the
            // other array.
            array.push_back({Element::Kind::Ref, id});
            return true;
        }
        case Record::ObjectNull:
            return ReadNullRun(array, length, 1);
        case Record::ObjectNullMultiple256: {
            std::uint8_t run = 0;
            return Byte(run) && ReadNullRun(array, length, run);
        }
        case Record::ObjectNullMultiple: {
            std::int32_t run = 0;
            return Int32(run) && ReadNullRun(array, length, run);
        }
        default:
            return Fail("record type " + std::to_string(type) + " inside an array");
    }
}

bool Reader::ReadNullRun(std::vector<Element>& array, std::size_t length, std::int64_t run) {
    // A run below 1 is refused, so each null record makes progress and the cast to unsigned is
    // sound. The subtraction cannot wrap, as ReadArray calls just while the array is short. With
    // length 5 and 3 elements stored, a run of 2 fits and a run of 3 does not.
    if (run < 1 || static_cast<std::uint64_t>(run) > length - array.size()) {
        return Fail("null run of " + std::to_string(run) + " does not fit its array");
    }
    array.insert(array.end(), static_cast<std::size_t>(run), Element{Element::Kind::Null, 0});
    return true;
}

const std::vector<Element>* Reader::ArrayById(std::int32_t id, const char* member) {
    auto it = objects_.find(id);
    if (it == objects_.end()) {
        Fail(std::string(member) + " refers to object id " + std::to_string(id) + ", never defined");
        return nullptr;
    }
    if (it->second.kind != Object::Kind::Array) {
        Fail(std::string(member) + " does not refer to an array");
        return nullptr;
    }
    // The pointer stays valid because arrays_ no longer changes once assembling has begun.
    return &arrays_[it->second.index];
}

// Turns an element into a value of its own. The where and index parameters serve just the error
// text, such as "key 4 refers to object id 9, never defined".
bool Reader::Resolve(const Element& e, Value& out, const char* where, std::size_t index) {
    switch (e.kind) {
        case Element::Kind::Null: out = std::monostate{}; return true;
        case Element::Kind::Bool: out = e.number != 0; return true;
        case Element::Kind::Int: out = e.number; return true;
        case Element::Kind::Text: out = texts_[static_cast<std::size_t>(e.number)]; return true;
        case Element::Kind::Ref: break;
    }
    auto it = objects_.find(e.number);
    if (it == objects_.end()) {
        return Fail(std::string(where) + " " + std::to_string(index) + " refers to object id " +
                    std::to_string(e.number) + ", never defined");
    }
    // A reference to the table or to an array is refused here, so the result is flat and no cycle
    // can arise.
    if (it->second.kind != Object::Kind::Text) {
        return Fail(std::string(where) + " " + std::to_string(index) + " refers to a non-text object");
    }
    // Copied, not moved, since several elements may refer to the same text.
    out = texts_[it->second.index];
    return true;
}

bool Reader::Assemble(Table& table) {
    // Set first, so that the errors below leave out a byte position.
    assembling_ = true;
    if (tableId_ == 0) return Fail("no table class record");
    if (rootId_ != tableId_) return Fail("the root object is not the table");
    // Checked separately, because one array used for both roles would pass the size comparison
    // below.
    if (keysId_ == valuesId_) return Fail("keys and values share one array");
    if (arrays_.size() != 2) return Fail("an array is missing");
    const auto* keys = ArrayById(keysId_, "Keys");
    const auto* values = keys ? ArrayById(valuesId_, "Values") : nullptr;
    if (!values) return false;
    if (keys->size() != values->size()) {
        return Fail(std::to_string(keys->size()) + " keys but " + std::to_string(values->size()) +
                    " values");
    }
    for (std::size_t i = 0; i < keys->size(); ++i) {
        Value key, value;
        if (!Resolve((*keys)[i], key, "key", i) || !Resolve((*values)[i], value, "value", i)) {
            return false;
        }
        // Null, boolean and integer keys resolve without error, so the key's type is checked here.
        auto* text = std::get_if<std::string>(&key);
        if (!text) return Fail("key " + std::to_string(i) + " is not a text");
        // The first of two equal keys does not win: a duplicate makes the whole read fail.
        if (!table.emplace(std::move(*text), std::move(value)).second) {
            return Fail("key " + std::to_string(i) + " appears twice");
        }
    }
    return true;
}

std::optional<Table> Reader::Run() {
    Table table;
    // The order matters, as each step relies on what the one before it stored. A table filled
    // halfway is dropped on failure.
    if (!ReadHeader() || !ReadRecords() || !Assemble(table)) return std::nullopt;
    return table;
}

}  // namespace

std::optional<Table> ReadHashtable(std::span<const std::uint8_t> stream, std::string* error) {
    Reader reader(stream);
    auto table = reader.Run();
    // The error text is written just on failure; after success the caller's string is unchanged.
    if (!table && error) *error = reader.error();
    return table;
}

}  // namespace engine::nrbf
