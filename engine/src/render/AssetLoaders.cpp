/*
 * Turns asset names into materials, primitive meshes and textures for the named-asset cache. The
 * loaders are registered by type, return type-erased shared ownership, and on failure set the
 * error text and return null. The texture name prefix decides between a picture and a render
 * texture, and the loader for the base type sends its request back through the cache under the
 * exact type.
 */
#include "render/AssetLoaders.h"

#include <memory>
#include <string>

#include "engine/core/Text.h"
#include "engine/data/Assets.h"
#include "engine/data/Content.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine::detail {

namespace {

bool IsRenderTextureName(std::string_view path) { return path.starts_with(Textures::kRenderTexturePrefix); }

std::shared_ptr<void> LoadMaterial(std::string_view path, std::string& error) {
    // The name "rock" becomes "materials/rock.json"; the material itself keeps the bare name,
    // while messages use the content path.
    const std::string file = "materials/" + std::string(path) + ".json";
    std::string text, readError;
    if (!Content::ReadText(file, text, &readError)) {
        error = Content::PathOf(file) + ": " + readError;
        return nullptr;
    }
    return Materials::FromJson(text, std::string(path), Content::PathOf(file), &error);
}

std::shared_ptr<void> LoadMesh(std::string_view path, std::string& error) {
    const auto type = PrimitiveMeshes::Parse(path);
    if (!type) {
        error = "no primitive mesh is named '" + std::string(path) +
                "' (Sphere, Capsule, Cylinder, Cube, Plane, Quad)";
        return nullptr;
    }
    // Primitives are read-only for everyone; the cache hands out the pointer, the filter keeps
    // the const shared owner.
    return std::const_pointer_cast<Mesh>(PrimitiveMeshes::Shared(*type));
}

std::shared_ptr<void> LoadTexture2D(std::string_view path, std::string& error) {
    // The prefix test here and its opposite in LoadRenderTexture keep a name to one kind, so
    // LoadTexture can pick the kind from the name alone.
    if (IsRenderTextureName(path)) {
        error = text::Concat({"'", path, "' names a render texture, not a picture"});
        return nullptr;
    }
    return Texture2D::Named(std::string(path));
}

std::shared_ptr<void> LoadRenderTexture(std::string_view path, std::string& error) {
    if (!IsRenderTextureName(path)) {
        error = "render texture names start with \"" + std::string(Textures::kRenderTexturePrefix) + "\"";
        return nullptr;
    }
    return RenderTexture::Create(RenderTexture::kDefaultRenderTextureSize, RenderTexture::kDefaultRenderTextureSize,
                                 std::string(path));
}

// A texture of either kind by name: the same object a field of the exact kind gets.
std::shared_ptr<void> LoadTexture(std::string_view path, std::string& error) {
    const std::type_index kind = IsRenderTextureName(path) ? std::type_index(typeid(RenderTexture))
                                                           : std::type_index(typeid(Texture2D));
    void* found = Assets::LoadErased(path, kind, false, &error);
    if (!found) return nullptr;
    // LoadErased returns a void pointer to the exact type, so it must be cast back to that type
    // before the step up to Texture; a direct cast could give a wrong address.
    Texture* texture = kind == std::type_index(typeid(RenderTexture))
                           ? static_cast<Texture*>(static_cast<RenderTexture*>(found))
                           : static_cast<Texture*>(static_cast<Texture2D*>(found));
    // Joins the ownership the object already has instead of starting a second one, which would
    // delete it twice.
    return texture->shared_from_this();
}

}  // namespace

void InstallRenderAssetLoaders() {
    // The initializer of a function-local static runs once, even when several threads make the
    // first call together.
    static const bool installed = [] {
        Assets::RegisterLoaderErased(typeid(Material), LoadMaterial);
        Assets::RegisterLoaderErased(typeid(Mesh), LoadMesh);
        Assets::RegisterLoaderErased(typeid(Texture2D), LoadTexture2D);
        Assets::RegisterLoaderErased(typeid(RenderTexture), LoadRenderTexture);
        Assets::RegisterLoaderErased(typeid(Texture), LoadTexture);
        Content::AddDataFolder("materials");
        return true;
    }();
    (void)installed;
}

}  // namespace engine::detail
