#pragma once
// Field codecs: one type-erased reader/writer/copier per serialized field type.
//
// A codec moves a value between a C++ object and the data module's private JSON representation
// (`JsonNode`, defined inside the engine only), and copies a value from one live object to another
// while cloning (where references into the copied tree are remapped). The templates here supply only
// the type-specific primitive operations (size of a vector, address of its element, set a Ref from
// an Object); every piece of JSON handling lives in the engine's sources, so game code never sees the
// JSON library.
//
// Supported field types (CodecFor<M>() picks the codec at compile time):
//   bool, int, std::int64_t, float, double, std::string,
//   Vector2, Vector3, Vector4, Quaternion, Color, Rect, TemplateRef, Binding,
//   registered enums (JSON: member name or integer),
//   std::vector<X>, std::array<X, N>, std::map<K, X> (K: std::string, int or a registered enum),
//   nested records by value (a type registered with Registry::Record),
//   Ref<GameObject> and Ref<C> for a component type C,
//   const R* / R* for a registered record type R, loaded as a named asset.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

struct JsonNode;      // one JSON value; private to the engine
class ReadContext;    // errors with their JSON paths, reference and asset resolution; private
class WriteContext;   // reference paths while writing; private
class CloneContext;   // original-to-copy map while cloning; private

class TemplateRef;
class Binding;

class FieldCodec {
public:
    virtual ~FieldCodec() = default;

    // Reads IN into the value at VALUE. On failure the error (with its JSON path) is reported to CTX
    // and false is returned; VALUE may then be partly written, so callers read into objects they
    // discard on failure.
    virtual bool Read(const JsonNode& in, void* value, ReadContext& ctx) const = 0;
    virtual void Write(const void* value, JsonNode& out, WriteContext& ctx) const = 0;
    // Copies FROM into TO (both of this codec's type); references go through CTX's remap.
    virtual void Copy(const void* from, void* to, CloneContext& ctx) const = 0;

    virtual std::type_index type() const = 0;
    // A default-constructed value of this codec's type, owned by the caller (release with Delete).
    virtual void* New() const = 0;
    virtual void Delete(void* value) const = 0;
    // The expected JSON form, used in error messages ("number", "array of Vector3", ...).
    virtual std::string Describe() const = 0;
};

// Built-in codecs, defined in the engine's sources.
const FieldCodec& BuiltinCodec(std::type_identity<bool>);
const FieldCodec& BuiltinCodec(std::type_identity<int>);
const FieldCodec& BuiltinCodec(std::type_identity<std::int64_t>);
const FieldCodec& BuiltinCodec(std::type_identity<float>);
const FieldCodec& BuiltinCodec(std::type_identity<double>);
const FieldCodec& BuiltinCodec(std::type_identity<std::string>);
const FieldCodec& BuiltinCodec(std::type_identity<Vector2>);
const FieldCodec& BuiltinCodec(std::type_identity<Vector3>);
const FieldCodec& BuiltinCodec(std::type_identity<Vector4>);
const FieldCodec& BuiltinCodec(std::type_identity<Quaternion>);
const FieldCodec& BuiltinCodec(std::type_identity<Color>);
const FieldCodec& BuiltinCodec(std::type_identity<Rect>);
const FieldCodec& BuiltinCodec(std::type_identity<TemplateRef>);
const FieldCodec& BuiltinCodec(std::type_identity<Binding>);

template<class M>
const FieldCodec& CodecFor();

namespace detail {

template<class V>
class TypedCodec : public FieldCodec {
public:
    std::type_index type() const override { return typeid(V); }
    void* New() const override { return new V(); }
    void Delete(void* value) const override { delete static_cast<V*>(value); }
};

// Enums: stored as their integer value; the registry knows the member names.
class EnumCodecBase : public FieldCodec {
public:
    virtual std::int64_t Get(const void* value) const = 0;
    virtual void Set(void* value, std::int64_t v) const = 0;
    bool Read(const JsonNode& in, void* value, ReadContext& ctx) const override;
    void Write(const void* value, JsonNode& out, WriteContext& ctx) const override;
    void Copy(const void* from, void* to, CloneContext& ctx) const override;
    std::string Describe() const override;
};

template<class E>
class EnumCodec final : public EnumCodecBase {
public:
    std::type_index type() const override { return typeid(E); }
    void* New() const override { return new E(); }
    void Delete(void* value) const override { delete static_cast<E*>(value); }
    std::int64_t Get(const void* value) const override {
        return static_cast<std::int64_t>(*static_cast<const E*>(value));
    }
    void Set(void* value, std::int64_t v) const override { *static_cast<E*>(value) = static_cast<E>(v); }
};

// Vectors and fixed arrays: a JSON array whose elements go through the element codec.
class SequenceCodecBase : public FieldCodec {
public:
    explicit SequenceCodecBase(const FieldCodec& element) : element_(element) {}
    virtual std::size_t Size(const void* seq) const = 0;
    // False when the sequence cannot take N elements (a fixed array of another size).
    virtual bool Resize(void* seq, std::size_t n) const = 0;
    virtual void* At(void* seq, std::size_t i) const = 0;
    virtual const void* At(const void* seq, std::size_t i) const = 0;
    const FieldCodec& element() const { return element_; }

    bool Read(const JsonNode& in, void* value, ReadContext& ctx) const override;
    void Write(const void* value, JsonNode& out, WriteContext& ctx) const override;
    void Copy(const void* from, void* to, CloneContext& ctx) const override;
    std::string Describe() const override;

private:
    const FieldCodec& element_;
};

template<class X>
class VectorCodec final : public SequenceCodecBase {
    static_assert(!std::is_same_v<X, bool>, "std::vector<bool> has no addressable elements; use std::vector<int>");

public:
    using Seq = std::vector<X>;
    VectorCodec() : SequenceCodecBase(CodecFor<X>()) {}
    std::type_index type() const override { return typeid(Seq); }
    void* New() const override { return new Seq(); }
    void Delete(void* value) const override { delete static_cast<Seq*>(value); }
    std::size_t Size(const void* seq) const override { return static_cast<const Seq*>(seq)->size(); }
    bool Resize(void* seq, std::size_t n) const override {
        static_cast<Seq*>(seq)->resize(n);
        return true;
    }
    void* At(void* seq, std::size_t i) const override { return &(*static_cast<Seq*>(seq))[i]; }
    const void* At(const void* seq, std::size_t i) const override { return &(*static_cast<const Seq*>(seq))[i]; }
};

template<class X, std::size_t N>
class ArrayCodec final : public SequenceCodecBase {
public:
    using Seq = std::array<X, N>;
    ArrayCodec() : SequenceCodecBase(CodecFor<X>()) {}
    std::type_index type() const override { return typeid(Seq); }
    void* New() const override { return new Seq(); }
    void Delete(void* value) const override { delete static_cast<Seq*>(value); }
    std::size_t Size(const void*) const override { return N; }
    bool Resize(void*, std::size_t n) const override { return n == N; }
    void* At(void* seq, std::size_t i) const override { return &(*static_cast<Seq*>(seq))[i]; }
    const void* At(const void* seq, std::size_t i) const override { return &(*static_cast<const Seq*>(seq))[i]; }
};

// Maps: a JSON object keyed by the key's text (a string, a decimal integer or an enum member name).
class MapCodecBase : public FieldCodec {
public:
    MapCodecBase(const FieldCodec& key, const FieldCodec& value) : key_(key), value_(value) {}
    virtual void Clear(void* map) const = 0;
    // Inserts or replaces KEY with a copy of VALUE (both of the key and value codecs' types).
    virtual void Insert(void* map, const void* key, const void* value) const = 0;
    // Calls FN(key, value) for every entry in key order.
    virtual void ForEach(const void* map, void (*fn)(void* user, const void* key, const void* value),
                         void* user) const = 0;
    // The value stored under KEY (created default when absent).
    virtual void* Slot(void* map, const void* key) const = 0;
    const FieldCodec& key() const { return key_; }
    const FieldCodec& value() const { return value_; }

    bool Read(const JsonNode& in, void* value, ReadContext& ctx) const override;
    void Write(const void* value, JsonNode& out, WriteContext& ctx) const override;
    void Copy(const void* from, void* to, CloneContext& ctx) const override;
    std::string Describe() const override;

private:
    const FieldCodec& key_;
    const FieldCodec& value_;
};

template<class K, class X, class C, class A>
class MapCodec final : public MapCodecBase {
    static_assert(std::is_same_v<K, std::string> || std::is_same_v<K, int> || std::is_enum_v<K>,
                  "map keys are std::string, int or a registered enum");

public:
    using Map = std::map<K, X, C, A>;
    MapCodec() : MapCodecBase(CodecFor<K>(), CodecFor<X>()) {}
    std::type_index type() const override { return typeid(Map); }
    void* New() const override { return new Map(); }
    void Delete(void* value) const override { delete static_cast<Map*>(value); }
    void Clear(void* map) const override { static_cast<Map*>(map)->clear(); }
    void Insert(void* map, const void* key, const void* value) const override {
        (*static_cast<Map*>(map))[*static_cast<const K*>(key)] = *static_cast<const X*>(value);
    }
    void ForEach(const void* map, void (*fn)(void*, const void*, const void*), void* user) const override {
        for (const auto& [k, v] : *static_cast<const Map*>(map)) fn(user, &k, &v);
    }
    void* Slot(void* map, const void* key) const override {
        return &(*static_cast<Map*>(map))[*static_cast<const K*>(key)];
    }
};

// Object references: {"ref": "Path/From/Root", "component": "Type"} or null.
class RefCodecBase : public FieldCodec {
public:
    virtual Object* Get(const void* ref) const = 0;
    // Points the Ref at OBJ: a game object given to a component Ref selects its first fitting
    // component, a component given to a game-object Ref selects its game object. False when OBJ
    // does not fit (the Ref is left empty).
    virtual bool Set(void* ref, Object* obj) const = 0;
    // True when a component of this dynamic type can be held.
    virtual bool Accepts(const Component& c) const = 0;
    virtual bool holdsGameObject() const = 0;
    // True when the Transform every object has fits (Ref<Transform>, Ref<Component>).
    virtual bool AcceptsTransform() const = 0;
    // The C++ name of the referenced type, for messages.
    virtual std::string TargetName() const = 0;

    bool Read(const JsonNode& in, void* value, ReadContext& ctx) const override;
    void Write(const void* value, JsonNode& out, WriteContext& ctx) const override;
    void Copy(const void* from, void* to, CloneContext& ctx) const override;
    std::string Describe() const override;
};

template<class T>
class RefCodec final : public RefCodecBase {
public:
    using R = Ref<T>;
    std::type_index type() const override { return typeid(R); }
    void* New() const override { return new R(); }
    void Delete(void* value) const override { delete static_cast<R*>(value); }
    Object* Get(const void* ref) const override { return static_cast<const R*>(ref)->get(); }
    bool Set(void* ref, Object* obj) const override {
        R& r = *static_cast<R*>(ref);
        r = R();
        if (obj == nullptr) return true;
        if constexpr (std::is_same_v<T, GameObject>) {
            if (auto* go = dynamic_cast<GameObject*>(obj)) r = R(go);
            else if (auto* c = dynamic_cast<Component*>(obj)) r = R(&c->gameObject());
        } else {
            if (auto* t = dynamic_cast<T*>(obj)) r = R(t);
            else if (auto* go = dynamic_cast<GameObject*>(obj)) r = R(go->template GetComponent<T>());
        }
        return static_cast<bool>(r);
    }
    bool Accepts(const Component& c) const override {
        if constexpr (std::is_same_v<T, GameObject>) return true;
        else return dynamic_cast<const T*>(&c) != nullptr;
    }
    bool holdsGameObject() const override { return std::is_same_v<T, GameObject>; }
    bool AcceptsTransform() const override { return std::is_base_of_v<T, Transform>; }
    std::string TargetName() const override { return detail::Demangle(typeid(T)); }
};

// Named assets: {"asset": "Items/Sniper01"} (or the bare path string) or null.
class AssetCodecBase : public FieldCodec {
public:
    virtual std::type_index assetType() const = 0;
    virtual const void* Get(const void* field) const = 0;
    virtual void Set(void* field, const void* asset) const = 0;

    bool Read(const JsonNode& in, void* value, ReadContext& ctx) const override;
    void Write(const void* value, JsonNode& out, WriteContext& ctx) const override;
    void Copy(const void* from, void* to, CloneContext& ctx) const override;
    std::string Describe() const override;
};

template<class P>
class AssetCodec final : public AssetCodecBase {
public:
    using R = std::remove_cv_t<std::remove_pointer_t<P>>;
    std::type_index type() const override { return typeid(P); }
    void* New() const override { return new P(nullptr); }
    void Delete(void* value) const override { delete static_cast<P*>(value); }
    std::type_index assetType() const override { return typeid(R); }
    const void* Get(const void* field) const override { return *static_cast<const P*>(field); }
    void Set(void* field, const void* asset) const override {
        *static_cast<P*>(field) = static_cast<P>(const_cast<R*>(static_cast<const R*>(asset)));
    }
};

// Records by value: a JSON object of the record type's registered fields.
class RecordCodecBase : public FieldCodec {
public:
    bool Read(const JsonNode& in, void* value, ReadContext& ctx) const override;
    void Write(const void* value, JsonNode& out, WriteContext& ctx) const override;
    void Copy(const void* from, void* to, CloneContext& ctx) const override;
    std::string Describe() const override;
};

template<class R>
class RecordCodec final : public RecordCodecBase {
public:
    std::type_index type() const override { return typeid(R); }
    void* New() const override { return new R(); }
    void Delete(void* value) const override { delete static_cast<R*>(value); }
};

template<class M>
concept HasBuiltinCodec = requires { BuiltinCodec(std::type_identity<M>{}); };

template<class>
struct IsVector : std::false_type {};
template<class X, class A>
struct IsVector<std::vector<X, A>> : std::true_type {};

template<class>
struct IsArray : std::false_type {};
template<class X, std::size_t N>
struct IsArray<std::array<X, N>> : std::true_type {};

template<class>
struct IsMap : std::false_type {};
template<class K, class X, class C, class A>
struct IsMap<std::map<K, X, C, A>> : std::true_type {};

template<class>
struct IsRef : std::false_type {};
template<class T>
struct IsRef<Ref<T>> : std::true_type {};

template<class X>
struct ArrayParts;
template<class X, std::size_t N>
struct ArrayParts<std::array<X, N>> {
    using Codec = ArrayCodec<X, N>;
};
template<class X>
struct MapParts;
template<class K, class X, class C, class A>
struct MapParts<std::map<K, X, C, A>> {
    using Codec = MapCodec<K, X, C, A>;
};
template<class X>
struct RefParts;
template<class T>
struct RefParts<Ref<T>> {
    using Codec = RefCodec<T>;
};

}  // namespace detail

template<class M>
const FieldCodec& CodecFor() {
    using V = std::remove_cv_t<M>;
    if constexpr (detail::HasBuiltinCodec<V>) {
        return BuiltinCodec(std::type_identity<V>{});
    } else if constexpr (std::is_enum_v<V>) {
        static const detail::EnumCodec<V> codec;
        return codec;
    } else if constexpr (detail::IsVector<V>::value) {
        static const detail::VectorCodec<typename V::value_type> codec;
        return codec;
    } else if constexpr (detail::IsArray<V>::value) {
        static const typename detail::ArrayParts<V>::Codec codec;
        return codec;
    } else if constexpr (detail::IsMap<V>::value) {
        static const typename detail::MapParts<V>::Codec codec;
        return codec;
    } else if constexpr (detail::IsRef<V>::value) {
        static const typename detail::RefParts<V>::Codec codec;
        return codec;
    } else if constexpr (std::is_pointer_v<V>) {
        static_assert(std::is_class_v<std::remove_pointer_t<V>>, "pointer fields hold named assets of a record type");
        static const detail::AssetCodec<V> codec;
        return codec;
    } else {
        static_assert(std::is_class_v<V> && std::is_default_constructible_v<V> && std::is_copy_assignable_v<V>,
                      "unsupported field type: use a supported value type or a registered record");
        static const detail::RecordCodec<V> codec;
        return codec;
    }
}

}  // namespace engine
