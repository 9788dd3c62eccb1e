#pragma once
// What the object pool pools: a template from content (engine::Template, or a TemplateRef naming
// one) or a live object used as a template (its instances are clones of it). Converts implicitly
// from each, so pool calls take any of them.
//
// Identity is what keys a pool: the loaded template (Resources keeps one per path for the life of
// the process, so two TemplateRefs of one path are the same template) or the live object's
// instance id (never reused, so a destroyed template object cannot be mistaken for a new one).

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/Template.h"

namespace Utilities {

class PoolTemplate {
public:
    // Identity of a template; {nullptr, 0} for none.
    struct Key {
        const engine::Template* asset = nullptr;
        int liveId = 0;
        friend auto operator<=>(const Key&, const Key&) = default;
    };

    PoolTemplate() = default;
    PoolTemplate(const engine::Template& asset) : asset_(&asset) {}
    PoolTemplate(const engine::Template* asset) : asset_(asset) {}
    // The loaded template of REF; none when its path is empty or does not load (logged by the loader).
    PoolTemplate(const engine::TemplateRef& ref) : asset_(ref.get()) {}
    PoolTemplate(const engine::GameObject& live) : live_(&live), liveId_(live.GetInstanceID()) {}
    PoolTemplate(const engine::Ref<engine::GameObject>& live)
        : live_(live), liveId_(live ? live->GetInstanceID() : 0) {}

    Key key() const { return Key{asset_, liveId_}; }
    bool isNone() const { return !asset_ && liveId_ == 0; }
    // Can make an instance: a loaded template, or a live template object that still exists.
    bool canInstantiate() const { return asset_ || static_cast<bool>(live_); }

    // A new instance at a world position and rotation under PARENT (or as a root); nullptr and an
    // error log when the template cannot be instantiated.
    engine::GameObject* Instantiate(const engine::Vector3& position, const engine::Quaternion& rotation,
                                    engine::Transform* parent) const;
    // A new instance under PARENT with the template's own placement (authored local placement of
    // a content template; the live object's local placement under a parent).
    engine::GameObject* Instantiate(engine::Transform* parent) const;

    // The template's own world placement: the root's authored placement for a content template,
    // the live object's world pose for a live one (zero and identity when it is gone).
    engine::Vector3 position() const;
    engine::Quaternion rotation() const;
    // A live template object that is active in the hierarchy; content templates never are.
    bool activeInHierarchy() const;

    // For log lines: the template's resource path or the live object's name.
    std::string Describe() const;

private:
    const engine::Template* asset_ = nullptr;
    engine::Ref<const engine::GameObject> live_;
    int liveId_ = 0;
};

}  // namespace Utilities
