#include "engine/window/Sprite.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "engine/data/Assets.h"
#include "engine/data/Content.h"
#include "engine/ui/Graphic.h"
#include "window/Pictures.h"

namespace engine {

namespace {

// Pixels of the generated round shapes: enough for a smooth edge on a large button; the rounded
// rectangle is smaller, as only its corners are drawn unstretched.
constexpr int kShapeSize = 128;
constexpr int kRoundedRectSize = 64;

// A white shape of SIZE x SIZE whose alpha is COVERAGE(x, y) at each pixel centre (pixels from
// the bottom left, centres at +0.5).
std::unique_ptr<Sprite> WhiteShape(std::string name, int size, const std::function<float(float, float)>& coverage) {
    auto sprite = std::make_unique<Sprite>();
    sprite->name = std::move(name);
    sprite->width = size;
    sprite->height = size;
    sprite->pixels.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float a = std::clamp(coverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), 0.0f, 1.0f);
            sprite->pixels.push_back(Color32(Color(1.0f, 1.0f, 1.0f, a)));
        }
    return sprite;
}

// Signed distance from (X, Y) to the edge of a rounded square of side SIZE and corner RADIUS
// (negative inside).
float RoundedSquareDistance(float x, float y, float size, float radius) {
    const float half = size * 0.5f;
    const float qx = std::fabs(x - half) - (half - radius);
    const float qy = std::fabs(y - half) - (half - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

std::shared_ptr<void> LoadSprite(std::string_view path, std::string& error) {
    if (std::unique_ptr<Sprite> shape = Sprite::Generate(path)) return std::shared_ptr<Sprite>(std::move(shape));
    const std::string file = Content::PathOf("sprites/" + std::string(path) + ".png");
    std::unique_ptr<Sprite> sprite = Sprite::FromFile(file, std::string(path), error);
    if (!sprite) return nullptr;
    return std::shared_ptr<Sprite>(std::move(sprite));
}

}  // namespace

const Sprite* Sprite::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    RegisterSpriteAssets();
    // Missing names are remembered per content root: layout and drawing ask every frame, and a
    // failed load would otherwise go to the disk each time.
    static std::set<std::string, std::less<>> missing;
    const std::string key = Content::Root() + "|" + std::string(name);
    if (missing.contains(key)) return nullptr;
    const auto* sprite = static_cast<const Sprite*>(Assets::LoadErased(name, typeid(Sprite), false));
    if (!sprite) missing.insert(key);
    return sprite;
}

std::unique_ptr<Sprite> Sprite::Generate(std::string_view name) {
    const float s = static_cast<float>(kShapeSize);
    if (name == "Shapes/Square") return WhiteShape(std::string(name), 4, [](float, float) { return 1.0f; });
    if (name == "Shapes/Circle")
        return WhiteShape(std::string(name), kShapeSize, [s](float x, float y) {
            return 0.5f - (std::hypot(x - s * 0.5f, y - s * 0.5f) - s * 0.5f + 1.0f);
        });
    if (name == "Shapes/Ring")
        return WhiteShape(std::string(name), kShapeSize, [s](float x, float y) {
            const float r = std::hypot(x - s * 0.5f, y - s * 0.5f);
            const float outer = 0.5f - (r - s * 0.5f + 1.0f);
            const float inner = 0.5f + (r - s * 0.4f);
            return std::min(outer, inner);
        });
    if (name == "Shapes/RoundedRect") {
        const float r = static_cast<float>(kRoundedRectSize);
        const float radius = r * 0.25f;
        auto sprite = WhiteShape(std::string(name), kRoundedRectSize, [r, radius](float x, float y) {
            return 0.5f - RoundedSquareDistance(x, y, r, radius);
        });
        sprite->border = Vector4(radius, radius, radius, radius);
        return sprite;
    }
    return nullptr;
}

std::unique_ptr<Sprite> Sprite::FromFile(const std::string& path, std::string name, std::string& error) {
    auto sprite = std::make_unique<Sprite>();
    if (!detail::LoadPicture(path, sprite->width, sprite->height, sprite->pixels, error)) return nullptr;
    sprite->name = std::move(name);
    return sprite;
}

void RegisterSpriteAssets() {
    static const bool installed = [] {
        Assets::RegisterLoaderErased(typeid(Sprite), LoadSprite);
        Content::AddDataFolder("sprites");
        Content::AddDataFolder("textures");
        ui::Image::SetSpriteSizeResolver([](const std::string& name, Vector2& size) {
            const Sprite* sprite = Sprite::Find(name);
            if (!sprite) return false;
            size = Vector2(static_cast<float>(sprite->width), static_cast<float>(sprite->height));
            return true;
        });
        return true;
    }();
    (void)installed;
}

}  // namespace engine
