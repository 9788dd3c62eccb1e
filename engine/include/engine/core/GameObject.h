#pragma once
// A named node of the world: owns its components, Transform always first.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class GameObject final : public Object {
public:
    // The scene id of objects that survive scene loads.
    static constexpr int kPersistentScene = -1;

    ~GameObject() override;

    // A new active object in World::Current(), at the root of the active scene.
    static GameObject& Create(std::string name = "GameObject");

    const std::string& name() const override { return name_; }
    void set_name(std::string name) override { name_ = std::move(name); }
    World* ownerWorld() const override { return world_; }

    Transform& transform() const { return *transform_; }
    World& world() const { return *world_; }

    // Default "Untagged".
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // 0..31, default 0; other values are refused with an error line.
    int layer() const { return layer_; }
    void set_layer(int layer);

    bool activeSelf() const { return activeSelf_; }
    // Active itself and every ancestor active (and not still being built by a loader).
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Deactivating runs OnDisable on the enabled components of this object and of its children
    // that were active, and stops the routines they own; activating runs Awake (first time) and
    // OnEnable, queueing Start for components that never started.
    void SetActive(bool value);

    // True from the start of its destruction (OnDisable/OnDestroy running) until it is gone.
    bool destroying() const { return destroying_; }

    // Adds a default-constructed T. On an object active in the hierarchy, Awake and OnEnable run
    // before this returns; otherwise they wait for activation.
    template <class T>
    T& AddComponent() {
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        AddComponent(std::unique_ptr<Component>(std::move(owned)));
        return ref;
    }
    // Adding a Transform subtype replaces the plain Transform (keeping the local pose, parent,
    // children and sibling place); Refs to the old Transform then read empty. A second
    // non-plain Transform is refused with an error line and destroyed.
    Component& AddComponent(std::unique_ptr<Component> component);

    // First component that is a T, in component order; nullptr when none.
    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(FindComponent(&detail::MatchAs<T>));
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        return Cast<T>(CollectComponents(&detail::MatchAs<T>));
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    // This object first, then its children depth-first in sibling order. Without
    // includeInactive, objects inactive in the hierarchy are skipped (this one included).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return static_cast<T*>(FindInChildren(&detail::MatchAs<T>, includeInactive));
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return Cast<T>(CollectInChildren(&detail::MatchAs<T>, includeInactive));
    }
    // This object first, then each ancestor up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        return static_cast<T*>(FindInParent(&detail::MatchAs<T>, includeInactive));
    }
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        return Cast<T>(CollectInParent(&detail::MatchAs<T>, includeInactive));
    }

    // In the order added; the Transform first.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The scene the object belongs to (its root's); kPersistentScene when it survives loads.
    int sceneId() const { return sceneId_; }
    bool persistent() const { return sceneId_ == kPersistentScene; }

    // Non-template lookups behind the templates above.
    void* FindComponent(detail::ComponentMatcher match) const;
    std::vector<void*> CollectComponents(detail::ComponentMatcher match) const;
    void* FindInChildren(detail::ComponentMatcher match, bool includeInactive) const;
    std::vector<void*> CollectInChildren(detail::ComponentMatcher match, bool includeInactive) const;
    void* FindInParent(detail::ComponentMatcher match, bool includeInactive) const;
    std::vector<void*> CollectInParent(detail::ComponentMatcher match, bool includeInactive) const;

private:
    friend class World;
    friend class Transform;
    struct PassKey {};

public:
    // Made by the world only (World::CreateGameObject).
    GameObject(World& world, std::string name, PassKey);

private:
    template <class T>
    static std::vector<T*> Cast(const std::vector<void*>& found) {
        std::vector<T*> out;
        out.reserve(found.size());
        for (void* p : found) out.push_back(static_cast<T*>(p));
        return out;
    }

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = 0;
    int sceneId_ = 0;
    // Index in the world's object list (creation order).
    int registryIndex_ = -1;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    // Built by a loader: inactive in the hierarchy until World::ActivateTree.
    bool dormant_ = false;
    bool destroying_ = false;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const {
    return gameObject_->GetComponentsInParent<T>(includeInactive);
}
template <class T>
bool Component::TryGetComponent(T*& out) const {
    return gameObject_->TryGetComponent<T>(out);
}

}  // namespace engine
