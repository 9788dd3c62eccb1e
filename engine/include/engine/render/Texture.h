#pragma once
// Textures: pictures that materials and cameras refer to.
//
// A texture is named and sized; a Texture2D may carry its pixels (made by code), a RenderTexture
// is the picture a camera draws into (the window renders into it; raw images of the UI show it).
// Textures live in shared ownership: make them with Create (or get them by name) and hand raw
// pointers around; whoever keeps one (a material, a camera) shares the ownership, so a pointer it
// keeps never dangles.
//
// Named textures are the pictures content names ("Weapons/Sniper_100", "Sky/Night"): the first
// request for a name makes a Texture2D of that name, once per content root, without pixels (the
// window resolves the name to a picture). Names that start with "RenderTextures/" are render
// textures of kDefaultRenderTextureSize, shared by every camera and image that names them.
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class FilterMode : std::uint8_t { Point, Bilinear };
enum class TextureWrapMode : std::uint8_t { Repeat, Clamp };

class Texture : public std::enable_shared_from_this<Texture> {
public:
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    // Pixels; 0 for a named picture whose size only the window knows.
    int width() const { return width_; }
    int height() const { return height_; }
    FilterMode filterMode() const { return filterMode_; }
    void set_filterMode(FilterMode mode) { filterMode_ = mode; }
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void set_wrapMode(TextureWrapMode mode) { wrapMode_ = mode; }

    // Grows with every change of size or pixels, so a renderer knows when to upload again.
    std::uint64_t version() const { return version_; }

protected:
    Texture(std::string name, int width, int height) : name_(std::move(name)), width_(width), height_(height) {}
    void SetSize(int width, int height);
    void Touch() { ++version_; }

private:
    std::string name_;
    int width_;
    int height_;
    FilterMode filterMode_ = FilterMode::Bilinear;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
    std::uint64_t version_ = 1;
};

class Texture2D final : public Texture {
    struct PassKey {};

public:
    // A WIDTH x HEIGHT texture without pixels yet. Sizes below one pixel are refused with an error
    // line (nullptr).
    static std::shared_ptr<Texture2D> Create(int width, int height, std::string name = "");
    // A named picture of unknown size (see the header comment); for the asset loader.
    static std::shared_ptr<Texture2D> Named(std::string name);
    Texture2D(PassKey, std::string name, int width, int height) : Texture(std::move(name), width, height) {}

    bool hasPixels() const { return !pixels_.empty(); }
    // Row by row from the bottom left; empty until pixels are set.
    const std::vector<Color32>& pixels() const { return pixels_; }
    // The pixel at (X, Y), clamped to the edges; clear when the texture has no pixels.
    Color32 GetPixel(int x, int y) const;
    // Sets one pixel (the texture is first filled with white when it had none). Out of range is
    // ignored; a texture of unknown size refuses with an error line.
    void SetPixel(int x, int y, const Color& color);
    // Every pixel at once; a count other than width x height is refused with an error line.
    void SetPixels(std::vector<Color32> pixels);
    // A new size; the pixels are dropped. Sizes below one pixel are refused with an error line.
    void Reinitialize(int width, int height);

private:
    std::vector<Color32> pixels_;
};

class RenderTexture final : public Texture {
    struct PassKey {};

public:
    static constexpr int kDefaultRenderTextureSize = 512;

    // Sizes below one pixel are refused with an error line (nullptr).
    static std::shared_ptr<RenderTexture> Create(int width, int height, std::string name = "");
    RenderTexture(PassKey, std::string name, int width, int height) : Texture(std::move(name), width, height) {}

    // Sizes below one pixel are refused with an error line and change nothing.
    void Resize(int width, int height);
    // Bits of the depth buffer the window gives it (0, 16 or 24; others round to those).
    int depth() const { return depth_; }
    void set_depth(int bits);

    // The frame (Time::frameCount) the window last drew into it; 0 before the first time. Lets
    // code and tests see that a camera's picture is live without reading pixels.
    std::int64_t renderedFrame() const { return renderedFrame_; }
    void MarkRendered(std::int64_t frame) { renderedFrame_ = frame; }

private:
    int depth_ = 24;
    std::int64_t renderedFrame_ = 0;
};

class Textures {
public:
    // The named texture (see the header comment); nullptr for an empty name.
    static Texture* Get(std::string_view name);
    static RenderTexture* GetRenderTexture(std::string_view name);
    static constexpr std::string_view kRenderTexturePrefix = "RenderTextures/";
};

}  // namespace engine
