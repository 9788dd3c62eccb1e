#pragma once
// Private: rasterized glyphs packed into textures, cached per font, style and pixel size, so a
// label's text costs one texture upload the first time each of its glyphs is seen at that size.

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "window/gl/Gl.h"
#include "window/text/Fonts.h"

namespace engine::detail {

struct AtlasGlyph {
    GLuint texture = 0;
    // Texture coordinates of the glyph's top-left and bottom-right corners.
    float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;
    // Pixel size and placement (see GlyphBitmap).
    int width = 0;
    int height = 0;
    int offsetX = 0;
    int ascent = 0;
    bool visible = false;
};

class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;
    // Past this many pages the atlas starts over at the next Trim (text of very many sizes).
    static constexpr int kMaxPages = 8;

    explicit GlyphAtlas(FontLibrary& fonts) : fonts_(fonts) {}
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The glyph, rasterized and packed on first use. A glyph the font cannot draw comes back
    // not visible.
    const AtlasGlyph& Get(const std::string& family, FaceStyle style, int pixelSize, char32_t codepoint);
    // Between frames (never while glyphs handed out are still to be drawn): starts over when the
    // atlas has grown past kMaxPages.
    void Trim();

private:
    struct Page {
        GLuint texture = 0;
        int x = 0;
        int y = 0;
        int rowHeight = 0;
    };
    bool Place(int width, int height, Page*& page, int& x, int& y);
    void Clear();

    FontLibrary& fonts_;
    std::vector<Page> pages_;
    std::map<std::tuple<std::string, int, int, char32_t>, AtlasGlyph> glyphs_;
};

}  // namespace engine::detail
