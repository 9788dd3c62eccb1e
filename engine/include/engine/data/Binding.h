#pragma once
// Design-time bindings: a call authored in content — a button's action, a waypoint's arrival event,
// an animation event — naming a target, a method registered on it and an optional argument.
//
// Content form (paths from the file's root; "" or "." is the root itself; without "target" the
// binding targets the object that holds it):
//   {"target": "Canvas/Shop", "component": "Views.ShopView", "method": "Open", "arg": 2}
// "component" may be left out: the first component of the target that has the method is used.
// "component": "GameObject" reaches the game object's own methods (SetActive). The argument is read
// with the method's argument type; a one-argument method without "arg" gets that type's default.
// Loading checks that the target exists and has the method, so a binding never fails by name later;
// at call time a destroyed target makes the call a silent no-op, like a destroyed receiver.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/FieldCodec.h"

namespace engine {

struct MethodInfo;

class Binding {
public:
    Binding() = default;

    // A binding made in code: METHOD (registered on TARGET's type) with no argument or with ARG.
    // An unknown method logs an error and gives an empty binding.
    static Binding To(Component& target, std::string method);
    static Binding To(GameObject& target, std::string method);
    template<class A>
    static Binding To(Component& target, std::string method, const A& arg) {
        return ToErased(&target, std::move(method), &arg, CodecFor<A>());
    }
    template<class A>
    static Binding To(GameObject& target, std::string method, const A& arg) {
        return ToErased(&target, std::move(method), &arg, CodecFor<A>());
    }

    // Calls the method. Returns false when the binding is empty or its target is gone. An exception
    // from the method is caught and logged as "[Type]: message". CONTEXT, when given, names the
    // component that raised the event in log lines.
    bool Invoke(const Component* context = nullptr) const;

    // False for a default binding (or one whose method could not be found).
    bool valid() const { return method_ != nullptr; }
    // The receiver: a component, or the game object for "component": "GameObject"; nullptr when
    // it is gone.
    Object* target() const;
    const std::string& methodName() const { return methodName_; }
    bool hasArgument() const { return static_cast<bool>(arg_); }

    // Internal: set by the loader and by cloning.
    struct Parts {
        Ref<GameObject> targetObject;
        Ref<Component> targetComponent;  // unused when the method is the game object's
        bool onGameObject = false;       // the method belongs to the game object itself
        std::string methodName;
        const MethodInfo* method = nullptr;
        std::shared_ptr<void> arg;  // a value of method->arg's type, or empty
    };
    static Binding FromParts(Parts parts);
    Parts parts() const;

private:
    static Binding ToErased(Object* target, std::string method, const void* arg, const FieldCodec& argCodec);

    Ref<GameObject> targetObject_;
    Ref<Component> targetComponent_;
    std::string methodName_;
    const MethodInfo* method_ = nullptr;
    std::shared_ptr<void> arg_;
    bool onGameObject_ = false;
};

// Calls every binding in order (an event list authored in content). A failing call does not stop
// the ones after it.
void InvokeBindings(const std::vector<Binding>& bindings, const Component& context);
void InvokeBindings(const std::vector<Binding>& bindings);

}  // namespace engine
