#pragma once
// Templates: object trees authored as JSON under content/, loaded once and instantiated many times.
//
// A template file content/<path>.json is one object:
//   {"name": "Soldier", "tag": "Enemy", "layer": "Default" | 0, "active": true,
//    "position": [x, y, z], "rotation": [x, y, z] (Euler degrees) | {"x","y","z","w"},
//    "scale": [x, y, z] | s,
//    "components": [{"type": "Enemies.Soldier", "enabled": true, "<field>": value, ...}, ...],
//    "children": [object, ...]}
// or an instance of another template with overrides:
//   {"prefab": "Enemies/Soldier", "name": "Soldier (left)", "position": [...], ...,
//    "overrides": {"Child/Path": {"Type.Name": {"<field>": value}, "active": false}},
//    "components": [...added components...], "children": [...added children...]}
// Override keys are paths from the instance's root ("" or "." is the root itself); an override
// entry holds component field values by registered type name and may also set the object's
// "name", "tag", "layer", "active", "position", "rotation" and "scale". An entry may also add to
// the object at its path, in the same form as an object's own members:
//   "overrides": {"Hips/Spine/Head": {"components": [{"type": "Rigidbody", "isKinematic": true},
//                                                    {"type": "SphereCollider", "radius": 0.12}],
//                                     "children": [{"name": "HeadZone", ...}]}}
// Added components and children come after the object's own, and after the entry's overrides
// (so an entry cannot override a component it adds itself). The instance's top-level
// "components" and "children" add to its root, as the entry "" would. Entries are applied in
// the order of their paths as text, so an entry for "Hips/HeadZone" may reach a child that
// the entry "Hips" adds.
// References in a file are paths from that file's root: {"ref": "Path/Waypoint3", "component":
// "Cover"}; in overrides too (the outer file's root). Missing properties keep their defaults
// (name "GameObject", tag "Untagged", layer 0, active, zero position, no rotation, unit scale).

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Template {
public:
    struct Impl;  // the checked object tree; private to the engine

    explicit Template(std::unique_ptr<Impl> impl);
    ~Template();
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    // The resource path it was loaded from ("Effects/Blood").
    const std::string& path() const;
    // The root object's authored name and placement.
    const std::string& name() const;
    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 scale() const;
    bool active() const;
    // Number of objects one instance creates (the root included).
    int objectCount() const;

    const Impl& impl() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

// A template named by resource path in content: {"template": "Effects/Blood"} (or null).
// Loading content checks that the template exists and loads.
class TemplateRef {
public:
    TemplateRef() = default;
    explicit TemplateRef(std::string resourcePath) : path(std::move(resourcePath)) {}

    std::string path;

    // The loaded template (cached by Resources), nullptr when the path is empty or does not load.
    const Template* get() const;
    bool empty() const { return path.empty(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const TemplateRef& other) const { return path == other.path; }
};

}  // namespace engine
