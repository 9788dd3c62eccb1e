#pragma once
// Helpers on scene objects: component-tagged log lines, random children, layer masks, a screen
// projection that also works for points behind the camera, and component lookups on children.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Extensions {

class EngineExtensions {
public:
    EngineExtensions() = delete;

    // "[<component>]: <message>" in the engine log at information, warning or error level. The
    // component reads as its object's name and its type: "AdControls (Controls.AdControls)".
    static void Log(const engine::Component& component, std::string_view message);
    static void LogWarning(const engine::Component& component, std::string_view message);
    static void LogError(const engine::Component& component, std::string_view message);
    static std::string TextOf(const engine::Component& component);

    // A direct child chosen uniformly (engine::Random); nullptr without children.
    static engine::Transform* RandomChild(const engine::Transform& transform);

    // MASK has the bit of LAYER (taken modulo 32) set, read as a signed 32-bit number above zero,
    // so layer 31 (the sign bit) never counts as included.
    static bool Includes(int mask, int layer);

    // CAMERA's screen point of WORLDPOS. A point on or behind the camera plane is first moved
    // forward along the camera's view by 1.01 times its distance behind the plane, just in front
    // of it, so it lands on the side of the screen it lies on instead of mirrored. A point exactly
    // on the plane stays there and projects to non-finite x and y.
    static engine::Vector3 WorldToScreenPointProjected(const engine::Camera& camera, const engine::Vector3& worldPos);

    // When 0 <= INDEX < the child count of PARENT's transform: CHILD = the T on that child's own
    // object (nullptr when it has none), and whether there is one. Otherwise CHILD = nullptr, false.
    template <class T>
    static bool TryGetComponentInChildrenAt(const engine::Component& parent, int index, T*& child) {
        const engine::Transform& t = parent.transform();
        if (index < 0 || index >= t.childCount()) {
            child = nullptr;
            return false;
        }
        return t.children()[static_cast<std::size_t>(index)]->TryGetComponent<T>(child);
    }

    // CHILD = the T on a random direct child of PARENT's transform (RandomChild), and whether
    // there is one; CHILD = nullptr and false without children.
    template <class T>
    static bool TryGetComponentInRandomChild(const engine::Component& parent, T*& child) {
        child = nullptr;
        engine::Transform* picked = RandomChild(parent.transform());
        if (!picked) return false;
        return picked->TryGetComponent<T>(child);
    }
};

}  // namespace Extensions
