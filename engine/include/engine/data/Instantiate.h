#pragma once
// Instantiate: new objects from templates, and clones of live objects.
//
// The whole tree is built first (objects, components, every field, references resolved); only then
// does it join the world's callbacks: Awake and OnEnable run for the active part of the new tree,
// with every object and field already in place. A template instance is placed in World::Current()
// (or in PARENT's world), a clone in the original's world (or PARENT's).
// The new root is named like its source with " (Clone)" appended; children keep their names.
//
// Placement follows the usual engine rules: without position and rotation, a template's root keeps
// its authored local placement under PARENT (or as a root); a clone keeps the original's world
// placement when it has no parent and the original's local placement under PARENT. With position
// and rotation, those are the new root's world placement.
//
// Cloning copies every registered serialized field of every registered component through the
// registry (other members start at their defaults, as in a freshly made component). Ref fields,
// bindings and Ref arguments that point into the copied tree are remapped to the copies; references
// to anything outside stay as they are. Components of unregistered types cannot be copied: they are
// left out with a warning.
//
// Failures (a template that no longer loads, a destroyed parent) return nullptr after an error log.

#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/data/Template.h"

namespace engine {

class World;

GameObject* Instantiate(const Template& original, Transform* parent = nullptr);
GameObject* Instantiate(const Template& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
GameObject* Instantiate(const TemplateRef& original, Transform* parent = nullptr);
GameObject* Instantiate(const TemplateRef& original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
// Into a given world (as a root, or under PARENT, which must belong to WORLD).
GameObject* Instantiate(World& world, const Template& original, Transform* parent = nullptr);

GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

namespace detail {
// The component of CLONE that sits where ORIGINAL sits in its tree (same object path, same index).
Component* CounterpartIn(const Component& original, GameObject& clone);
}  // namespace detail

// Clones ORIGINAL's game object and returns the copy's counterpart of ORIGINAL.
template<class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T& original, Transform* parent = nullptr) {
    GameObject* copy = Instantiate(original.gameObject(), parent);
    return copy ? dynamic_cast<T*>(detail::CounterpartIn(original, *copy)) : nullptr;
}

template<class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr) {
    GameObject* copy = Instantiate(original.gameObject(), position, rotation, parent);
    return copy ? dynamic_cast<T*>(detail::CounterpartIn(original, *copy)) : nullptr;
}

}  // namespace engine
