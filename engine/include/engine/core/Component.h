#pragma once
// Behaviour attached to a game object. Override the lifecycle hooks you use; the world calls them
// in the frame order described in World.h.

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Component;
class Transform;
class Collision;
class Collider;

namespace detail {
class RoutineScheduler;
// Returns T* as void* when the component is a T, else nullptr; lets non-template lookups test
// types without std::function.
using ComponentMatcher = void* (*)(Component*);
template <class T>
void* MatchAs(Component* c);
}  // namespace detail

class Component : public Object {
public:
    // Components are made by GameObject::AddComponent<T>(); T must be default-constructible.
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    World& world() const;

    const std::string& name() const override;
    void set_name(std::string name) override;
    World* ownerWorld() const override;

    // Turning a component off stops its FixedUpdate, Update and LateUpdate (not its routines);
    // OnEnable/OnDisable run when the object is active in the hierarchy. Transform ignores it.
    bool enabled() const { return enabled_; }
    void set_enabled(bool value);
    bool isActiveAndEnabled() const;

    const std::string& tag() const;
    void set_tag(std::string tag);
    bool CompareTag(std::string_view tag) const;

    // Lookups forward to the game object (see GameObject.h). They iterate without allocating,
    // except the plural forms, which return a new vector.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
    template <class T>
    bool TryGetComponent(T*& out) const;

    // Runs R at once up to its first wait, then in the world's frame phases. The routine belongs
    // to this component: the object's deactivation or destruction stops it, disabling the
    // component does not. On an inactive or dying object nothing runs, a warning is logged and
    // the handle names nothing.
    RoutineHandle StartCoroutine(Routine r);
    // Stops a routine this component started (also from inside it: it ends at its next wait).
    // A handle of another owner, or of a finished routine, is ignored.
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // The name in log lines "[Type]: message": the registered game name (e.g.
    // "Managers.GameManager") when a resolver knows the type, else the demangled C++ name.
    virtual std::string TypeName() const;
    // Installed by the type registry; returns an empty string for unknown types.
    using TypeNameResolver = std::string (*)(const std::type_info&);
    static void SetTypeNameResolver(TypeNameResolver resolver);

    // Lifecycle hooks, empty by default. Awake runs once when the object is first active with
    // the component; OnEnable/OnDisable around every active-and-enabled period; Start once
    // before the first Update; OnDestroy once at destruction (only after Awake).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The per-frame hooks' empty defaults note that the component does not override them, so the
    // frame loop skips the component in that phase from then on (an override never reaches them;
    // an override must not call them).
    virtual void FixedUpdate() { noTick_ |= kNoFixedUpdate; }
    virtual void Update() { noTick_ |= kNoUpdate; }
    virtual void LateUpdate() { noTick_ |= kNoLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

private:
    friend class GameObject;
    friend class World;
    friend class Transform;
    friend struct detail::RoutineTask;
    friend class detail::RoutineScheduler;

    GameObject* gameObject_ = nullptr;
    // Index in the world's component registry (creation order), -1 when not registered.
    int registryIndex_ = -1;
    int routineCount_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    // OnEnable delivered and OnDisable not yet: keeps the pair balanced whatever order the
    // callbacks re-enter in.
    bool enableDelivered_ = false;
    bool destroying_ = false;
    // Transforms and other passive parts get no per-frame calls.
    bool passive_ = false;
    // Per-frame phases whose hook this component's type leaves at the default (see FixedUpdate).
    static constexpr unsigned char kNoFixedUpdate = 1;
    static constexpr unsigned char kNoUpdate = 2;
    static constexpr unsigned char kNoLateUpdate = 4;
    unsigned char noTick_ = 0;
};

namespace detail {
template <class T>
void* MatchAs(Component* c) {
    return static_cast<void*>(dynamic_cast<T*>(c));
}
}  // namespace detail

}  // namespace engine

// GameObject.h defines the lookup templates declared above.
#include "engine/core/GameObject.h"
