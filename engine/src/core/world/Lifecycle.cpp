// The world's object lifecycle: attaching components, keeping OnEnable/OnDisable balanced with
// the hierarchy, and destruction.

#include <string>
#include <typeinfo>

#include "core/routine/RoutineScheduler.h"
#include "core/world/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// HOOK is a pointer to a Component member, so a virtual hook still dispatches to the derived
// class's override. Exceptions stop here, so the bookkeeping callers do after a hook, such as
// queueing Start or moving on to the next component, still runs.
void World::Guard(Component& c, void (Component::*hook)()) {
    detail::GuardCall(c, [&] { (c.*hook)(); });
}

// Must run before the object is pushed onto objects_: the index recorded is the slot the push will
// fill. The component overload below does its own push.
void World::Register(GameObject& go) { go.registryIndex_ = static_cast<int>(objects_.size()); }

void World::Register(Component& c) {
    c.registryIndex_ = static_cast<int>(components_.size());
    components_.push_back(&c);
    if (c.passive_) return;
    // Applies what LearnHookless found out about this exact dynamic type, so a new instance skips
    // the phases its type has no hook for without a first trial call.
    if (const auto known = hooklessTypes_.find(std::type_index(typeid(c))); known != hooklessTypes_.end())
        c.noTick_ |= known->second;
    // Only marks the list: a phase already running keeps iterating its own tickers_, and the next
    // ForEachTicking rebuilds it with this component included.
    tickersStale_ = true;
}

void World::Attach(GameObject& go, std::unique_ptr<Component> c) {
    if (!c) return;
    if (!go.IsAlive()) {
        // Still returned to the caller, but dead at once and freed with the object.
        log::Error("[GameObject]: " + c->TypeName() + " added to the destroyed object '" + go.name() + "'");
        // The back pointer is set even on a dead component, so a caller that still holds it can
        // reach its object.
        c->gameObject_ = &go;
        c->MarkDead();
        graveyard_.push_back(std::move(c));
        return;
    }
    // The first transform comes from object creation, before other components can be attached, so
    // it sits at index 0 of components_; ReplaceTransform relies on that slot. passive_ is set
    // before Register, which keeps transforms out of the ticking list and the Start queue.
    if (dynamic_cast<Transform*>(c.get())) {
        if (go.transform_) {
            ReplaceTransform(go, std::move(c));
            return;
        }
        go.transform_ = static_cast<Transform*>(c.get());
        c->passive_ = true;
    }
    Component& ref = *c;
    ref.gameObject_ = &go;
    go.components_.push_back(std::move(c));
    // The object link, the ownership and the registry slot are in place before SyncComponent,
    // because that call may run Awake and OnEnable straight away, and those may use all three.
    Register(ref);
    if (ref.passive_) static_cast<Transform&>(ref).Touch();
    SyncComponent(ref);
}

// A richer transform (a UI rect, for one) takes the plain one's place in the hierarchy.
void World::ReplaceTransform(GameObject& go, std::unique_ptr<Component> c) {
    Transform* old = go.transform_;
    auto* fresh = static_cast<Transform*>(c.get());
    // Only an exact plain Transform gives way. Once an object has a derived transform, a later one
    // is refused and the hierarchy stays as it is.
    if (typeid(*old) != typeid(Transform)) {
        log::Error("[GameObject]: '" + go.name() + "' already has a " + old->TypeName() + "; the " +
                   fresh->TypeName() + " is discarded");
        return;
    }
    fresh->gameObject_ = &go;
    fresh->passive_ = true;
    // Local values carry over and the parent stays the same, so the object keeps its placement.
    fresh->localPosition_ = old->localPosition_;
    fresh->localRotation_ = old->localRotation_;
    fresh->localScale_ = old->localScale_;
    fresh->children_ = std::move(old->children_);
    for (Transform* child : fresh->children_) child->parent_ = fresh;
    fresh->parent_ = old->parent_;
    // The new transform takes over the old one's slot among the siblings, so sibling order does
    // not change.
    if (Transform* p = old->parent_)
        for (Transform*& sibling : p->children_)
            if (sibling == old) sibling = fresh;
    // The old transform is cut out of the hierarchy before it dies, so nothing can walk through it
    // while it waits in the graveyard.
    old->parent_ = nullptr;
    old->children_.clear();
    go.transform_ = fresh;
    KillComponent(*old);
    // The old transform must leave slot 0 before the new one is moved in, or the assignment would
    // free it at once. FRESH stays valid, since moving the unique_ptr does not move the component.
    graveyard_.push_back(std::move(go.components_.front()));
    go.components_.front() = std::move(c);
    Register(*fresh);
    fresh->Touch();
    SyncComponent(*fresh);
}

// Brings one component's callbacks in line with its state. Flags change before each callback,
// so a callback that flips the state again re-enters here and sees a consistent picture.
void World::SyncComponent(Component& c) {
    GameObject& go = *c.gameObject_;
    if (!c.IsAlive() || c.destroying_) return;
    // Awake waits until the object is first active in the hierarchy and runs once, whether or not
    // the component itself is enabled.
    if (go.activeInHierarchy_ && !c.awoken_) {
        c.awoken_ = true;
        Guard(c, &Component::Awake);
        if (!c.IsAlive() || c.destroying_) return;
    }
    // Computed after Awake, which may have changed the state: if Awake cleared enabled_, WANT is
    // false and OnEnable is not called.
    const bool want = c.awoken_ && c.enabled_ && go.activeInHierarchy_;
    if (want && !c.enableDelivered_) {
        c.enableDelivered_ = true;
        Guard(c, &Component::OnEnable);
        // OnEnable may have destroyed the component, hence the IsAlive test. startQueued_ keeps
        // one that is switched off and on again before its Start from being queued twice.
        if (!c.started_ && !c.startQueued_ && !c.passive_ && c.IsAlive()) {
            c.startQueued_ = true;
            pendingStarts_.emplace_back(&c);
        }
    } else if (!want && c.enableDelivered_) {
        c.enableDelivered_ = false;
        Guard(c, &Component::OnDisable);
    }
}

// Appends parents before their children; RefreshHierarchy depends on this order.
void World::CollectSubtree(GameObject& go, std::vector<GameObject*>& out) {
    out.push_back(&go);
    for (Transform* child : go.transform_->children_) CollectSubtree(*child->gameObject_, out);
}

// Recomputes activeInHierarchy below GO and runs the callbacks of every object whose state
// changed, parents first. Objects that went inactive lose their routines.
void World::RefreshHierarchy(GameObject& go) {
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    // All flags are settled before any callback runs, so callbacks see the whole subtree in its
    // new state. Parents come first, so each child reads its parent's fresh value: with a parent
    // switched off, a child whose activeSelf_ is true still becomes inactive.
    std::vector<GameObject*> changed;
    for (GameObject* node : subtree) {
        const Transform* p = node->transform_->parent_;
        const bool parentActive = p ? p->gameObject_->activeInHierarchy_ : true;
        const bool now = parentActive && node->activeSelf_ && !node->dormant_;
        if (now != node->activeInHierarchy_) {
            node->activeInHierarchy_ = now;
            changed.push_back(node);
        }
    }
    for (GameObject* node : changed) {
        // A callback of an earlier node may have destroyed this one.
        if (!node->IsAlive() || node->destroying_) continue;
        for (std::size_t i = 0; i < node->components_.size(); ++i) {
            Component& c = *node->components_[i];
            SyncComponent(c);
            if (!node->activeInHierarchy_) StopRoutinesOf(c);
            if (!node->IsAlive()) break;
        }
    }
}

void World::SetSceneOfSubtree(GameObject& go, int sceneId) {
    go.sceneId_ = sceneId;
    for (Transform* child : go.transform_->children_) SetSceneOfSubtree(*child->gameObject_, sceneId);
}

void World::StopRoutinesOf(Component& c) { routines_->StopOwnedBy(c); }

void World::Destroy(Object& object, float delaySeconds) {
    if (!object.IsAlive()) return;
    if (dynamic_cast<Transform*>(&object)) {
        log::Error("[World]: a Transform cannot be destroyed on its own; destroy the game object '" + object.name() +
                   "'");
        return;
    }
    // Zero, negative and NaN delays all mean the next destruction phase. Due times are in scaled
    // game time: a 2 s delay requested at 10 s falls due at 12 s, and does not advance while
    // timeScale is 0. The life token lets RunDestruction drop an entry whose object died earlier,
    // so repeated requests do no harm.
    const double delay = delaySeconds > 0.0f ? delaySeconds : 0.0;
    pendingDestroys_.push_back({&object, object.lifeToken(), time_.timeExact + delay});
}

void World::DestroyImmediate(Object& object) {
    if (!object.IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        DestroyObjectNow(*go);
    } else if (dynamic_cast<Transform*>(&object)) {
        log::Error("[World]: a Transform cannot be destroyed on its own; destroy the game object '" + object.name() +
                   "'");
    } else if (auto* c = dynamic_cast<Component*>(&object)) {
        DestroyComponentNow(*c);
    }
}

// Children first; each object's components get OnDisable, then OnDestroy, while every Ref
// still reads alive; then the whole object dies at once.
void World::DestroyObjectNow(GameObject& go) {
    // The flag is raised before any callback, so an OnDestroy that destroys its own object again
    // returns here.
    if (go.destroying_ || !go.IsAlive()) return;
    go.destroying_ = true;
    DestroyChildrenNow(go);
    RunDestroyCallbacks(go);
    // Children that a callback added meanwhile go too.
    DestroyChildrenNow(go);
    // Systems are told after the callbacks but before anything is marked dead, so they can still
    // look up their data by component or object.
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        if (!systems_[i]) continue;
        for (std::size_t k = 0; k < go.components_.size(); ++k) systems_[i]->OnComponentDestroyed(*this, *go.components_[k]);
        systems_[i]->OnObjectDestroyed(*this, go);
    }
    for (auto& c : go.components_) KillComponent(*c);
    go.transform_->Detach();
    // Children still listed here are in the middle of their own destruction further up the call
    // stack; they must not keep a pointer to this dead parent.
    for (Transform* child : go.transform_->children_) child->parent_ = nullptr;
    go.transform_->children_.clear();
    go.MarkDead();
    // Moving the pointer out leaves an empty slot, so the registry indices of other objects stay
    // valid until CompactRegistries renumbers them.
    graveyard_.push_back(std::move(objects_[static_cast<std::size_t>(go.registryIndex_)]));
    ++objectHoles_;
}

// A child already being destroyed (its own OnDestroy destroyed this parent) is left to finish.
void World::DestroyChildrenNow(GameObject& go) {
    // The search restarts after each child, because destroying one changes children_ and its
    // callbacks may change it further. Destroyed children are flagged, so none is picked twice.
    for (;;) {
        Transform* next = nullptr;
        for (Transform* child : go.transform_->children_)
            if (!child->gameObject_->destroying_) {
                next = child;
                break;
            }
        if (!next) return;
        DestroyObjectNow(*next->gameObject_);
    }
}

// Two passes: OnDisable goes through the components before the first OnDestroy, so no component is
// torn down while a sibling is still waiting to be disabled. A component that never woke gets no
// OnDestroy.
void World::RunDestroyCallbacks(GameObject& go) {
    for (std::size_t i = 0; i < go.components_.size(); ++i) {
        Component& c = *go.components_[i];
        c.destroying_ = true;
        if (c.enableDelivered_) {
            c.enableDelivered_ = false;
            Guard(c, &Component::OnDisable);
        }
    }
    for (std::size_t i = 0; i < go.components_.size(); ++i) {
        Component& c = *go.components_[i];
        c.destroying_ = true;
        if (c.awoken_) Guard(c, &Component::OnDestroy);
    }
}

void World::DestroyComponentNow(Component& c) {
    if (c.destroying_ || !c.IsAlive()) return;
    c.destroying_ = true;
    if (c.enableDelivered_) {
        c.enableDelivered_ = false;
        Guard(c, &Component::OnDisable);
    }
    if (c.awoken_) Guard(c, &Component::OnDestroy);
    for (std::size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i]) systems_[i]->OnComponentDestroyed(*this, c);
    KillComponent(c);
    // Searched by address only now, since the callbacks may have added or removed components and
    // shifted positions. The graveyard takes ownership before the erase, which keeps C valid for
    // callers further up the stack.
    auto& list = c.gameObject_->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == &c) {
            graveyard_.push_back(std::move(*it));
            list.erase(it);
            break;
        }
}

// Last step of any destruction: no more routines, no registry slot, Refs read empty. The
// memory stays in the graveyard until the frame ends.
void World::KillComponent(Component& c) {
    c.destroying_ = true;
    StopRoutinesOf(c);
    // An index of -1 means no registry slot, so a second call does not count the hole twice.
    // Compaction waits for an eighth of the slots: of 100, 12 holes stay and 13 are squeezed out.
    if (c.registryIndex_ >= 0) {
        components_[static_cast<std::size_t>(c.registryIndex_)] = nullptr;
        c.registryIndex_ = -1;
        ++componentHoles_;
    }
    c.MarkDead();
}

}  // namespace engine
