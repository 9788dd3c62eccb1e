#pragma once
// The type registry: every component, record and enum that content may name.
//
// Each type registers once, by an explicit call from its folder's registration list (no static
// initialisation tricks), under the qualified name the game gives it ("Managers.LevelManager"). A
// registration names the serialized fields (by member pointer, or a getter/setter pair) and the
// methods that design-time bindings and by-name messages may call. The registry then serves template
// and scene loading, cloning of live objects, bindings, messages, JsonUtility and named assets.
//
// Registration happens at start-up on the main thread; lookups are read-only afterwards. Types are
// process-wide by nature, so the registry is a process-wide singleton.
//
// Components are looked up by their dynamic type: every concrete component class that content,
// cloning, bindings or messages reach registers itself (Base<> shares a base's fields and methods;
// a subclass is not covered by its base's registration). The engine registers "Transform" (a
// reference target) and "GameObject" (its SetActive, for bindings).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/data/FieldCodec.h"

namespace engine {

enum class TypeKind : std::uint8_t {
    Component,  // made by AddComponent; may carry fields and methods
    Record,     // plain value type: nested by value or loaded as a named asset
    Enum,
    Object,     // a built-in engine object that only offers methods (GameObject)
};

// One serialized field. Direct fields expose the member's address; properties go through a getter
// and a setter with a scratch value made by the codec.
struct FieldInfo {
    std::string name;
    const FieldCodec* codec = nullptr;
    std::function<void*(void* self)> address;                // direct fields; empty for properties
    std::function<void(const void* self, void* out)> get;    // properties
    std::function<void(void* self, const void* in)> set;     // properties
    bool isProperty() const { return !address; }
};

// A method reachable by name: no argument (arg == nullptr) or one argument of ARG's type.
struct MethodInfo {
    std::string name;
    const FieldCodec* arg = nullptr;
    // SELF points at the registered type; ARG at a value of arg's type (ignored without one).
    std::function<void(void* self, const void* arg)> invoke;
};

class TypeInfo {
public:
    const std::string& name() const { return name_; }
    std::type_index type() const { return type_; }
    TypeKind kind() const { return kind_; }
    const TypeInfo* base() const { return base_; }

    // Own fields after the base's, in registration order.
    const std::vector<FieldInfo>& fields() const { return fields_; }
    const FieldInfo* FindField(std::string_view name) const;
    const std::vector<MethodInfo>& methods() const { return methods_; }
    // The most derived registration of NAME (a method registered again in a derived type wins).
    const MethodInfo* FindMethod(std::string_view name) const;

    // True when this is OTHER or derives from it through registered Base<> links.
    bool IsA(const TypeInfo& other) const;
    bool IsA(std::type_index other) const;
    // OBJ points at this type; the result points at its registered base of type TARGET (or at OBJ
    // itself when TARGET is this type), nullptr when TARGET is not in the chain.
    void* Upcast(void* obj, std::type_index target) const;
    const void* Upcast(const void* obj, std::type_index target) const;

    // Components: a new instance (nullptr for types that cannot be added, such as Transform);
    // the address of the registered type inside C (nullptr when C is not of this type).
    std::unique_ptr<Component> Create() const { return create_ ? create_() : nullptr; }
    bool creatable() const { return static_cast<bool>(create_); }
    void* Self(Component& c) const { return fromComponent_ ? fromComponent_(&c) : nullptr; }
    const void* Self(const Component& c) const {
        return fromComponent_ ? fromComponent_(const_cast<Component*>(&c)) : nullptr;
    }

    // Records: a new default value owned by the caller, released with DeleteRecord.
    void* NewRecord() const { return newRecord_ ? newRecord_() : nullptr; }
    void DeleteRecord(void* r) const {
        if (deleteRecord_ && r) deleteRecord_(r);
    }

    // Enums: members in registration order.
    const std::vector<std::pair<std::string, std::int64_t>>& enumMembers() const { return enumMembers_; }
    const std::string* EnumName(std::int64_t value) const;
    bool EnumValue(std::string_view member, std::int64_t& out) const;

private:
    friend class Registry;
    template<class T>
    friend class TypeBuilder;

    std::string name_;
    std::type_index type_ = typeid(void);
    TypeKind kind_ = TypeKind::Record;
    const TypeInfo* base_ = nullptr;
    std::function<void*(void*)> toBase_;
    std::vector<FieldInfo> fields_;
    std::vector<MethodInfo> methods_;
    std::function<std::unique_ptr<Component>()> create_;
    std::function<void*(Component*)> fromComponent_;
    std::function<void*()> newRecord_;
    std::function<void(void*)> deleteRecord_;
    std::vector<std::pair<std::string, std::int64_t>> enumMembers_;
};

class Registry;

// Chained description of one registered type. A builder for a rejected registration (a name taken
// by another type) ignores every call.
template<class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo* info) : info_(info) {}

    // Inherits B's fields and methods (B registered first). Call before Field/Method.
    template<class B>
    TypeBuilder& Base();

    // A serialized field by member pointer (a member of T or of one of its bases).
    template<class M, class C>
    TypeBuilder& Field(std::string name, M C::*member);

    // A serialized field through a getter and a setter (for classes that keep members private).
    template<class G, class S>
    TypeBuilder& Property(std::string name, G getter, S setter);

    // A method by name: no argument or one argument of a supported field type. Any return value is
    // dropped, except that a method returning Routine on a component is started as its routine.
    template<class Ret, class C, class... A>
    TypeBuilder& Method(std::string name, Ret (C::*method)(A...));
    template<class Ret, class C, class... A>
    TypeBuilder& Method(std::string name, Ret (C::*method)(A...) const);

    const TypeInfo* info() const { return info_; }

private:
    template<class Ret, class C, class... A, class F>
    TypeBuilder& AddMethod(std::string name, F method);

    TypeInfo* info_;
};

class Registry {
public:
    static Registry& Instance();

    // Registers a component type; its factory is T's default constructor.
    template<class T>
    TypeBuilder<T> Component(std::string qualifiedName);
    // Registers a plain record type (a nested value or a named asset's type).
    template<class T>
    TypeBuilder<T> Record(std::string qualifiedName);
    // Registers an enum; content may give a member's name or its integer.
    template<class E>
    void Enum(std::string qualifiedName, std::vector<std::pair<std::string, E>> members);

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    template<class T>
    const TypeInfo* Find() const {
        return Find(std::type_index(typeid(T)));
    }
    // The registration of C's dynamic type (nullptr when that type is not registered).
    const TypeInfo* TypeOf(const engine::Component& c) const { return Find(std::type_index(typeid(c))); }

    // Every registration, in registration order.
    std::vector<const TypeInfo*> Types() const;

    // Checks that every field's nested record, enum and asset types are registered; logs each
    // problem and returns false when there is any. Meant for start-up checks and tests.
    bool Validate() const;

private:
    Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    // Adds INFO; returns the stored entry, or nullptr when the name is already taken (an error
    // for another type, silently for the same type).
    TypeInfo* Add(std::unique_ptr<TypeInfo> info);

    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

namespace detail {

void ReportRegistrationError(std::string_view message);

template<class G>
struct GetterTraits;
template<class V, class C>
struct GetterTraits<V (C::*)() const> {
    using Value = std::remove_cvref_t<V>;
    using Class = C;
};
template<class V, class C>
struct GetterTraits<V (C::*)() const noexcept> {
    using Value = std::remove_cvref_t<V>;
    using Class = C;
};

}  // namespace detail

template<class T>
TypeBuilder<T> Registry::Component(std::string qualifiedName) {
    static_assert(std::is_base_of_v<engine::Component, T>, "Component<T>: T must derive from Component");
    auto info = std::make_unique<TypeInfo>();
    info->name_ = std::move(qualifiedName);
    info->type_ = typeid(T);
    info->kind_ = TypeKind::Component;
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        info->create_ = [] { return std::unique_ptr<engine::Component>(new T()); };
    }
    info->fromComponent_ = [](engine::Component* c) -> void* { return dynamic_cast<T*>(c); };
    return TypeBuilder<T>(Add(std::move(info)));
}

template<class T>
TypeBuilder<T> Registry::Record(std::string qualifiedName) {
    static_assert(std::is_default_constructible_v<T>, "Record<T>: T must be default-constructible");
    auto info = std::make_unique<TypeInfo>();
    info->name_ = std::move(qualifiedName);
    info->type_ = typeid(T);
    info->kind_ = TypeKind::Record;
    info->newRecord_ = []() -> void* { return new T(); };
    info->deleteRecord_ = [](void* r) { delete static_cast<T*>(r); };
    return TypeBuilder<T>(Add(std::move(info)));
}

template<class E>
void Registry::Enum(std::string qualifiedName, std::vector<std::pair<std::string, E>> members) {
    static_assert(std::is_enum_v<E>, "Enum<E>: E must be an enum");
    auto info = std::make_unique<TypeInfo>();
    info->name_ = std::move(qualifiedName);
    info->type_ = typeid(E);
    info->kind_ = TypeKind::Enum;
    for (auto& [n, v] : members) info->enumMembers_.emplace_back(std::move(n), static_cast<std::int64_t>(v));
    Add(std::move(info));
}

template<class T>
template<class B>
TypeBuilder<T>& TypeBuilder<T>::Base() {
    static_assert(std::is_base_of_v<B, T>, "Base<B>: B must be a base of T");
    if (!info_) return *this;
    const TypeInfo* base = Registry::Instance().Find<B>();
    if (!base) {
        detail::ReportRegistrationError("Registry: " + info_->name_ + " names an unregistered base; register it first");
        return *this;
    }
    info_->base_ = base;
    info_->toBase_ = [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); };
    for (const FieldInfo& f : base->fields()) {
        FieldInfo copy = f;
        auto up = [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); };
        auto cup = [](const void* self) -> const void* { return static_cast<const B*>(static_cast<const T*>(self)); };
        if (f.address) copy.address = [a = f.address, up](void* self) { return a(up(self)); };
        if (f.get) copy.get = [g = f.get, cup](const void* self, void* out) { g(cup(self), out); };
        if (f.set) copy.set = [s = f.set, up](void* self, const void* in) { s(up(self), in); };
        info_->fields_.push_back(std::move(copy));
    }
    for (const MethodInfo& m : base->methods()) {
        MethodInfo copy = m;
        copy.invoke = [inv = m.invoke](void* self, const void* arg) {
            inv(static_cast<B*>(static_cast<T*>(self)), arg);
        };
        info_->methods_.push_back(std::move(copy));
    }
    return *this;
}

template<class T>
template<class M, class C>
TypeBuilder<T>& TypeBuilder<T>::Field(std::string name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>, "Field: the member must belong to T or one of its bases");
    if (!info_) return *this;
    FieldInfo f;
    f.name = std::move(name);
    f.codec = &CodecFor<M>();
    f.address = [member](void* self) -> void* {
        return const_cast<void*>(static_cast<const void*>(&(static_cast<T*>(self)->*member)));
    };
    info_->fields_.push_back(std::move(f));
    return *this;
}

template<class T>
template<class G, class S>
TypeBuilder<T>& TypeBuilder<T>::Property(std::string name, G getter, S setter) {
    using V = typename detail::GetterTraits<G>::Value;
    if (!info_) return *this;
    FieldInfo f;
    f.name = std::move(name);
    f.codec = &CodecFor<V>();
    f.get = [getter](const void* self, void* out) {
        *static_cast<V*>(out) = (static_cast<const T*>(self)->*getter)();
    };
    f.set = [setter](void* self, const void* in) { (static_cast<T*>(self)->*setter)(*static_cast<const V*>(in)); };
    info_->fields_.push_back(std::move(f));
    return *this;
}

template<class T>
template<class Ret, class C, class... A>
TypeBuilder<T>& TypeBuilder<T>::Method(std::string name, Ret (C::*method)(A...)) {
    return AddMethod<Ret, C, A...>(std::move(name), method);
}

template<class T>
template<class Ret, class C, class... A>
TypeBuilder<T>& TypeBuilder<T>::Method(std::string name, Ret (C::*method)(A...) const) {
    return AddMethod<Ret, C, A...>(std::move(name), method);
}

template<class T>
template<class Ret, class C, class... A, class F>
TypeBuilder<T>& TypeBuilder<T>::AddMethod(std::string name, F method) {
    static_assert(sizeof...(A) <= 1, "by-name methods take no argument or one");
    static_assert(std::is_base_of_v<C, T>, "Method: the method must belong to T or one of its bases");
    if (!info_) return *this;
    MethodInfo m;
    m.name = std::move(name);
    if constexpr (sizeof...(A) == 1) m.arg = &CodecFor<std::remove_cvref_t<A>...>();
    m.invoke = [method](void* self, [[maybe_unused]] const void* arg) {
        T* obj = static_cast<T*>(self);
        auto call = [&]() -> decltype(auto) {
            if constexpr (sizeof...(A) == 1) {
                return (obj->*method)(*static_cast<const std::remove_cvref_t<A>*>(arg)...);
            } else {
                return (obj->*method)();
            }
        };
        if constexpr (std::is_same_v<Ret, Routine> && std::is_base_of_v<engine::Component, T>) {
            obj->StartCoroutine(call());
        } else {
            call();
        }
    };
    info_->methods_.push_back(std::move(m));
    return *this;
}

}  // namespace engine
