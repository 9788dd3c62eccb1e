/*
 * Creates textures, keeps their size and an optional row-major pixel array, and looks textures up
 * by name through the asset loaders. The Create functions return null for a size below one pixel,
 * and later size changes pass the same check. Each accepted change of size or pixels ends in
 * Touch; a refused one leaves the texture as it was.
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "render/AssetLoaders.h"

namespace engine {

namespace {

bool CheckSize(int width, int height, const char* who) {
    if (width >= 1 && height >= 1) return true;
    log::Error(std::string("[") + who + "]: refused a size below one pixel");
    return false;
}

}  // namespace

void Texture::SetSize(int width, int height) {
    width_ = width;
    height_ = height;
    Touch();
}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, std::string name) {
    if (!CheckSize(width, height, "Texture2D")) return nullptr;
    return std::make_shared<Texture2D>(PassKey{}, std::move(name), width, height);
}

// Starts at 0 x 0, a size Create would refuse, to mean that the size isn't known yet. SetPixel and
// SetPixels refuse to write until there is one.
std::shared_ptr<Texture2D> Texture2D::Named(std::string name) {
    return std::make_shared<Texture2D>(PassKey{}, std::move(name), 0, 0);
}

Color32 Texture2D::GetPixel(int x, int y) const {
    // Leaving early also keeps the clamps below from getting an upper bound of -1 when the size is
    // zero.
    if (pixels_.empty()) return Color32(0, 0, 0, 0);
    x = std::clamp(x, 0, width() - 1);
    y = std::clamp(y, 0, height() - 1);
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (width() < 1 || height() < 1) {
        log::Error("[Texture2D]: '" + name() + "' has no known size; SetPixel refused");
        return;
    }
    // Writes outside the image are dropped without a message, whereas GetPixel clamps to the
    // nearest edge.
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    // The array is made on the first write and filled with opaque white, so one write to a 2 x 2
    // texture leaves three white pixels. Before that, GetPixel reports transparent black.
    if (pixels_.empty())
        pixels_.assign(static_cast<std::size_t>(width()) * static_cast<std::size_t>(height()),
                       Color32(255, 255, 255, 255));
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x)] =
        Color32(color);
    Touch();
}

void Texture2D::SetPixels(std::vector<Color32> pixels) {
    if (pixels.size() != static_cast<std::size_t>(width()) * static_cast<std::size_t>(height()) || pixels.empty()) {
        log::Error("[Texture2D]: '" + name() + "': SetPixels needs width x height pixels");
        return;
    }
    pixels_ = std::move(pixels);
    Touch();
}

void Texture2D::Reinitialize(int width, int height) {
    if (!CheckSize(width, height, "Texture2D")) return;
    pixels_.clear();
    SetSize(width, height);
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, std::string name) {
    if (!CheckSize(width, height, "RenderTexture")) return nullptr;
    return std::make_shared<RenderTexture>(PassKey{}, std::move(name), width, height);
}

void RenderTexture::Resize(int width, int height) {
    if (!CheckSize(width, height, "RenderTexture")) return;
    SetSize(width, height);
}

// Rounds up to one of three depths: 1 becomes 16, while 17 and 32 both become 24.
void RenderTexture::set_depth(int bits) { depth_ = bits <= 0 ? 0 : (bits <= 16 ? 16 : 24); }

Texture* Textures::Get(std::string_view name) {
    if (name.empty()) return nullptr;
    // Requested here too, so a lookup doesn't depend on RegisterRenderTypes having run first.
    detail::InstallRenderAssetLoaders();
    return static_cast<Texture*>(Assets::LoadErased(name, typeid(Texture), true));
}

RenderTexture* Textures::GetRenderTexture(std::string_view name) {
    if (name.empty()) return nullptr;
    detail::InstallRenderAssetLoaders();
    return static_cast<RenderTexture*>(Assets::LoadErased(name, typeid(RenderTexture), true));
}

}  // namespace engine
