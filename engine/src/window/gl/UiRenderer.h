#pragma once
// Private: draws the canvases of a world over the picture, back to front in the UI's own order
// (ui::GraphicsInDrawOrder): images with their sprites (simple, sliced and filled), raw images
// (pictures and render textures), labels glyph by glyph in the UI's own layout, and a labelled
// placeholder for a sprite that is missing. Quads are batched until the texture or the clip
// changes.

#include <set>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "window/gl/GlyphAtlas.h"
#include "window/gl/GpuCache.h"

namespace engine::detail {

class UiRenderer {
public:
    UiRenderer(GpuCache& cache, FontLibrary& fonts, GlyphAtlas& atlas) : cache_(cache), fonts_(fonts), atlas_(atlas) {}
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    bool Init(std::string& error);
    // Draws ITEMS into the bound framebuffer of WIDTH x HEIGHT pixels.
    void Draw(const std::vector<ui::DrawItem>& items, int width, int height);

private:
    struct Vertex {
        float x, y;
        float u, v;
        float r, g, b, a;
    };

    void DrawImage(const ui::Image& image, const Color& color);
    void DrawRawImage(const ui::RawImage& raw, const Color& color);
    void DrawLabel(const ui::Label& label);
    void DrawPlaceholder(const Matrix4x4& toScreen, const Rect& rect, const std::string& name, float alpha);
    // Centred single-line text in RECT (local space), for placeholders.
    void DrawPlainText(const Matrix4x4& toScreen, const Rect& rect, const std::string& text, float size,
                       const Color& color);
    void Polygon(const Matrix4x4& toScreen, const std::vector<Vector2>& points, const Rect& uvRect,
                 const Rect& uvSource, const Color& color);
    void Quad(const Matrix4x4& toScreen, const Rect& rect, const Rect& uv, const Color& color);
    void Use(GLuint texture);
    void Flush();

    GpuCache& cache_;
    FontLibrary& fonts_;
    GlyphAtlas& atlas_;
    Program program_;
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    GLuint texture_ = 0;
    std::vector<Vertex> vertices_;
    std::set<std::string> reported_;
};

}  // namespace engine::detail
