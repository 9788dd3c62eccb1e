/*
 * Stores a material as a shader name, a render queue and separate tables of floats, colours,
 * vectors and texture slots. Property names pass through Canonical on both the writing and the
 * reading side, so two spellings reach one value. Reading a missing property gives a default and
 * adds nothing. A change ends in Touch(), and a new setter has to do the same.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// The two spellings of the main colour and texture name one slot each.
std::string_view Canonical(std::string_view property) {
    // Names without a second spelling come back as a view of the caller's own text, so the result
    // must not outlive the argument.
    if (property == "_BaseColor") return Material::kColor;
    if (property == "_BaseMap") return Material::kMainTex;
    return property;
}

template <class Map, class V>
void Put(Map& map, std::string_view key, const V& value) {
    // Looks up by view first, so a std::string key is built only for a new property.
    auto it = map.find(key);
    if (it == map.end()) map.emplace(std::string(key), value);
    else it->second = value;
}

template <class Map>
auto Lookup(const Map& map, std::string_view key) -> const typename Map::mapped_type* {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace

Material::Material(PassKey, std::string shaderName, std::string name)
    : name_(std::move(name)), shader_(std::move(shaderName)) {
    // The main colour and texture exist from the start, so HasProperty finds them and an unset
    // main colour reads as white rather than clear.
    colors_.emplace(std::string(kColor), Color::white);
    textures_.emplace(std::string(kMainTex), TextureSlot{});
}

std::shared_ptr<Material> Material::Create(std::string_view shaderName, std::string name) {
    return std::make_shared<Material>(PassKey{}, std::string(shaderName), std::move(name));
}

// The copy has its own tables, so later changes to it do not reach the source; the textures
// themselves are shared.
std::shared_ptr<Material> Material::Instantiate(const Material& source) {
    auto copy = Create(source.shader_, source.name_ + " (Instance)");
    copy->CopyPropertiesFromMaterial(source);
    return copy;
}

void Material::set_shader(std::string shaderName) {
    shader_ = std::move(shaderName);
    Touch();
}

void Material::set_renderQueue(int queue) {
    renderQueue_ = queue;
    Touch();
}

void Material::SetFloat(std::string_view property, float value) {
    Put(floats_, Canonical(property), value);
    Touch();
}

// A missing float reads as 0, the same as a stored 0; HasProperty tells the two apart.
float Material::GetFloat(std::string_view property) const {
    const float* v = Lookup(floats_, Canonical(property));
    return v ? *v : 0.0f;
}

// Integers live in the float table, and the cast drops the fraction toward zero: 2.9 reads as 2.
int Material::GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }

void Material::SetColor(std::string_view property, const Color& value) {
    Put(colors_, Canonical(property), value);
    Touch();
}

Color Material::GetColor(std::string_view property) const {
    const Color* v = Lookup(colors_, Canonical(property));
    return v ? *v : Color::clear;
}

void Material::SetVector(std::string_view property, const Vector4& value) {
    Put(vectors_, Canonical(property), value);
    Touch();
}

Vector4 Material::GetVector(std::string_view property) const {
    const Vector4* v = Lookup(vectors_, Canonical(property));
    return v ? *v : Vector4::zero;
}

// Creates the slot when missing, so an offset or scale may be set before the texture. Readers use
// FindSlot, which leaves the table as it is.
Material::TextureSlot& Material::Slot(std::string_view property) {
    const std::string_view key = Canonical(property);
    auto it = textures_.find(key);
    if (it == textures_.end()) it = textures_.emplace(std::string(key), TextureSlot{}).first;
    return it->second;
}

const Material::TextureSlot* Material::FindSlot(std::string_view property) const {
    return Lookup(textures_, Canonical(property));
}

void Material::SetTexture(std::string_view property, Texture* texture) {
    std::shared_ptr<Texture> shared;
    if (texture) {
        // The slot needs shared ownership, but the caller passes a plain pointer. Locking the weak
        // pointer gives null for an object no shared_ptr owns; the slot then keeps its previous
        // texture.
        shared = texture->weak_from_this().lock();
        if (!shared) {
            log::Error("[Material]: '" + name_ + "': refused a texture that is not in shared ownership for " +
                       std::string(property));
            return;
        }
    }
    // A null texture empties the slot but leaves its offset and scale in place.
    Slot(property).texture = std::move(shared);
    Touch();
}

void Material::SetTexture(std::string_view property, std::string_view textureName) {
    SetTexture(property, Textures::Get(textureName));
}

Texture* Material::GetTexture(std::string_view property) const {
    const TextureSlot* slot = FindSlot(property);
    // The pointer is borrowed: the slot's share may be the last one, so it should not be kept past
    // a change of the slot.
    return slot ? slot->texture.get() : nullptr;
}

void Material::SetTextureOffset(std::string_view property, const Vector2& offset) {
    Slot(property).offset = offset;
    Touch();
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    const TextureSlot* slot = FindSlot(property);
    return slot ? slot->offset : Vector2::zero;
}

void Material::SetTextureScale(std::string_view property, const Vector2& scale) {
    Slot(property).scale = scale;
    Touch();
}

Vector2 Material::GetTextureScale(std::string_view property) const {
    const TextureSlot* slot = FindSlot(property);
    // Without a slot the scale is one, not zero, so the texture coordinates stay unscaled.
    return slot ? slot->scale : Vector2::one;
}

bool Material::HasProperty(std::string_view property) const {
    const std::string_view key = Canonical(property);
    return floats_.contains(key) || colors_.contains(key) || vectors_.contains(key) || textures_.contains(key);
}

// Replaces the tables instead of merging them, so properties missing from the other material
// disappear here. The name stays, and copying from itself does nothing.
void Material::CopyPropertiesFromMaterial(const Material& other) {
    if (&other == this) return;
    shader_ = other.shader_;
    renderQueue_ = other.renderQueue_;
    floats_ = other.floats_;
    colors_ = other.colors_;
    vectors_ = other.vectors_;
    textures_ = other.textures_;
    Touch();
}

}  // namespace engine
