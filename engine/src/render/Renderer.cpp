/*
 * Keeps a renderer's materials in a list of shared slots and gives two ways in: the shared
 * accessors expose the slot's own material, while material() and materials() first swap in a
 * private copy. Raw pointers assigned to a slot pass through ShareMaterial, which recovers the
 * owning shared_ptr, or logs an error and yields null. InstanceOf does the copying and remembers
 * its copies by weak reference, so repeated access returns the same one.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Material.h"

namespace engine {

namespace detail {

std::shared_ptr<Material> ShareMaterial(Material* material, const char* who) {
    if (!material) return nullptr;
    std::shared_ptr<Material> shared = material->weak_from_this().lock();
    if (!shared)
        log::Error(std::string("[") + who + "]: refused material '" + material->name() +
                   "', which is not in shared ownership (make it with Material::Create or load it by name)");
    return shared;
}

}  // namespace detail

Renderer::~Renderer() = default;

Material* Renderer::sharedMaterial() const { return slots_.empty() ? nullptr : slots_.front().get(); }

void Renderer::set_sharedMaterial(Material* material) {
    if (slots_.empty()) slots_.emplace_back();
    slots_.front() = detail::ShareMaterial(material, "Renderer");
}

std::vector<Material*> Renderer::sharedMaterials() const {
    std::vector<Material*> out;
    out.reserve(slots_.size());
    for (const auto& m : slots_) out.push_back(m.get());
    return out;
}

void Renderer::set_sharedMaterials(const std::vector<Material*>& materials) {
    slots_.clear();
    // A null or refused entry still takes up a slot, so the materials after it keep their indices.
    for (Material* m : materials) slots_.push_back(detail::ShareMaterial(m, "Renderer"));
}

// An instance is recognised by identity, so assigning any other material to the slot (even an
// instance of another renderer) makes the next access copy again.
Material* Renderer::InstanceOf(std::size_t slot) {
    std::shared_ptr<Material>& current = slots_[slot];
    // The list doesn't own the copies, so entries whose material has died are dropped first;
    // otherwise it would grow with each replaced copy.
    std::erase_if(instances_, [](const std::weak_ptr<Material>& w) { return w.expired(); });
    if (current && std::any_of(instances_.begin(), instances_.end(),
                               [&](const std::weak_ptr<Material>& w) { return w.lock() == current; }))
        return current.get();
    current = current ? Material::Instantiate(*current) : Material::Create();
    instances_.push_back(current);
    return current.get();
}

Material* Renderer::material() {
    if (slots_.empty()) slots_.emplace_back();
    return InstanceOf(0);
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    out.reserve(slots_.size());
    for (std::size_t i = 0; i < slots_.size(); ++i) out.push_back(InstanceOf(i));
    return out;
}

}  // namespace engine
