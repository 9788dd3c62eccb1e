/*
 * Base behaviour of the parts attached to a game object: it forwards name, tag, transform and
 * world to the owning object, reports enabled changes to the world and starts or stops routines
 * through the world's scheduler. A component may exist without an owner; the name, tag and routine
 * methods then give empty results or do nothing, while transform() and world() need an owner and
 * ownerWorld() is the checked way to ask.
 */
#include "engine/core/Component.h"

#include <atomic>
#include <string>

#include "core/routine/RoutineScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Set once at start-up by the type registry; read on log lines only.
std::atomic<Component::TypeNameResolver>& Resolver() {
    static std::atomic<Component::TypeNameResolver> resolver{nullptr};
    return resolver;
}

const std::string& EmptyName() {
    // name() and tag() return references, so the empty result has to outlive the call.
    static const std::string empty;
    return empty;
}
}  // namespace

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

World& Component::world() const { return gameObject_->world(); }

const std::string& Component::name() const { return gameObject_ ? gameObject_->name() : EmptyName(); }

void Component::set_name(std::string name) {
    if (gameObject_) gameObject_->set_name(std::move(name));
}

World* Component::ownerWorld() const { return gameObject_ ? &gameObject_->world() : nullptr; }

void Component::set_enabled(bool value) {
    if (passive_ || enabled_ == value) return;
    // The flag changes even without an owner; only a live, attached component is reported to the
    // world.
    enabled_ = value;
    if (gameObject_ && IsAlive() && !destroying_) world().SyncComponent(*this);
}

bool Component::isActiveAndEnabled() const {
    return gameObject_ && enabled_ && gameObject_->activeInHierarchy();
}

const std::string& Component::tag() const { return gameObject_ ? gameObject_->tag() : EmptyName(); }

void Component::set_tag(std::string tag) {
    if (gameObject_) gameObject_->set_tag(std::move(tag));
}

bool Component::CompareTag(std::string_view tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

RoutineHandle Component::StartCoroutine(Routine r) {
    if (!r.valid()) return {};
    // enabled_ plays no part here: a disabled component on an active object may still start
    // routines.
    if (!gameObject_ || !IsAlive() || destroying_ || gameObject_->destroying() || !gameObject_->activeInHierarchy()) {
        log::Warning(text::Concat({"[", TypeName(), "]: routine not started: the object '", name(),
                                   "' is inactive or being destroyed"}));
        return {};
    }
    return world().routines_->Start(std::move(r), this);
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    auto task = handle.task().lock();
    // A handle whose task is gone or belongs to another component is ignored.
    if (task && task->owner == this && gameObject_) world().routines_->Stop(*task);
}

void Component::StopAllCoroutines() {
    if (gameObject_) world().routines_->StopOwnedBy(*this);
}

std::string Component::TypeName() const {
    if (TypeNameResolver r = Resolver().load(std::memory_order_relaxed)) {
        std::string name = r(typeid(*this));
        if (!name.empty()) return name;
    }
    return detail::Demangle(typeid(*this));
}

void Component::SetTypeNameResolver(TypeNameResolver resolver) { Resolver().store(resolver); }

}  // namespace engine
