#pragma once
// The base of everything that lives in a world (game objects and components) and the weak handle
// game code keeps to them.
//
// Lifetime model: every Object carries a shared life token. Destroying the object flips the token
// to dead before the memory goes; a Ref<T> keeps the token and a raw pointer, so it can always
// tell whether its pointer may still be followed. This costs one small shared allocation per
// object and an atomic increment per Ref copy; an alive test is one load. (A slot-and-generation
// table would save the allocation but needs a world-wide table reachable from every Ref.)

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace engine {

class World;
class GameObject;
class Component;

namespace detail {

struct LifeToken {
    bool alive = true;
};

// Readable C++ name of a type ("Managers::GameManager"), for log lines.
std::string Demangle(const std::type_info& type);

}  // namespace detail

// Thrown by Ref<T>::operator-> and operator* on an empty or dead handle. Every engine callback
// boundary (lifecycle hooks, routine steps, event handlers, tween callbacks) catches it, logs
// "[Type]: message" at error level and abandons only that call, so code may dereference Refs
// without testing them first, exactly where the game's design expects the object to exist.
struct MissingReferenceError : std::runtime_error {
    explicit MissingReferenceError(const std::string& typeName);
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique among all objects made by this process (never reused), positive, increasing.
    int GetInstanceID() const { return instanceId_; }

    // A component's name is its game object's name; setting it renames the game object.
    virtual const std::string& name() const = 0;
    virtual void set_name(std::string name) = 0;

    // The world this object belongs to; null only for a component not yet added to an object.
    virtual World* ownerWorld() const = 0;

    // False from the moment the object is destroyed (its OnDestroy has run), forever after.
    bool IsAlive() const { return token_->alive; }
    const std::shared_ptr<detail::LifeToken>& lifeToken() const { return token_; }

private:
    friend class World;
    // Flips the token; only the world does it, as the last step of destruction.
    void MarkDead() { token_->alive = false; }

    std::shared_ptr<detail::LifeToken> token_;
    int instanceId_;
};

// Weak handle to an Object (or to anything derived from it). Copyable, cheap to test.
// `if (ref)` is the alive test; get() returns nullptr once the object is destroyed; `->` and `*`
// throw MissingReferenceError naming T when the handle is empty or dead.
// Equality is by object identity: two empty handles are equal, and a dead handle equals an empty
// one (as the engine's null test reads a destroyed object as null).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object) {
        if (object) token_ = static_cast<const Object*>(object)->lifeToken();
        else ptr_ = nullptr;
    }
    Ref(T& object) : Ref(&object) {}
    template <class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    explicit operator bool() const { return alive(); }
    T* get() const { return alive() ? ptr_ : nullptr; }
    T* operator->() const { return &checked(); }
    T& operator*() const { return checked(); }
    void reset() {
        ptr_ = nullptr;
        token_.reset();
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(Top(get())) == static_cast<const void*>(Top(other.get()));
    }
    bool operator==(std::nullptr_t) const { return !alive(); }
    bool operator==(const T* other) const { return Top(get()) == Top(other); }

private:
    bool alive() const { return token_ && token_->alive; }
    T& checked() const {
        if (!alive()) throw MissingReferenceError(detail::Demangle(typeid(T)));
        return *ptr_;
    }
    // Identity across base/derived handles: compare as Object pointers.
    template <class U>
    static const Object* Top(U* p) { return p ? static_cast<const Object*>(p) : nullptr; }

    T* ptr_ = nullptr;
    std::shared_ptr<detail::LifeToken> token_;
};

// Ref of a derived (or sideways) type: empty when the object is dead or not a T.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& ref) {
    return Ref<T>(dynamic_cast<T*>(ref.get()));
}

// Mark for destruction at the end of the frame, or after DELAYSECONDS of game time (it stands
// still at time scale 0). OnDisable then OnDestroy run at that moment, children first. Calling it
// again, or on a dead object, is harmless (the earlier deadline stays). Destroying a Transform
// is refused with an error line: destroy its game object instead.
void Destroy(Object& object, float delaySeconds = 0.0f);
// Null is ignored.
void Destroy(Object* object, float delaySeconds = 0.0f);
// Runs the destruction now. Meant for editor-like code and tests; inside a frame prefer Destroy.
// The memory is kept until the end of the frame, so a caller still on the stack of the destroyed
// object does not touch freed memory, but every Ref to it reads empty at once.
void DestroyImmediate(Object& object);
// Keep a root object (and its children) across scene loads. A child logs a warning and is ignored.
void DontDestroyOnLoad(GameObject& object);
// The component's game object.
void DontDestroyOnLoad(Component& component);

}  // namespace engine
