/*
 * Turns a font glyph into a rectangle of a shared texture page. Get looks the glyph up by family,
 * style, size and code point; on a miss it rasterizes the bitmap, has Place find room, uploads the
 * coverage and remembers the texture coordinates. Glyphs are not evicted singly: pages fill up
 * until Trim finds too many, and Clear then drops them together with the glyph map.
 */
#include "window/gl/GlyphAtlas.h"

#include <algorithm>

namespace engine::detail {

namespace {

// One pixel of space around each glyph, so bilinear sampling never reads a neighbour.
constexpr int kPadding = 1;

GLuint MakePage() {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    std::vector<std::uint8_t> zeros(static_cast<std::size_t>(GlyphAtlas::kPageSize) * GlyphAtlas::kPageSize, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::kPageSize, GlyphAtlas::kPageSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                 zeros.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Coverage is the alpha of white text: the UI shader then tints it like any picture.
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    return id;
}

}  // namespace

GlyphAtlas::~GlyphAtlas() { Clear(); }

void GlyphAtlas::Trim() {
    if (static_cast<int>(pages_.size()) > kMaxPages) Clear();
}

// Pages and glyph entries must go together, since a visible entry names its page's texture.
// References returned by Get dangle afterwards.
void GlyphAtlas::Clear() {
    for (Page& p : pages_) glDeleteTextures(1, &p.texture);
    pages_.clear();
    glyphs_.clear();
}

// Fills pages in rows, trying the oldest page first; a row is as tall as its tallest glyph. PAGE
// must come in null, as that is how a full atlas is noticed. A glyph 10 pixels wide on a fresh
// page takes 12 columns: it lands at x 1, and the next one at x 13.
bool GlyphAtlas::Place(int width, int height, Page*& page, int& x, int& y) {
    const int w = width + 2 * kPadding;
    const int h = height + 2 * kPadding;
    if (w > kPageSize || h > kPageSize) return false;
    for (Page& p : pages_) {
        if (p.x + w > kPageSize) {
            p.x = 0;
            p.y += p.rowHeight;
            p.rowHeight = 0;
        }
        if (p.y + h <= kPageSize) {
            page = &p;
            break;
        }
    }
    if (!page) {
        pages_.push_back(Page{MakePage()});
        page = &pages_.back();
    }
    x = page->x + kPadding;
    y = page->y + kPadding;
    page->x += w;
    page->rowHeight = std::max(page->rowHeight, h);
    return true;
}

const AtlasGlyph& GlyphAtlas::Get(const std::string& family, FaceStyle style, int pixelSize, char32_t codepoint) {
    const auto key = std::make_tuple(family, static_cast<int>(style), pixelSize, codepoint);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    AtlasGlyph glyph;
    GlyphBitmap bitmap;
    Page* page = nullptr;
    int x = 0, y = 0;
    if (fonts_.Rasterize(family, style, pixelSize, codepoint, bitmap) && bitmap.width > 0 && bitmap.height > 0 &&
        Place(bitmap.width, bitmap.height, page, x, y)) {
        glBindTexture(GL_TEXTURE_2D, page->texture);
        // Coverage rows are packed byte by byte; with the default alignment of 4, a row 5 pixels
        // wide would be read as 8 bytes.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RED, GL_UNSIGNED_BYTE,
                        bitmap.coverage.data());
        const float size = static_cast<float>(kPageSize);
        glyph.texture = page->texture;
        // The bitmap's first row (its top) went to row y.
        glyph.u0 = static_cast<float>(x) / size;
        glyph.v0 = static_cast<float>(y) / size;
        glyph.u1 = static_cast<float>(x + bitmap.width) / size;
        glyph.v1 = static_cast<float>(y + bitmap.height) / size;
        glyph.width = bitmap.width;
        glyph.height = bitmap.height;
        glyph.offsetX = bitmap.offsetX;
        glyph.ascent = bitmap.ascent;
        glyph.visible = true;
    }
    // Blank or failed glyphs are stored too, so they are not rasterized again before the next
    // Clear. Map nodes stay put, so the reference survives later insertions.
    return glyphs_.emplace(key, glyph).first->second;
}

}  // namespace engine::detail
