// The type registry.

#include "engine/data/Registry.h"

#include <cxxabi.h>

#include <cstdlib>

#include "data/Store.h"
#include "data/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

// ---- TypeInfo ---------------------------------------------------------------------------------

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    // The first match wins, the opposite of FindMethod's search order.
    for (const FieldInfo& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    // Own registrations come after the inherited copies, so the last match is the most derived.
    for (auto it = methods_.rbegin(); it != methods_.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

// A type counts as its own ancestor. Comparing addresses is enough because Add keeps one TypeInfo
// per registered type.
bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        if (t == &other) return true;
    return false;
}

bool TypeInfo::IsA(std::type_index other) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        if (t->type_ == other) return true;
    return false;
}

void* TypeInfo::Upcast(void* obj, std::type_index target) const {
    // Compares before converting, so asking for the object's own type returns the pointer
    // unchanged. Each further step lets toBase_ adjust the address, since a base subobject need
    // not start where the derived object does.
    for (const TypeInfo* t = this; t; t = t->base_) {
        if (t->type_ == target) return obj;
        // The topmost type has no base to convert to, so the walk must end before toBase_ is used.
        if (!t->base_) break;
        obj = t->toBase_(obj);
    }
    return nullptr;
}

const void* TypeInfo::Upcast(const void* obj, std::type_index target) const {
    return Upcast(const_cast<void*>(obj), target);
}

const std::string* TypeInfo::EnumName(std::int64_t value) const {
    // When two members share a value, the one registered first gives the name.
    for (const auto& [n, v] : enumMembers_)
        if (v == value) return &n;
    return nullptr;
}

// On an unknown member the result is false and out keeps its old value.
bool TypeInfo::EnumValue(std::string_view member, std::int64_t& out) const {
    for (const auto& [n, v] : enumMembers_) {
        if (n == member) {
            out = v;
            return true;
        }
    }
    return false;
}

// ---- Registry ---------------------------------------------------------------------------------

namespace {
// An unregistered type yields an empty string, not an error.
std::string RegisteredName(const std::type_info& t) {
    const TypeInfo* info = Registry::Instance().Find(std::type_index(t));
    return info ? info->name() : std::string();
}
}  // namespace

Registry& Registry::Instance() {
    static Registry registry;
    return registry;
}

// The engine's own types that content names: the Transform (a reference target, never added) and
// the game object itself (bindings call its SetActive).
Registry::Registry() {
    auto transform = std::make_unique<TypeInfo>();
    transform->name_ = "Transform";
    transform->type_ = typeid(Transform);
    transform->kind_ = TypeKind::Component;
    transform->fromComponent_ = [](engine::Component* c) -> void* { return dynamic_cast<Transform*>(c); };
    Add(std::move(transform));

    auto go = std::make_unique<TypeInfo>();
    go->name_ = "GameObject";
    go->type_ = typeid(GameObject);
    go->kind_ = TypeKind::Object;
    // Add returns the stored entry, which cannot be null here as only Transform was registered
    // before it. The builder then adds the method to that stored entry.
    TypeBuilder<GameObject>(Add(std::move(go))).Method("SetActive", &GameObject::SetActive);

    // Only the address is passed on. RegisteredName calls Instance(), and running it inside this
    // constructor would re-enter the initialisation of the static registry.
    engine::Component::SetTypeNameResolver(&RegisteredName);
}

// Takes ownership, and a rejected info is destroyed on return. Registering the same name and type
// again is refused silently, while a clash of name or type is logged. Both checks come before the
// first insertion, so a refusal leaves the maps as they were. Callers must expect nullptr.
TypeInfo* Registry::Add(std::unique_ptr<TypeInfo> info) {
    if (auto it = byName_.find(info->name_); it != byName_.end()) {
        if (it->second->type_ != info->type_)
            log::Error("Registry: '" + info->name_ + "' is already registered for another type");
        return nullptr;
    }
    if (auto it = byType_.find(info->type_); it != byType_.end()) {
        log::Error("Registry: '" + info->name_ + "' names a type already registered as '" + it->second->name_ + "'");
        return nullptr;
    }
    // The maps hold plain pointers and types_ owns the objects. Growth of the vector moves only
    // the unique_ptrs, so these pointers stay valid.
    TypeInfo* raw = info.get();
    byName_[raw->name_] = raw;
    byType_.emplace(raw->type_, raw);
    types_.push_back(std::move(info));
    return raw;
}

const TypeInfo* Registry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* Registry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> Registry::Types() const {
    std::vector<const TypeInfo*> out;
    out.reserve(types_.size());
    for (const auto& t : types_) out.push_back(t.get());
    return out;
}

namespace {
// Logs what CODEC needs that is not registered; false when something is missing.
bool CheckCodec(const FieldCodec& codec, const std::string& where) {
    const Registry& r = Registry::Instance();
    // Containers are unwrapped until a leaf codec is reached: for a list of maps from string to a
    // record, the element is the map, and then its key and its value are checked.
    if (auto* seq = dynamic_cast<const detail::SequenceCodecBase*>(&codec)) return CheckCodec(seq->element(), where);
    if (auto* map = dynamic_cast<const detail::MapCodecBase*>(&codec))
        return CheckCodec(map->key(), where) && CheckCodec(map->value(), where);
    const TypeInfo* t = nullptr;
    const char* kind = nullptr;
    if (dynamic_cast<const detail::RecordCodecBase*>(&codec)) {
        t = r.Find(codec.type());
        kind = "record";
        // A type registered under another kind is treated as missing.
        if (t && t->kind() != TypeKind::Record) t = nullptr;
    } else if (dynamic_cast<const detail::EnumCodecBase*>(&codec)) {
        t = r.Find(codec.type());
        kind = "enum";
        if (t && t->kind() != TypeKind::Enum) t = nullptr;
    } else if (auto* asset = dynamic_cast<const detail::AssetCodecBase*>(&codec)) {
        // A loader for the asset type is enough by itself. Without one the asset has to be a
        // registered record, and the message names the asset's type, not the codec's.
        if (DataStore::Get().loaders.count(asset->assetType())) return true;
        t = r.Find(asset->assetType());
        kind = "asset record";
        if (t && t->kind() != TypeKind::Record) t = nullptr;
        if (!t) {
            log::Error("Registry: " + where + ": " + kind + " type " + DemangleIndex(asset->assetType()) +
                       " is not registered");
            return false;
        }
        return true;
    } else {
        return true;
    }
    if (!t) {
        log::Error("Registry: " + where + ": " + kind + " type " + DemangleIndex(codec.type()) + " is not registered");
        return false;
    }
    return true;
}
}  // namespace

bool Registry::Validate() const {
    bool ok = true;
    for (const auto& t : types_) {
        // CheckCodec stands left of the && so that it still runs after an earlier failure. With
        // the operands swapped, the first missing type would hide the later ones from the log.
        for (const FieldInfo& f : t->fields_) ok = CheckCodec(*f.codec, t->name_ + "." + f.name) && ok;
        for (const MethodInfo& m : t->methods_)
            if (m.arg) ok = CheckCodec(*m.arg, t->name_ + "." + m.name + "()") && ok;
    }
    return ok;
}

namespace detail {
void ReportRegistrationError(std::string_view message) { log::Error(message); }
}  // namespace detail

// ---- helpers ----------------------------------------------------------------------------------

std::string DemangleIndex(std::type_index type) {
    int status = 0;
    // The demangler allocates its result with malloc, which is why it is released with free. On
    // failure the raw name is returned, and free accepts the null pointer.
    char* text = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && text ? text : type.name();
    std::free(text);
    return out;
}

const Component* SampleOf(const TypeInfo& type) {
    if (type.kind() != TypeKind::Component) return nullptr;
    // One sample per type is created on first request and then reused. The store owns it, so
    // callers must not delete it. A null from Create would be remembered in the same way.
    auto& samples = DataStore::Get().samples;
    auto it = samples.find(type.type());
    if (it != samples.end()) return it->second.get();
    std::unique_ptr<Component> sample = type.Create();
    const Component* raw = sample.get();
    samples.emplace(type.type(), std::move(sample));
    return raw;
}

}  // namespace engine
