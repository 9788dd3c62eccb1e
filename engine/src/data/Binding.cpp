// Design-time bindings: the codec that reads them from content, and the call.

#include "engine/data/Binding.h"

#include <exception>

#include "data/Context.h"
#include "engine/core/Log.h"
#include "engine/data/Registry.h"

namespace engine {

namespace {

// Stores a call to a named method of a game object or component, with an optional fixed argument,
// and runs it on demand. BindingCodec reads one from JSON: on a live object it picks the actual
// receiver, and while checking a template it only verifies the method against the component types.
// ToErased makes one from code. Both finish in FromParts, and Invoke later calls through the
// stored MethodInfo. The receiver is held through Ref, so once it is destroyed the call does
// nothing.
const TypeInfo& GameObjectType() { return *Registry::Instance().Find("GameObject"); }

// The deleter holds a reference to CODEC, so the codec must outlive every box made from it.
std::shared_ptr<void> Box(const FieldCodec& codec) {
    return std::shared_ptr<void>(codec.New(), [&codec](void* p) { codec.Delete(p); });
}

// Copies VALUE of CODEC's type into a fresh box (no remapping).
std::shared_ptr<void> BoxCopy(const FieldCodec& codec, const void* value) {
    std::shared_ptr<void> box = Box(codec);
    CloneContext none;
    codec.Copy(value, box.get(), none);
    return box;
}

// The receiver of METHOD on GO: its first component whose type (NAMED's or a derived one) has the
// method; nullptr with TYPE pointing at the game object's type for "GameObject".
bool FindReceiver(GameObject& go, const TypeInfo* named, std::string_view method, Component*& comp,
                  const TypeInfo*& type) {
    if (named == &GameObjectType()) {
        // A null COMP together with a true result is how Read learns that the game object itself
        // is the receiver.
        comp = nullptr;
        type = named;
        return named->FindMethod(method) != nullptr;
    }
    for (const auto& c : go.components()) {
        const TypeInfo* t = Registry::Instance().TypeOf(*c);
        // Components whose type is not registered are passed over. With no named type, the first
        // component that has the method wins.
        if (!t || (named && !t->IsA(*named))) continue;
        if (!t->FindMethod(method)) continue;
        comp = c.get();
        type = t;
        return true;
    }
    return false;
}

class BindingCodec final : public detail::TypedCodec<Binding> {
public:
    bool Read(const JsonNode& in, void* value, ReadContext& ctx) const override;
    void Write(const void* value, JsonNode& out, WriteContext& ctx) const override;
    void Copy(const void* from, void* to, CloneContext& ctx) const override;
    std::string Describe() const override { return "binding {\"target\", \"component\", \"method\", \"arg\"}"; }

private:
    // Checking a template: finds the method on the target node's component types.
    bool CheckMethod(Resolver& r, const ObjectHandle& h, const TypeInfo* named, bool namedUnknown,
                     const std::string& method, const MethodInfo*& found, ReadContext& ctx) const;
};

// The counterpart of FindReceiver for types without live objects. It can return true with FOUND
// still null, meaning that the method may belong to an unregistered type and the options tolerate
// that, so the caller has to test FOUND before using it.
bool BindingCodec::CheckMethod(Resolver& r, const ObjectHandle& h, const TypeInfo* named, bool namedUnknown,
                               const std::string& method, const MethodInfo*& found, ReadContext& ctx) const {
    found = nullptr;
    if (named == &GameObjectType()) {
        found = named->FindMethod(method);
    } else {
        bool unregistered = false;
        for (const TypeInfo* t : r.ComponentTypes(h)) {
            if (!t) {
                unregistered = true;
                continue;
            }
            if (named && !t->IsA(*named)) continue;
            if ((found = t->FindMethod(method))) break;
        }
        // A null entry in the list is a component type this program does not know; the missing
        // method could be there, so it is not reported when unregistered types are allowed.
        if (!found && (namedUnknown || unregistered) && ctx.options().allowUnregisteredTypes) return true;
    }
    if (!found) {
        PathScope s(ctx, "method");
        return ctx.Fail(named ? named->name() + " has no method '" + method + "' on the target"
                              : "no component of the target has a method '" + method + "'");
    }
    return true;
}

bool BindingCodec::Read(const JsonNode& in, void* value, ReadContext& ctx) const {
    const Json& j = *in.in;
    Binding& b = *static_cast<Binding*>(value);
    // Resetting first means that null input, a failed read and a mere check leave an empty
    // binding, whatever the value held before.
    b = Binding();
    if (j.is_null()) return true;
    if (!j.is_object()) return ctx.FailExpected(*this, j);
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        if (k != "target" && k != "component" && k != "method" && k != "arg") {
            PathScope s(ctx, k);
            return ctx.Fail("unknown member '" + k + "' of a binding");
        }
        // Checked here so that the get<std::string>() calls below cannot throw. "target" is left
        // out because it may also be null.
        if ((k == "component" || k == "method") && !it->is_string()) {
            PathScope s(ctx, k);
            return ctx.Fail("expected string, got " + JsonKind(*it));
        }
    }
    const auto m = j.find("method");
    if (m == j.end()) return ctx.Fail("a binding needs a \"method\"");
    const std::string method = m->get<std::string>();
    Resolver* r = ctx.resolver();
    if (!r) return ctx.Fail("bindings are only possible in templates and scenes");

    const TypeInfo* named = nullptr;
    bool namedUnknown = false;
    if (const auto c = j.find("component"); c != j.end()) {
        named = Registry::Instance().Find(c->get<std::string>());
        if (!named) {
            namedUnknown = true;
            if (!ctx.options().allowUnregisteredTypes) {
                PathScope s(ctx, "component");
                return ctx.Fail("unknown type '" + c->get<std::string>() + "'");
            }
        }
    }

    ObjectHandle h;
    // Without "target" the resolver's current object is used. An explicit null is different: it
    // leaves the binding empty and returns before the method name is looked up.
    if (const auto t = j.find("target"); t != j.end()) {
        if (t->is_null()) return true;  // an unassigned target: the call does nothing
        PathScope s(ctx, "target");
        if (!t->is_string()) return ctx.Fail("expected a path string, got " + JsonKind(*t));
        std::string error;
        if (!r->Find(*t, t->get<std::string>(), h, error)) return ctx.Fail(error);
    } else {
        h = r->Current();
    }

    Binding::Parts parts;
    parts.methodName = method;
    const TypeInfo* type = nullptr;
    // With a live object the receiver is fixed now, so a component added later is not considered
    // even if it has the method.
    if (h.live) {
        Component* comp = nullptr;
        if (!FindReceiver(*h.live, named, method, comp, type)) {
            PathScope s(ctx, "method");
            return ctx.Fail("no receiver of '" + method + "' on the target");
        }
        parts.targetObject = Ref<GameObject>(h.live);
        parts.targetComponent = Ref<Component>(comp);
        parts.onGameObject = comp == nullptr;
        parts.method = type->FindMethod(method);
    } else if (!CheckMethod(*r, h, named, namedUnknown, method, parts.method, ctx)) {
        return false;
    }
    if (!parts.method) return true;  // unregistered receiver tolerated while checking

    const auto arg = j.find("arg");
    if (!parts.method->arg) {
        if (arg != j.end()) {
            PathScope s(ctx, "arg");
            return ctx.Fail("method '" + method + "' takes no argument");
        }
    } else {
        // A method with a parameter gets a box even when "arg" is absent; it then receives the
        // value that the codec's New() makes.
        parts.arg = Box(*parts.method->arg);
        if (arg != j.end()) {
            PathScope s(ctx, "arg");
            if (!parts.method->arg->Read(ReadNode(*arg), parts.arg.get(), ctx)) return false;
        }
    }
    // While checking, the work above served only to find errors, and the result is dropped.
    if (r->live()) b = Binding::FromParts(std::move(parts));
    return true;
}

void BindingCodec::Write(const void* value, JsonNode& out, WriteContext& ctx) const {
    const Binding::Parts p = static_cast<const Binding*>(value)->parts();
    GameObject* go = p.targetObject.get();
    std::string path;
    // A target that is gone, or that has no path from the root being written, cannot be named in
    // JSON and becomes null, which reads back as an empty binding.
    if (!p.method || !go || !ctx.root() || !PathFromRoot(*ctx.root(), *go, path)) {
        *out.out = nullptr;
        return;
    }
    Json j{{"target", path}, {"method", p.methodName}};
    // Naming the component narrows the choice on reading back; without it FindReceiver would take
    // the first component that has the method.
    if (p.onGameObject) {
        j["component"] = "GameObject";
    } else if (Component* c = p.targetComponent.get()) {
        if (const TypeInfo* t = Registry::Instance().TypeOf(*c)) j["component"] = t->name();
    }
    if (p.method->arg && p.arg) {
        Json a;
        JsonNode node = WriteNode(a);
        p.method->arg->Write(p.arg.get(), node, ctx);
        j["arg"] = std::move(a);
    }
    *out.out = std::move(j);
}

// References go through Remap, so the context decides which objects the copy calls. The argument
// needs a box of its own: parts() copies only the shared pointer, and the argument may itself hold
// references to remap.
void BindingCodec::Copy(const void* from, void* to, CloneContext& ctx) const {
    Binding::Parts p = static_cast<const Binding*>(from)->parts();
    p.targetObject = Ref<GameObject>(dynamic_cast<GameObject*>(ctx.Remap(p.targetObject.get())));
    p.targetComponent = Ref<Component>(dynamic_cast<Component*>(ctx.Remap(p.targetComponent.get())));
    if (p.arg && p.method && p.method->arg) {
        std::shared_ptr<void> copy = Box(*p.method->arg);
        p.method->arg->Copy(p.arg.get(), copy.get(), ctx);
        p.arg = std::move(copy);
    }
    *static_cast<Binding*>(to) = Binding::FromParts(std::move(p));
}

}  // namespace

const FieldCodec& BuiltinCodec(std::type_identity<Binding>) {
    static const BindingCodec c;
    return c;
}

// ---- Binding ----------------------------------------------------------------------------------

Binding Binding::FromParts(Parts parts) {
    Binding b;
    b.targetObject_ = std::move(parts.targetObject);
    b.targetComponent_ = std::move(parts.targetComponent);
    b.methodName_ = std::move(parts.methodName);
    b.method_ = parts.method;
    b.arg_ = std::move(parts.arg);
    b.onGameObject_ = parts.onGameObject;
    return b;
}

// The argument box in the result is shared with this binding, so a write through it would change
// both.
Binding::Parts Binding::parts() const {
    return Parts{targetObject_, targetComponent_, onGameObject_, methodName_, method_, arg_};
}

// The int codec only fills the parameter: with a null argument ToErased does not look at it.
Binding Binding::To(Component& target, std::string method) { return ToErased(&target, std::move(method), nullptr, CodecFor<int>()); }

Binding Binding::To(GameObject& target, std::string method) {
    return ToErased(&target, std::move(method), nullptr, CodecFor<int>());
}

// Looks only at TARGET itself, not at the other components of its object. Errors are logged and
// give an empty Binding, whose Invoke returns false.
Binding Binding::ToErased(Object* target, std::string method, const void* arg, const FieldCodec& argCodec) {
    Parts p;
    p.methodName = method;
    const TypeInfo* type = nullptr;
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        p.targetObject = Ref<GameObject>(go);
        p.onGameObject = true;
        type = &GameObjectType();
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        // The owner is stored for a component too, because Write builds the path from the game
        // object.
        p.targetObject = Ref<GameObject>(&c->gameObject());
        p.targetComponent = Ref<Component>(c);
        type = Registry::Instance().TypeOf(*c);
    }
    p.method = type ? type->FindMethod(method) : nullptr;
    if (!p.method) {
        log::Error("Binding: no registered method '" + method + "' on the target");
        return Binding();
    }
    if (arg && !p.method->arg) {
        log::Error("Binding: method '" + method + "' takes no argument");
        return Binding();
    }
    if (p.method->arg) {
        if (!arg) {
            p.arg = Box(*p.method->arg);
        } else if (argCodec.type() == p.method->arg->type()) {
            p.arg = BoxCopy(argCodec, arg);
        } else {
            // Convert through the JSON form (an int for a float parameter, and so on).
            Json j;
            JsonNode out = WriteNode(j);
            WriteContext w(nullptr);
            argCodec.Write(arg, out, w);
            p.arg = Box(*p.method->arg);
            ReadContext r("binding '" + method + "'", nullptr, ReadOptions{}, nullptr);
            // The parameter's own codec applies its limits. An int 3 for a float parameter arrives
            // as 3.0, while a float 2.5 for an int parameter is refused here and yields an empty
            // binding.
            if (!p.method->arg->Read(ReadNode(j), p.arg.get(), r)) {
                log::Error(r.error());
                return Binding();
            }
        }
    }
    return FromParts(std::move(p));
}

Object* Binding::target() const {
    if (onGameObject_) return targetObject_.get();
    return targetComponent_.get();
}

// The result tells whether there was a receiver to call, not whether the call succeeded: a method
// that throws is logged and still gives true.
bool Binding::Invoke(const Component* context) const {
    if (!method_) return false;
    void* self = nullptr;
    std::string who = "GameObject";
    if (onGameObject_) {
        self = targetObject_.get();
    } else if (Component* comp = targetComponent_.get()) {
        const TypeInfo* t = Registry::Instance().TypeOf(*comp);
        self = t ? t->Self(*comp) : nullptr;
        // Fetched before the call, because the method may destroy its own component and the name
        // is needed for the log afterwards.
        who = comp->TypeName();
    }
    if (!self) return false;  // the receiver was destroyed
    try {
        method_->invoke(self, arg_.get());
    } catch (const std::exception& e) {
        log::Error("[" + who + "]: " + e.what() + (context ? " (binding of " + context->TypeName() + ")" : ""));
    } catch (...) {
        log::Error("[" + who + "]: unknown exception");
    }
    return true;
}

void InvokeBindings(const std::vector<Binding>& bindings, const Component& context) {
    // A copy: a call may change the list it came from.
    const std::vector<Binding> snapshot = bindings;
    for (const Binding& b : snapshot) b.Invoke(&context);
}

// For callers without a component; a logged exception then lacks the "(binding of ...)" part.
void InvokeBindings(const std::vector<Binding>& bindings) {
    const std::vector<Binding> snapshot = bindings;
    for (const Binding& b : snapshot) b.Invoke(nullptr);
}

}  // namespace engine
