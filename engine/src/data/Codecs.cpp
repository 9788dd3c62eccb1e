// Built-in field codecs and the JSON side of the generic codecs declared in FieldCodec.h.

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "data/Context.h"
#include "data/JsonText.h"
#include "data/TemplateLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Assets.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"

namespace engine {

// Converts field values between C++ memory and JSON, and copies them between objects, through
// codecs that work on untyped pointers. ReadRecordFields and WriteRecordFields walk the fields of
// a registered type and pass each one to its codec; sequence, map and record codecs pass their
// parts on to further codecs. A failed read travels up as false, while ReadContext keeps the
// message and the JSON path of the spot. Such a read can leave a value partly changed, so the
// caller must be ready to discard it.
std::string JsonKind(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "integer";
        case Json::value_t::number_float: return "number";
        case Json::value_t::string: return "string";
        case Json::value_t::array: return "array";
        case Json::value_t::object: return "object";
        default: return "value";
    }
}

// ---- contexts ---------------------------------------------------------------------------------

void ReadContext::Push(std::string_view key) {
    // The mark is the length of the path before the new segment, which lets Pop cut the segment
    // off without knowing its text. Pushing "size" and then index 2 gives "/size" with mark 0 and
    // "/size/2" with mark 5; one Pop restores "/size".
    marks_.push_back(path_.size());
    path_ += '/';
    path_ += key;
}

void ReadContext::Push(std::size_t index) {
    marks_.push_back(path_.size());
    path_ += '/';
    path_ += std::to_string(index);
}

void ReadContext::Pop() {
    // A Pop without a mark, possible after SetPath has cleared them, leaves the path as it is.
    if (marks_.empty()) return;
    path_.resize(marks_.back());
    marks_.pop_back();
}

void ReadContext::SetPath(std::string path) {
    // The given path becomes a base that later Pops cannot shorten.
    path_ = std::move(path);
    marks_.clear();
}

bool ReadContext::Fail(std::string_view message) {
    // The first message wins, so an outer codec that fails as a consequence cannot hide the real
    // cause. The text is the file, the path and the message joined by ": ", with an empty path
    // shown as "/". Returning false lets callers write "return ctx.Fail(...)".
    if (error_.empty()) {
        error_ = file_;
        error_ += ": ";
        error_ += path_.empty() ? "/" : path_;
        error_ += ": ";
        error_ += message;
    }
    return false;
}

bool ReadContext::FailExpected(const FieldCodec& codec, const Json& got) {
    return Fail("expected " + codec.Describe() + ", got " + JsonKind(got));
}

namespace {

// ---- scalars ----------------------------------------------------------------------------------

template<class V>
class ValueCodec : public detail::TypedCodec<V> {
public:
    // These values hold no pointers to objects, so assignment is a full copy and the clone context
    // is not needed.
    void Copy(const void* from, void* to, CloneContext&) const override {
        *static_cast<V*>(to) = *static_cast<const V*>(from);
    }
};

class BoolCodec final : public ValueCodec<bool> {
public:
    bool Read(const JsonNode& in, void* value, ReadContext& ctx) const override {
        // Strict on purpose of type: the numbers 0 and 1 and the string "true" are refused.
        if (!in.in->is_boolean()) return ctx.FailExpected(*this, *in.in);
        *static_cast<bool*>(value) = in.in->get<bool>();
        return true;
    }
    void Write(const void* value, JsonNode& out, WriteContext&) const override { *out.out = *static_cast<const bool*>(value); }
    std::string Describe() const override { return "boolean"; }
};

// Integers accept integral numbers in range (3 and 3.0, not 3.5).
template<class I>
class IntCodec final : public ValueCodec<I> {
public:
    bool Read(const JsonNode& in, void* value, ReadContext& ctx) const override {
        const Json& j = *in.in;
        // The conversion decides; what follows only picks the message. For an int field,
        // 3000000000 is reported as out of range, 3.5 as "expected integer, got 3.5", and a string
        // by its kind.
        if (JsonToInteger(j, *static_cast<I*>(value))) return true;
        if (j.is_number_integer()) return ctx.Fail("integer " + j.dump() + " is out of range");
        if (j.is_number_float()) return ctx.Fail("expected integer, got " + j.dump());
        return ctx.FailExpected(*this, j);
    }
    void Write(const void* value, JsonNode& out, WriteContext&) const override { *out.out = *static_cast<const I*>(value); }
    std::string Describe() const override { return "integer"; }
};

// JSON has no infinities or NaN; content and saved components spell them as the strings
// "Infinity", "-Infinity" and "NaN" (a joint's unbreakable force is infinite, for one).
bool ReadNumber(const Json& j, double& out) {
    if (j.is_number()) {
        out = j.get<double>();
        return true;
    }
    if (!j.is_string()) return false;
    const std::string& t = j.get_ref<const std::string&>();
    if (t == "Infinity") out = std::numeric_limits<double>::infinity();
    else if (t == "-Infinity") out = -std::numeric_limits<double>::infinity();
    else if (t == "NaN") out = std::numeric_limits<double>::quiet_NaN();
    else return false;
    return true;
}

std::string OutOfFloatRange(const Json& j) { return "number " + j.dump() + " is out of range for a float"; }

Json NumberJson(double v) {
    if (std::isfinite(v)) return Json(v);
    // Tested before the sign, because NaN > 0 is false and NaN would otherwise be written as
    // "-Infinity".
    if (std::isnan(v)) return Json("NaN");
    return Json(v > 0 ? "Infinity" : "-Infinity");
}

Json NumberJson(float v) {
    if (std::isfinite(v)) return Json(v);
    return NumberJson(static_cast<double>(v));
}

template<class F>
class FloatCodec final : public ValueCodec<F> {
public:
    bool Read(const JsonNode& in, void* value, ReadContext& ctx) const override {
        double d = 0;
        if (!ReadNumber(*in.in, d)) return ctx.FailExpected(*this, *in.in);
        // Numbers are parsed as double and narrowed with a check. 1e39 fits a double field but
        // exceeds the largest float, about 3.4e38, so a float field reports it as out of range.
        if constexpr (std::is_same_v<F, float>) {
            if (!DoubleToFloat(d, *static_cast<float*>(value))) return ctx.Fail(OutOfFloatRange(*in.in));
        } else {
            *static_cast<F*>(value) = d;
        }
        return true;
    }
    void Write(const void* value, JsonNode& out, WriteContext&) const override {
        *out.out = NumberJson(*static_cast<const F*>(value));
    }
    std::string Describe() const override { return "number"; }
};

class StringCodec final : public ValueCodec<std::string> {
public:
    bool Read(const JsonNode& in, void* value, ReadContext& ctx) const override {
        if (!in.in->is_string()) return ctx.FailExpected(*this, *in.in);
        *static_cast<std::string*>(value) = in.in->get<std::string>();
        return true;
    }
    void Write(const void* value, JsonNode& out, WriteContext&) const override {
        *out.out = *static_cast<const std::string*>(value);
    }
    std::string Describe() const override { return "string"; }
};

// ---- float tuples -----------------------------------------------------------------------------

// Reads N numbers from an array of exactly N, or from an object with the given member names
// (missing members keep their value).
bool ReadFloats(const Json& j, float* out, std::size_t n, const char* const* names, const FieldCodec& codec,
                ReadContext& ctx) {
    // The array form has to be complete, as there is no way to tell which element was left out.
    if (j.is_array()) {
        if (j.size() != n) return ctx.Fail("expected " + codec.Describe() + ", got an array of " + std::to_string(j.size()));
        for (std::size_t i = 0; i < n; ++i) {
            double d = 0;
            PathScope s(ctx, i);
            if (!ReadNumber(j[i], d)) return ctx.Fail("expected number, got " + JsonKind(j[i]));
            if (!DoubleToFloat(d, out[i])) return ctx.Fail(OutOfFloatRange(j[i]));
        }
        return true;
    }
    // A null NAMES turns the object form off, which QuaternionCodec uses for its Euler array.
    if (j.is_object() && names) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            // The search covers only the first N names. For a Vector2 the key "z" stops at i == 2
            // and is reported as unknown, although the shared name table contains it.
            std::size_t i = 0;
            while (i < n && it.key() != names[i]) ++i;
            PathScope s(ctx, it.key());
            if (i == n) return ctx.Fail("unknown member '" + it.key() + "' in " + codec.Describe());
            double d = 0;
            if (!ReadNumber(*it, d)) return ctx.Fail("expected number, got " + JsonKind(*it));
            if (!DoubleToFloat(d, out[i])) return ctx.Fail(OutOfFloatRange(*it));
        }
        return true;
    }
    return ctx.FailExpected(codec, j);
}

void WriteFloats(Json& out, const float* v, std::size_t n) {
    out = Json::array();
    for (std::size_t i = 0; i < n; ++i) out.push_back(NumberJson(v[i]));
}

// Shared by the tuples of two, three and four floats, each using only as many names as it has
// elements.
constexpr const char* kXYZW[] = {"x", "y", "z", "w"};
// The order has to match the index order in TupleCodec's Get and Set for Rect.
constexpr const char* kRect[] = {"x", "y", "width", "height"};

template<class V, std::size_t N>
class TupleCodec final : public ValueCodec<V> {
public:
    // Only the pointers are stored, so the text and the name table must outlive the codec; string
    // literals and the constant tables above do.
    TupleCodec(const char* describe, const char* const* names) : describe_(describe), names_(names) {}
    bool Read(const JsonNode& in, void* value, ReadContext& ctx) const override {
        float f[N];
        V& v = *static_cast<V*>(value);
        // Starting from the current values is what lets missing members keep theirs: {"y": 5} read
        // into (1, 2, 3) gives (1, 5, 3). The value itself is written only after the whole read
        // has succeeded.
        for (std::size_t i = 0; i < N; ++i) f[i] = Get(v, i);
        if (!ReadFloats(*in.in, f, N, names_, *this, ctx)) return false;
        for (std::size_t i = 0; i < N; ++i) Set(v, i, f[i]);
        return true;
    }
    void Write(const void* value, JsonNode& out, WriteContext&) const override {
        float f[N];
        for (std::size_t i = 0; i < N; ++i) f[i] = Get(*static_cast<const V*>(value), i);
        WriteFloats(*out.out, f, N);
    }
    std::string Describe() const override { return describe_; }

private:
    static float Get(const V& v, std::size_t i) {
        if constexpr (std::is_same_v<V, Rect>) return i == 0 ? v.x : i == 1 ? v.y : i == 2 ? v.width : v.height;
        else return v[static_cast<int>(i)];
    }
    static void Set(V& v, std::size_t i, float f) {
        if constexpr (std::is_same_v<V, Rect>) (i == 0 ? v.x : i == 1 ? v.y : i == 2 ? v.width : v.height) = f;
        else v[static_cast<int>(i)] = f;
    }
    const char* describe_;
    const char* const* names_;
};

// Rotations: Euler degrees [x, y, z] as authored, or the exact {x, y, z, w}; written exactly.
class QuaternionCodec final : public ValueCodec<Quaternion> {
public:
    bool Read(const JsonNode& in, void* value, ReadContext& ctx) const override {
        const Json& j = *in.in;
        auto& q = *static_cast<Quaternion*>(value);
        // An array means three Euler angles, so an array of four is an error and not taken as x,
        // y, z, w.
        if (j.is_array()) {
            float e[3];
            if (!ReadFloats(j, e, 3, nullptr, *this, ctx)) return false;
            q = Quaternion::Euler(e[0], e[1], e[2]);
            return true;
        }
        if (j.is_object()) {
            // Missing members come from the identity rotation here, not from the current value:
            // {"y": 1} gives (0, 1, 0, 1) whatever was stored before.
            float f[4] = {0, 0, 0, 1};
            if (!ReadFloats(j, f, 4, kXYZW, *this, ctx)) return false;
            q = Quaternion(f[0], f[1], f[2], f[3]);
            return true;
        }
        return ctx.FailExpected(*this, j);
    }
    void Write(const void* value, JsonNode& out, WriteContext&) const override {
        // The object form is needed for an exact round trip, since an array would be read back as
        // Euler degrees.
        const auto& q = *static_cast<const Quaternion*>(value);
        *out.out = Json{{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}};
    }
    std::string Describe() const override { return "Euler angles [x, y, z] or {x, y, z, w}"; }
};

// Returns -1 for a character that is not a hex digit; both cases of the letters are accepted.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Colours: [r, g, b] / [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
class ColorCodec final : public ValueCodec<Color> {
public:
    bool Read(const JsonNode& in, void* value, ReadContext& ctx) const override {
        const Json& j = *in.in;
        auto& c = *static_cast<Color*>(value);
        // Arrays of another length fall through to the general error at the end. With three
        // elements, alpha keeps the 1 it is initialised with.
        if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
            float f[4] = {0, 0, 0, 1};
            for (std::size_t i = 0; i < j.size(); ++i) {
                PathScope s(ctx, i);
                // Only JSON numbers count here; the strings that ReadNumber understands are
                // refused.
                if (!j[i].is_number()) return ctx.Fail("expected number, got " + JsonKind(j[i]));
                if (!JsonToFloat(j[i], f[i])) return ctx.Fail(OutOfFloatRange(j[i]));
            }
            c = Color(f[0], f[1], f[2], f[3]);
            return true;
        }
        if (j.is_string()) {
            const std::string s = j.get<std::string>();
            if (s.size() != 7 && s.size() != 9) return ctx.Fail("colour '" + s + "' is not #RRGGBB or #RRGGBBAA");
            if (s[0] != '#') return ctx.Fail("colour '" + s + "' is not #RRGGBB or #RRGGBBAA");
            float f[4] = {0, 0, 0, 1};
            // Seven characters give i = 0 to 2 and nine give 0 to 3, so the length check above
            // keeps both digits inside the string. "#FF8000" becomes 255/255 = 1, 128/255 = about
            // 0.502 and 0, with alpha left at 1.
            for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
                const int hi = HexDigit(s[1 + i * 2]), lo = HexDigit(s[2 + i * 2]);
                if (hi < 0 || lo < 0) return ctx.Fail("colour '" + s + "' has a non-hex digit");
                f[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            c = Color(f[0], f[1], f[2], f[3]);
            return true;
        }
        return ctx.FailExpected(*this, j);
    }
    void Write(const void* value, JsonNode& out, WriteContext&) const override {
        const auto& c = *static_cast<const Color*>(value);
        const float f[4] = {c.r, c.g, c.b, c.a};
        WriteFloats(*out.out, f, 4);
    }
    std::string Describe() const override { return "colour [r, g, b, a] or \"#RRGGBB\""; }
};

// Templates by resource path: {"template": "Effects/Blood"}, the bare path, or null.
class TemplateRefCodec final : public ValueCodec<TemplateRef> {
public:
    bool Read(const JsonNode& in, void* value, ReadContext& ctx) const override {
        const Json& j = *in.in;
        auto& t = *static_cast<TemplateRef*>(value);
        if (j.is_null()) {
            t.path.clear();
            return true;
        }
        const Json* p = &j;
        if (j.is_object()) {
            // The key must be known to exist before the next step, because operator[] on a const
            // Json does not insert a missing one.
            if (j.size() != 1 || !j.contains("template")) return ctx.FailExpected(*this, j);
            p = &j["template"];
        }
        if (!p->is_string()) return ctx.FailExpected(*this, *p);
        std::string path = p->get<std::string>();
        // An empty path means no template, just like null, and is not checked. Any other path is
        // checked now, so a bad template is reported at the field that names it and the old path
        // stays in place.
        if (!path.empty()) {
            std::string error;
            // The loader of the running read comes first; the global one serves reads that carry
            // none.
            TemplateLoader& loader = ctx.loader() ? *ctx.loader() : TemplateLoader::Global();
            if (!loader.Check(path, error)) return ctx.Fail("template '" + path + "': " + error);
        }
        t.path = std::move(path);
        return true;
    }
    void Write(const void* value, JsonNode& out, WriteContext&) const override {
        const auto& t = *static_cast<const TemplateRef*>(value);
        if (t.path.empty()) *out.out = nullptr;
        else *out.out = Json{{"template", t.path}};
    }
    std::string Describe() const override { return "{\"template\": path} or null"; }
};

}  // namespace

// The overloads from here on are picked by the type tag and return one static codec per type, made
// on first use. Callers may keep the reference, as Box in Binding.cpp does, so a codec must not
// hold state of a single read.
const FieldCodec& BuiltinCodec(std::type_identity<bool>) {
    static const BoolCodec c;
    return c;
}
const FieldCodec& BuiltinCodec(std::type_identity<int>) {
    static const IntCodec<int> c;
    return c;
}
const FieldCodec& BuiltinCodec(std::type_identity<std::int64_t>) {
    static const IntCodec<std::int64_t> c;
    return c;
}
const FieldCodec& BuiltinCodec(std::type_identity<float>) {
    static const FloatCodec<float> c;
    return c;
}
const FieldCodec& BuiltinCodec(std::type_identity<double>) {
    static const FloatCodec<double> c;
    return c;
}
const FieldCodec& BuiltinCodec(std::type_identity<std::string>) {
    static const StringCodec c;
    return c;
}
const FieldCodec& BuiltinCodec(std::type_identity<Vector2>) {
    static const TupleCodec<Vector2, 2> c("[x, y]", kXYZW);
    return c;
}
const FieldCodec& BuiltinCodec(std::type_identity<Vector3>) {
    static const TupleCodec<Vector3, 3> c("[x, y, z]", kXYZW);
    return c;
}
const FieldCodec& BuiltinCodec(std::type_identity<Vector4>) {
    static const TupleCodec<Vector4, 4> c("[x, y, z, w]", kXYZW);
    return c;
}
const FieldCodec& BuiltinCodec(std::type_identity<Quaternion>) {
    static const QuaternionCodec c;
    return c;
}
const FieldCodec& BuiltinCodec(std::type_identity<Color>) {
    static const ColorCodec c;
    return c;
}
const FieldCodec& BuiltinCodec(std::type_identity<Rect>) {
    static const TupleCodec<Rect, 4> c("[x, y, width, height]", kRect);
    return c;
}
const FieldCodec& BuiltinCodec(std::type_identity<TemplateRef>) {
    static const TemplateRefCodec c;
    return c;
}

namespace detail {

// ---- enums ------------------------------------------------------------------------------------

bool EnumCodecBase::Read(const JsonNode& in, void* value, ReadContext& ctx) const {
    // Looked up on each read, so the enum may be registered after its codec was created.
    const TypeInfo* info = Registry::Instance().Find(type());
    if (!info || info->kind() != TypeKind::Enum)
        return ctx.Fail("enum type " + DemangleIndex(type()) + " is not registered");
    const Json& j = *in.in;
    std::int64_t v = 0;
    if (j.is_string()) {
        if (!info->EnumValue(j.get<std::string>(), v))
            return ctx.Fail("'" + j.get<std::string>() + "' is not a member of " + info->name());
    } else if (j.is_number_integer()) {
        // An integer is checked for range only, not for having a name. Write emits a value without
        // a name as a number, and this branch reads it back.
        if (!JsonToInteger(j, v)) return ctx.Fail("integer " + j.dump() + " is out of range");
    } else {
        return ctx.FailExpected(*this, j);
    }
    Set(value, v);
    return true;
}

void EnumCodecBase::Write(const void* value, JsonNode& out, WriteContext&) const {
    const std::int64_t v = Get(value);
    const TypeInfo* info = Registry::Instance().Find(type());
    // Names are preferred in the output; an unregistered enum or a value without a name falls back
    // to the number.
    const std::string* name = info && info->kind() == TypeKind::Enum ? info->EnumName(v) : nullptr;
    if (name) *out.out = *name;
    else *out.out = v;
}

void EnumCodecBase::Copy(const void* from, void* to, CloneContext&) const { Set(to, Get(from)); }

std::string EnumCodecBase::Describe() const {
    const TypeInfo* info = Registry::Instance().Find(type());
    return info ? "member of " + info->name() : "enum member";
}

// ---- sequences --------------------------------------------------------------------------------

bool SequenceCodecBase::Read(const JsonNode& in, void* value, ReadContext& ctx) const {
    const Json& j = *in.in;
    if (!j.is_array()) return ctx.FailExpected(*this, j);
    // A container that cannot take this count refuses, and Size(value) then gives the length it
    // expects for the message.
    if (!Resize(value, j.size()))
        return ctx.Fail("expected " + std::to_string(Size(value)) + " elements, got " + std::to_string(j.size()));
    for (std::size_t i = 0; i < j.size(); ++i) {
        PathScope s(ctx, i);
        // An element that fails ends the read with the earlier elements already overwritten: a
        // failure at index 2 leaves the new values at 0 and 1.
        if (!element_.Read(ReadNode(j[i]), At(value, i), ctx)) return false;
    }
    return true;
}

void SequenceCodecBase::Write(const void* value, JsonNode& out, WriteContext& ctx) const {
    Json arr = Json::array();
    const std::size_t n = Size(value);
    for (std::size_t i = 0; i < n; ++i) {
        Json e;
        JsonNode node = WriteNode(e);
        element_.Write(At(value, i), node, ctx);
        arr.push_back(std::move(e));
    }
    *out.out = std::move(arr);
}

void SequenceCodecBase::Copy(const void* from, void* to, CloneContext& ctx) const {
    const std::size_t n = Size(from);
    Resize(to, n);
    // Elements are copied through their codec and not by assigning the container, so that
    // references inside them are remapped.
    for (std::size_t i = 0; i < n; ++i) element_.Copy(At(from, i), At(to, i), ctx);
}

std::string SequenceCodecBase::Describe() const { return "array of " + element_.Describe(); }

// ---- maps -------------------------------------------------------------------------------------

namespace {
// The key as JSON for the key codec: strings stay strings, decimal text becomes an integer.
Json KeyAsJson(const std::string& text, const FieldCodec& key) {
    // JSON keys are strings, so the key 12 of an int map arrives as "12" and is turned into the
    // integer 12. "12a" stays text and is left for the key codec to accept or refuse, as are enum
    // names. Empty text is excluded because strtoll would parse nothing, stop at the terminator
    // and yield 0.
    if (key.type() != typeid(std::string) && !text.empty()) {
        char* end = nullptr;
        const long long v = std::strtoll(text.c_str(), &end, 10);
        if (end && *end == '\0') return Json(v);
    }
    return Json(text);
}

}  // namespace

bool MapCodecBase::Read(const JsonNode& in, void* value, ReadContext& ctx) const {
    const Json& j = *in.in;
    if (!j.is_object()) return ctx.FailExpected(*this, j);
    // The JSON replaces the whole map, so entries it does not mention are lost. If a later entry
    // fails, the ones inserted before it remain.
    Clear(value);
    for (auto it = j.begin(); it != j.end(); ++it) {
        PathScope s(ctx, it.key());
        // Key and value are read into temporaries of their own, and only a complete pair is
        // inserted.
        ScratchValue k(key_);
        const Json keyJson = KeyAsJson(it.key(), key_);
        if (!key_.Read(ReadNode(keyJson), k.get(), ctx)) return false;
        ScratchValue v(value_);
        if (!value_.Read(ReadNode(*it), v.get(), ctx)) return false;
        Insert(value, k.get(), v.get());
    }
    return true;
}

void MapCodecBase::Write(const void* value, JsonNode& out, WriteContext& ctx) const {
    // The callback given to ForEach captures nothing, so what it needs travels through the user
    // pointer.
    struct State {
        const MapCodecBase* self;
        Json* obj;
        WriteContext* ctx;
    } st{this, nullptr, &ctx};
    Json obj = Json::object();
    st.obj = &obj;
    ForEach(value,
            [](void* user, const void* k, const void* v) {
                auto& s = *static_cast<State*>(user);
                Json kj, vj;
                JsonNode kn = WriteNode(kj), vn = WriteNode(vj);
                // A string key is used as it is, since dump() would add quotes. Other keys become
                // their dumped text: the integer 12 is stored under "12", the form that KeyAsJson
                // turns back into a number.
                s.self->key().Write(k, kn, *s.ctx);
                s.self->value().Write(v, vn, *s.ctx);
                (*s.obj)[kj.is_string() ? kj.get<std::string>() : kj.dump()] = std::move(vj);
            },
            &st);
    *out.out = std::move(obj);
}

void MapCodecBase::Copy(const void* from, void* to, CloneContext& ctx) const {
    struct State {
        const MapCodecBase* self;
        void* to;
        CloneContext* ctx;
    } st{this, to, &ctx};
    Clear(to);
    ForEach(from,
            [](void* user, const void* k, const void* v) {
                auto& s = *static_cast<State*>(user);
                // Only the value passes through a codec and is remapped; the key is handed to Slot
                // unchanged to find or make the place for it.
                s.self->value().Copy(v, s.self->Slot(s.to, k), *s.ctx);
            },
            &st);
}

std::string MapCodecBase::Describe() const { return "object of " + value_.Describe(); }

// ---- object references ------------------------------------------------------------------------

namespace {
// True when C is of the registered type NAMED (or derives from it through registrations); every
// Transform kind counts as a "Transform".
bool IsOfType(const Component& c, const TypeInfo& named) {
    const TypeInfo* t = Registry::Instance().TypeOf(c);
    if (t && t->IsA(named)) return true;
    return named.type() == typeid(Transform) && dynamic_cast<const Transform*>(&c) != nullptr;
}

// The component of a live object that a reference names: the first of type NAMED (when given)
// that the codec accepts, else the first the codec accepts.
Object* PickLive(GameObject& go, const TypeInfo* named, const RefCodecBase& codec) {
    if (codec.holdsGameObject() && !named) return &go;
    for (const auto& c : go.components()) {
        if (named && !IsOfType(*c, *named)) continue;
        // For a field that holds a game object, the component only decides whether the object
        // qualifies; the object itself is returned.
        if (codec.Accepts(*c)) return codec.holdsGameObject() ? static_cast<Object*>(&go) : c.get();
    }
    return nullptr;
}
}  // namespace

bool RefCodecBase::Read(const JsonNode& in, void* value, ReadContext& ctx) const {
    const Json& j = *in.in;
    if (j.is_null()) {
        Set(value, nullptr);
        return true;
    }
    if (!j.is_object() || !j.contains("ref")) return ctx.FailExpected(*this, j);
    const TypeInfo* named = nullptr;
    std::string namedText;
    // The members are validated before anything is resolved, so a misspelled one is reported even
    // when the path is wrong too. The later get on "ref" relies on the string check made here.
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "ref") {
            if (!it->is_string()) {
                PathScope s(ctx, "ref");
                return ctx.Fail("expected a path string, got " + JsonKind(*it));
            }
        } else if (it.key() == "component") {
            PathScope s(ctx, "component");
            if (!it->is_string()) return ctx.Fail("expected a type name, got " + JsonKind(*it));
            namedText = it->get<std::string>();
            named = Registry::Instance().Find(namedText);
            if (!named && !ctx.options().allowUnregisteredTypes)
                return ctx.Fail("unknown type '" + namedText + "'");
        } else {
            PathScope s(ctx, it.key());
            return ctx.Fail("unknown member '" + it.key() + "' in a reference");
        }
    }
    const std::string path = j["ref"].get<std::string>();
    Resolver* resolver = ctx.resolver();
    // Record files and the argument conversion in Binding::ToErased read without a resolver, so
    // null is the only reference that passes there.
    if (!resolver) return ctx.Fail("references to objects are not possible here");
    ObjectHandle h;
    std::string error;
    if (!resolver->Find(j, path, h, error)) return ctx.Fail(error);
    if (!namedText.empty() && !named) return true;  // unregistered type tolerated: path checked only

    // A live object has real components, so the target is chosen and stored now. Past this block
    // nothing is stored: the remaining code only decides whether the reference could work.
    if (h.live) {
        Object* target = PickLive(*h.live, named, *this);
        if (!target || !Set(value, target))
            return ctx.Fail("'" + path + "' has no " + (named ? named->name() : TargetName()) + " component");
        return true;
    }
    // Checking a template: the object exists; its components must include a fitting one.
    if (holdsGameObject() && !named) return true;
    // A field that accepts a transform passes once the object exists, without a search of the
    // component types.
    if (!named && AcceptsTransform()) return true;
    for (const TypeInfo* t : resolver->ComponentTypes(h)) {
        if (!t) continue;  // unregistered in this program
        if (named && !t->IsA(*named)) continue;
        // Accepts works on an instance, not on a type, so a sample component of the listed type
        // stands in for the one that does not exist yet.
        if (const Component* sample = SampleOf(*t); sample && Accepts(*sample)) return true;
        if (holdsGameObject()) return true;
    }
    // The same allowance for a reference that names "Transform" explicitly, provided the field can
    // hold one or holds the game object.
    if (named && named->name() == "Transform" && (holdsGameObject() || AcceptsTransform())) return true;
    // An unregistered component on the target might be the fitting one, so when such types are
    // allowed the reference gets the benefit of the doubt.
    if (ctx.options().allowUnregisteredTypes) {
        for (const TypeInfo* t : resolver->ComponentTypes(h))
            if (!t) return true;
    }
    return ctx.Fail("'" + path + "' has no " + (named ? named->name() : TargetName()) + " component" +
                    (named ? " of the referenced type " + TargetName() : ""));
}

void RefCodecBase::Write(const void* value, JsonNode& out, WriteContext& ctx) const {
    Object* obj = Get(value);
    GameObject* go = nullptr;
    Component* comp = dynamic_cast<Component*>(obj);
    if (comp) go = &comp->gameObject();
    else go = dynamic_cast<GameObject*>(obj);
    std::string path;
    // A target without a path from the root being written cannot be expressed and becomes null, as
    // does an empty reference.
    if (!go || !ctx.root() || !PathFromRoot(*ctx.root(), *go, path)) {
        *out.out = nullptr;
        return;
    }
    Json j{{"ref", path}};
    // Without the type name, reading back would take the first component the field accepts, which
    // can be a different one on an object with several.
    if (comp) {
        const TypeInfo* t = Registry::Instance().TypeOf(*comp);
        if (t) j["component"] = t->name();
    }
    *out.out = std::move(j);
}

// The clone context decides which object the copy refers to; a plain assignment would keep
// pointing at the original.
void RefCodecBase::Copy(const void* from, void* to, CloneContext& ctx) const { Set(to, ctx.Remap(Get(from))); }

std::string RefCodecBase::Describe() const { return "{\"ref\": path} or null"; }

// ---- named assets -----------------------------------------------------------------------------

bool AssetCodecBase::Read(const JsonNode& in, void* value, ReadContext& ctx) const {
    const Json& j = *in.in;
    if (j.is_null()) {
        Set(value, nullptr);
        return true;
    }
    const Json* p = &j;
    if (j.is_object()) {
        if (j.size() != 1 || !j.contains("asset")) return ctx.FailExpected(*this, j);
        p = &j["asset"];
    }
    if (!p->is_string()) return ctx.FailExpected(*this, *p);
    const std::string path = p->get<std::string>();
    // An empty path counts as no asset, the same as null.
    if (path.empty()) {
        Set(value, nullptr);
        return true;
    }
    std::string error;
    // Nothing can be built from a type this program does not know, so the value stays as it was
    // and the read still succeeds.
    if (ctx.options().allowUnregisteredTypes && AssetTypeUnregistered(path)) return true;
    // Logging is off because the message goes into the context, which adds the file and path of
    // this field. A record that leads back to itself receives the entry LoadRecord has already
    // stored, whose fields may not all be read yet.
    const void* asset = Assets::LoadErased(path, assetType(), false, &error);
    if (!asset) return ctx.Fail("asset '" + path + "': " + error);
    Set(value, asset);
    return true;
}

void AssetCodecBase::Write(const void* value, JsonNode& out, WriteContext&) const {
    const void* asset = Get(value);
    // An object that did not come from the asset cache has no path, and the field is written as
    // null.
    const std::string path = asset ? Assets::PathOf(asset) : std::string();
    if (path.empty()) *out.out = nullptr;
    else *out.out = Json{{"asset", path}};
}

// Copies share the asset: the pointer is kept as it is, without remapping.
void AssetCodecBase::Copy(const void* from, void* to, CloneContext&) const { Set(to, Get(from)); }

std::string AssetCodecBase::Describe() const { return "{\"asset\": path} or null"; }

// ---- records by value -------------------------------------------------------------------------

bool RecordCodecBase::Read(const JsonNode& in, void* value, ReadContext& ctx) const {
    const TypeInfo* info = Registry::Instance().Find(type());
    if (!info || info->kind() != TypeKind::Record)
        return ctx.Fail("record type " + DemangleIndex(type()) + " is not registered");
    if (!in.in->is_object()) return ctx.FailExpected(*this, *in.in);
    // Fields that the JSON does not mention keep the values the record already has.
    return ReadRecordFields(*info, value, *in.in, ctx);
}

void RecordCodecBase::Write(const void* value, JsonNode& out, WriteContext& ctx) const {
    const TypeInfo* info = Registry::Instance().Find(type());
    *out.out = Json::object();
    // An unregistered type has no known fields and leaves an empty object.
    if (info) WriteRecordFields(*info, value, *out.out, ctx);
}

void RecordCodecBase::Copy(const void* from, void* to, CloneContext& ctx) const {
    const TypeInfo* info = Registry::Instance().Find(type());
    if (!info) return;
    // Only registered fields are copied; other members of the target keep their own values.
    for (const FieldInfo& f : info->fields()) CopyField(f, from, to, ctx);
}

std::string RecordCodecBase::Describe() const {
    const TypeInfo* info = Registry::Instance().Find(type());
    return info ? "object (" + info->name() + ")" : "object";
}

}  // namespace detail

// ---- fields -----------------------------------------------------------------------------------

bool ReadField(const FieldInfo& f, void* obj, const Json& in, ReadContext& ctx) {
    // A field with an address is read in place. One without is a property and has to go through
    // its getter and setter below.
    if (f.address) return f.codec->Read(ReadNode(in), f.address(obj), ctx);
    const ScratchValue scratch(*f.codec);
    // The scratch value starts as the current one, so partial input works for properties too:
    // {"y": 5} on a property holding (1, 2, 3) leads to a single set call with (1, 5, 3). After a
    // failed read the setter is not called at all.
    f.get(obj, scratch.get());
    if (!f.codec->Read(ReadNode(in), scratch.get(), ctx)) return false;
    // The setter may throw to refuse the value; LoadRecord catches that and reports it with the
    // path it has reached.
    f.set(obj, scratch.get());
    return true;
}

void WriteField(const FieldInfo& f, const void* obj, Json& out, WriteContext& ctx) {
    JsonNode node = WriteNode(out);
    if (f.address) {
        // The accessor takes a non-const pointer, but Write receives the address as const and only
        // reads from it.
        f.codec->Write(f.address(const_cast<void*>(obj)), node, ctx);
        return;
    }
    const ScratchValue scratch(*f.codec);
    f.get(obj, scratch.get());
    f.codec->Write(scratch.get(), node, ctx);
}

void CopyField(const FieldInfo& f, const void* from, void* to, CloneContext& ctx) {
    if (f.address) {
        f.codec->Copy(f.address(const_cast<void*>(from)), f.address(to), ctx);
        return;
    }
    // Two temporaries are needed: A receives the source property as it is, and B the codec's copy
    // with references remapped, which then goes to the target's setter.
    const ScratchValue a(*f.codec);
    const ScratchValue b(*f.codec);
    f.get(from, a.get());
    f.codec->Copy(a.get(), b.get(), ctx);
    f.set(to, b.get());
}

bool ReadRecordFields(const TypeInfo& type, void* obj, const Json& in, ReadContext& ctx) {
    // Fields are applied in the order the JSON object iterates, not the order of registration, so
    // setters should not depend on one another. Those applied before a failure stay applied, which
    // is why LoadRecord drops the whole object.
    for (auto it = in.begin(); it != in.end(); ++it) {
        const FieldInfo* f = type.FindField(it.key());
        // Opened before the lookup result is tested, so the error for an unknown field carries its
        // name in the path.
        PathScope s(ctx, it.key());
        if (!f) {
            if (ctx.options().unknownFieldsAreErrors)
                return ctx.Fail("unknown field '" + it.key() + "' of " + type.name());
            continue;
        }
        if (!ReadField(*f, obj, *it, ctx)) return false;
    }
    return true;
}

void WriteRecordFields(const TypeInfo& type, const void* obj, Json& out, WriteContext& ctx) {
    // Goes by the registered fields and writes each of them, including those that still hold their
    // initial value. A member of the same name already in OUT is replaced.
    for (const FieldInfo& f : type.fields()) {
        Json v;
        WriteField(f, obj, v, ctx);
        out[f.name] = std::move(v);
    }
}

}  // namespace engine
