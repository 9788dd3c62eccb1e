/*
 * Holds an object's components and answers searches for them, on the object itself, down through
 * its children or up through its parents. Searches take a matcher that returns a non-null pointer
 * for a hit; the Find methods stop at the first one and the Collect methods gather them in the
 * same order. Children and parents are reached through the transform, while attaching components
 * and refreshing the hierarchy after an activity change are left to the world.
 */
#include "engine/core/GameObject.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name, PassKey) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name) { return World::Current().CreateGameObject(std::move(name)); }

void GameObject::set_layer(int layer) {
    if (layer < 0 || layer > 31) {
        log::Error("[GameObject]: layer " + std::to_string(layer) + " of '" + name_ + "' is outside 0..31");
        return;
    }
    layer_ = layer;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    // This is the object's own switch; activeInHierarchy_, which the searches read, is a separate
    // flag.
    activeSelf_ = value;
    if (IsAlive()) world_->RefreshHierarchy(*this);
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    // Take the reference first: the pointer is empty once it has been moved. The argument must not
    // be null.
    Component& ref = *component;
    world_->Attach(*this, std::move(component));
    return ref;
}

void* GameObject::FindComponent(detail::ComponentMatcher match) const {
    for (const auto& c : components_)
        if (void* hit = match(c.get())) return hit;
    return nullptr;
}

std::vector<void*> GameObject::CollectComponents(detail::ComponentMatcher match) const {
    std::vector<void*> out;
    for (const auto& c : components_)
        if (void* hit = match(c.get())) out.push_back(hit);
    return out;
}

// An object inactive in the hierarchy has only inactive descendants, so its subtree is skipped.
void* GameObject::FindInChildren(detail::ComponentMatcher match, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (void* hit = FindComponent(match)) return hit;
    for (Transform* child : transform_->children())
        if (void* hit = child->gameObject().FindInChildren(match, includeInactive)) return hit;
    return nullptr;
}

std::vector<void*> GameObject::CollectInChildren(detail::ComponentMatcher match, bool includeInactive) const {
    std::vector<void*> out;
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
        const GameObject* go = stack.back();
        stack.pop_back();
        if (!includeInactive && !go->activeInHierarchy_) continue;
        for (const auto& c : go->components_)
            if (void* hit = match(c.get())) out.push_back(hit);
        const auto& kids = go->transform_->children();
        // Pushed in reverse so the first child is popped first. With children A and B, the order
        // is this object, A, everything under A, then B, as in FindInChildren.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(&(*it)->gameObject());
    }
    return out;
}

void* GameObject::FindInParent(detail::ComponentMatcher match, bool includeInactive) const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        const GameObject& go = t->gameObject();
        // Skip but keep climbing: a parent can be active while its child is switched off.
        if (!includeInactive && !go.activeInHierarchy_) continue;
        if (void* hit = go.FindComponent(match)) return hit;
    }
    return nullptr;
}

std::vector<void*> GameObject::CollectInParent(detail::ComponentMatcher match, bool includeInactive) const {
    std::vector<void*> out;
    for (const Transform* t = transform_; t; t = t->parent()) {
        const GameObject& go = t->gameObject();
        if (!includeInactive && !go.activeInHierarchy_) continue;
        for (const auto& c : go.components_)
            if (void* hit = match(c.get())) out.push_back(hit);
    }
    return out;
}

}  // namespace engine
