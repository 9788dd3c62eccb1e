#pragma once
// The base of everything that draws with materials (mesh renderers, line renderers): material
// slots, shadow switches and the world-space box.
//
// Shared and instance materials:
//  - sharedMaterial / sharedMaterials are the materials as assigned (often named content
//    materials shared by many renderers); changing them changes every renderer that uses them.
//  - material / materials give this renderer its own copy of each slot on first access (an
//    instance, named "<name> (Instance)") and return it; later calls return the same instance,
//    so per-object colour changes stay on this object. A slot that is empty gets a new default
//    material. Assigning a shared material to a slot ends that slot's instance.
// A clone of the object (Instantiate) shares the original's slot materials, instances included,
// and makes its own instance only on its first `material()`.
//
// Materials must live in shared ownership (Material.h): a raw pointer to another one is refused
// with an error line and leaves the slot empty. The renderer draws when it is enabled and its
// object is active in the hierarchy.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"

namespace engine {

class Material;

enum class ShadowCastingMode : std::uint8_t { Off, On, TwoSided, ShadowsOnly };

class Renderer : public Component {
public:
    ~Renderer() override;

    Material* sharedMaterial() const;
    void set_sharedMaterial(Material* material);
    std::vector<Material*> sharedMaterials() const;
    void set_sharedMaterials(const std::vector<Material*>& materials);
    int materialCount() const { return static_cast<int>(slots_.size()); }

    // This renderer's own instance of the first slot; never nullptr.
    Material* material();
    // Assigns MATERIAL to the first slot as it is (no instance is made).
    void set_material(Material* material) { set_sharedMaterial(material); }
    // Own instances of every slot (see the header comment).
    std::vector<Material*> materials();

    ShadowCastingMode shadowCastingMode() const { return shadowCastingMode_; }
    void set_shadowCastingMode(ShadowCastingMode mode) { shadowCastingMode_ = mode; }
    bool receiveShadows() const { return receiveShadows_; }
    void set_receiveShadows(bool value) { receiveShadows_ = value; }

    // World-space box around what it draws, from the current transforms.
    virtual Bounds bounds() const = 0;

private:
    Material* InstanceOf(std::size_t slot);

    std::vector<std::shared_ptr<Material>> slots_;
    // The instances this renderer made; weak, so a freed instance's address reused by another
    // material is never taken for one of them.
    std::vector<std::weak_ptr<Material>> instances_;
    ShadowCastingMode shadowCastingMode_ = ShadowCastingMode::On;
    bool receiveShadows_ = true;
};

namespace detail {
// The shared owner of MATERIAL; empty with an error line naming WHO when it has none.
std::shared_ptr<Material> ShareMaterial(Material* material, const char* who);
}  // namespace detail

}  // namespace engine
