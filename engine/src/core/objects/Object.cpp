/*
 * Gives each object an instance number and a shared life token, which is marked dead when the
 * object goes, and passes destruction requests on to the world that owns the object. Destroying a
 * null pointer or an object without a world does nothing.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace detail {

std::string Demangle(const std::type_info& type) {
    int status = 0;
    char* text = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // Falls back to the raw name when demangling fails. The text is allocated with malloc, hence
    // free, which also accepts the null of a failure.
    std::string out = (status == 0 && text) ? text : type.name();
    std::free(text);
    return out;
}

}  // namespace detail

MissingReferenceError::MissingReferenceError(const std::string& typeName)
    : std::runtime_error("the " + typeName + " behind this reference was destroyed or never set") {}

namespace {
int NextInstanceId() {
    static std::atomic<int> next{1};
    // Relaxed order is enough, as only the uniqueness of the number matters.
    return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

Object::Object() : token_(std::make_shared<detail::LifeToken>()), instanceId_(NextInstanceId()) {}

// An object freed by any other path than the world's destruction still reads dead.
Object::~Object() { token_->alive = false; }

void Destroy(Object& object, float delaySeconds) {
    if (World* w = object.ownerWorld()) w->Destroy(object, delaySeconds);
}

void Destroy(Object* object, float delaySeconds) {
    if (object) Destroy(*object, delaySeconds);
}

void DestroyImmediate(Object& object) {
    if (World* w = object.ownerWorld()) w->DestroyImmediate(object);
}

void DontDestroyOnLoad(GameObject& object) { object.world().DontDestroyOnLoad(object); }

void DontDestroyOnLoad(Component& component) {
    if (component.ownerWorld()) DontDestroyOnLoad(component.gameObject());
}

}  // namespace engine
