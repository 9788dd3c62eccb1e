/*
 * Turns a list of UI draw items into textured, coloured triangles and sends them to OpenGL in
 * batches. Init has to succeed once before Draw, which sets the GL state, walks the items in order
 * and hands each to the routine for its kind. Those routines name a texture with Use and then
 * append screen-space vertices through Quad or Polygon. The pending vertices and the current
 * texture are shared state: a change of texture or clip flushes what is pending first, so items
 * keep their order on screen.
 */
#include "window/gl/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/Sprite.h"

namespace engine::detail {

namespace {

constexpr Color kPlaceholderColor{1.0f, 0.0f, 1.0f, 1.0f};
const Rect kFullUv{0.0f, 0.0f, 1.0f, 1.0f};

// Decodes UTF-8; malformed bytes read as U+FFFD.
std::u32string DecodeUtf8(const std::string& text) {
    std::u32string out;
    // The loop has no step of its own; each path through the body advances i, by one byte or by a
    // whole sequence.
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte tell how many bytes follow: 0xC3 >> 5 is 0x6, so one. A
        // stray continuation byte such as 0x80 matches no pattern and gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // A sequence cut off by the end of the text uses up only its lead byte, so the bytes after
        // it are examined again on their own.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or
        // three extra bytes. For C3 A9 this leaves 3, and the loop makes (3 << 6) | 0x29 = 0xE9.
        char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((n & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (n & 0x3F);
        }
        out.push_back(ok ? cp : U'\uFFFD');
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

Vector2 ToScreen(const Matrix4x4& m, float x, float y) {
    const Vector3 p = m.MultiplyPoint3x4(Vector3(x, y, 0.0f));
    return {p.x, p.y};
}

// Pixels per local unit along the element's vertical axis.
float PixelScale(const Matrix4x4& m) { return Vector3(m(0, 1), m(1, 1), m(2, 1)).magnitude(); }

}  // namespace

// Both names stay 0 until Init has built the program, so a renderer that was never set up deletes
// nothing. The GL context must still be current here.
UiRenderer::~UiRenderer() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
}

// The program is built first, so a failure returns before any GL object is created.
bool UiRenderer::Init(std::string& error) {
    if (!program_.Build("ui", shaders::kUiVertex, shaders::kUiFragment, error)) return false;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // One vertex is eight floats: position, texture coordinate, colour. The attribute pointers
    // record the buffer bound at the time of the call, so vbo_ must be bound before them, and the
    // vertex array keeps the setup for Flush. A change to Vertex has to be matched here.
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
    glBindVertexArray(0);
    return true;
}

void UiRenderer::Draw(const std::vector<ui::DrawItem>& items, int width, int height) {
    if (items.empty()) return;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the framebuffer's alpha adds up as coverage: 0.5 drawn
    // over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. With the colour factors it would stay at 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    program_.Set("uScreen", Vector2(static_cast<float>(width), static_cast<float>(height)));
    program_.Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    texture_ = 0;
    bool clipping = false;
    Rect clip;
    for (const ui::DrawItem& item : items) {
        if (!item.graphic) continue;
        // The rectangles are compared only for a clipped item, so a run of unclipped items stays
        // in one batch whatever their clip fields hold. The flush comes before the scissor
        // changes, because the pending vertices belong to the old clip.
        if (item.clipped != clipping || (item.clipped && clip != item.clip)) {
            Flush();
            clipping = item.clipped;
            clip = item.clip;
            if (clipping) {
                glEnable(GL_SCISSOR_TEST);
                // The clip is rounded outwards to whole pixels: an x range of 10.4 to 30.6 becomes
                // x = 10 and width 31 - 10 = 21. The size is held at 0 or more because glScissor
                // rejects negative values.
                const GLint x = static_cast<GLint>(std::floor(clip.x)), y = static_cast<GLint>(std::floor(clip.y));
                glScissor(x, y, std::max(0, static_cast<int>(std::ceil(clip.xMax())) - x),
                          std::max(0, static_cast<int>(std::ceil(clip.yMax())) - y));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
        }
        const ui::Graphic& g = *item.graphic;
        // The first matching type wins. A label is not given the item's colour, since DrawLabel
        // works out its own tint and group alpha; a graphic of no listed type becomes a plain quad
        // over its rectangle.
        if (const auto* label = dynamic_cast<const ui::Label*>(&g)) DrawLabel(*label);
        else if (const auto* raw = dynamic_cast<const ui::RawImage*>(&g)) DrawRawImage(*raw, item.color);
        else if (const auto* image = dynamic_cast<const ui::Image*>(&g)) DrawImage(*image, item.color);
        else if (const ui::RectTransform* rt = g.rectTransform()) {
            Use(cache_.white());
            Quad(rt->localToWorldMatrix(), rt->rect(), kFullUv, item.color);
        }
    }
    // No later change pushes out the last batch, so it is flushed here, while its scissor and
    // blending are still in force.
    Flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void UiRenderer::DrawImage(const ui::Image& image, const Color& color) {
    const ui::RectTransform* rt = image.rectTransform();
    if (!rt) return;
    const Matrix4x4 m = rt->localToWorldMatrix();
    // An empty sprite name is a valid plain image and leaves the pointer null; only a name that is
    // set but not found leads to the placeholder.
    const Sprite* sprite = image.sprite.empty() ? nullptr : Sprite::Find(image.sprite);
    if (!image.sprite.empty() && !sprite) {
        // insert reports true only for a new name, so the warning appears once per sprite although
        // the placeholder is drawn in each frame.
        if (reported_.insert(image.sprite).second)
            log::Warning("[Window]: no sprite '" + image.sprite + "' (content/sprites/" + image.sprite +
                         ".png); drawn as a placeholder");
        DrawPlaceholder(m, rt->rect(), image.sprite, color.a);
        return;
    }
    Use(sprite ? cache_.SpriteTexture(*sprite) : cache_.white());
    const Vector4 b = sprite ? sprite->border : Vector4{};
    if (image.type == ui::ImageType::Sliced && sprite && (b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0)) {
        // Nine pieces: the corners keep their size (shrunk together when the rectangle is smaller
        // than the borders), the edges stretch along one axis, the middle along both.
        const Rect r = rt->rect();
        // One factor serves both axes so the corners keep their proportions. With side borders of
        // 20 and 20 in a rectangle 30 wide, s is 30 / 40 = 0.75 and each corner is 15 wide.
        float s = 1.0f;
        if (b.x + b.z > 0.0f) s = std::min(s, r.width / (b.x + b.z));
        if (b.y + b.w > 0.0f) s = std::min(s, r.height / (b.y + b.w));
        s = std::max(s, 0.0f);
        const float w = static_cast<float>(sprite->width), h = static_cast<float>(sprite->height);
        // The border's x, y, z and w are the left, bottom, right and top widths. With s = 1, a
        // rectangle from 0 to 100 and side borders of 20 the cuts are 0, 20, 80, 100.
        const float xs[4] = {r.xMin(), r.xMin() + b.x * s, r.xMax() - b.z * s, r.xMax()};
        const float ys[4] = {r.yMin(), r.yMin() + b.y * s, r.yMax() - b.w * s, r.yMax()};
        // The texture cuts use the unscaled border, so a shrunk corner still shows its whole part
        // of the picture. A border of 16 in a sprite 64 wide cuts at 0.25 and 0.75.
        const float us[4] = {0.0f, b.x / w, 1.0f - b.z / w, 1.0f};
        const float vs[4] = {0.0f, b.y / h, 1.0f - b.w / h, 1.0f};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                Quad(m, Rect::MinMaxRect(xs[i], ys[j], xs[i + 1], ys[j + 1]),
                     Rect::MinMaxRect(us[i], vs[j], us[i + 1], vs[j + 1]), color);
        return;
    }
    // Texture coordinates follow each point's place in drawRect, so a partial fill shape cuts the
    // picture off instead of squeezing it. Sliced images without a border also end up here.
    Polygon(m, image.FillShape(), image.drawRect(), kFullUv, color);
}

void UiRenderer::DrawRawImage(const ui::RawImage& raw, const Color& color) {
    const ui::RectTransform* rt = raw.rectTransform();
    if (!rt) return;
    GLuint texture = cache_.white();
    if (!raw.texture.empty()) {
        // The name's prefix decides which store is asked. The cast gives both branches the same
        // pointer type; a null result shows the cache's placeholder texture.
        Texture* t = raw.texture.starts_with(Textures::kRenderTexturePrefix)
                         ? static_cast<Texture*>(Textures::GetRenderTexture(raw.texture))
                         : Textures::Get(raw.texture);
        texture = t ? cache_.TextureFor(*t) : cache_.placeholder();
    }
    Use(texture);
    Quad(rt->localToWorldMatrix(), rt->rect(), raw.uvRect, color);
}

void UiRenderer::DrawLabel(const ui::Label& label) {
    const ui::RectTransform* rt = label.rectTransform();
    if (!rt || !fonts_.ok()) return;
    const Matrix4x4 m = rt->localToWorldMatrix();
    const float scale = PixelScale(m);
    if (scale <= 1e-6f) return;
    const auto& runs = label.runs();
    const auto& glyphs = label.glyphs();
    // The layout's lines are LineHeight(largest size) * lineSpacing high; the baseline sits the
    // largest size's ascent below the line's top, so glyphs of every size on a line share it.
    const float lineRatio = ui::Label::measurer().LineHeight(1.0f) * (label.lineSpacing > 0.0f ? label.lineSpacing : 1.0f);
    const Color tint = label.tint();
    const float groupAlpha = ui::CanvasGroup::EffectiveAlpha(label.gameObject());
    for (const ui::GlyphBox& g : glyphs) {
        if (g.codepoint <= U' ' || g.run < 0 || static_cast<std::size_t>(g.run) >= runs.size()) continue;
        const ui::TextStyle& style = runs[static_cast<std::size_t>(g.run)].style;
        // Dividing the box height by the line ratio gives back the line's largest font size: 28.8
        // / 1.2 = 24. With an ascent ratio of 0.9 the baseline then lies 21.6 below the top of the
        // box.
        const float lineSize = lineRatio > 0.0f ? g.box.height / lineRatio : style.size;
        const float baseline = g.box.yMax() - fonts_.ascentRatio() * lineSize;
        // The glyph is rasterized at the size it has on screen: style size 16 at scale 1.5 asks
        // for 24 pixels.
        const int pixels = std::clamp(static_cast<int>(std::lround(style.size * scale)), 1, 512);
        const AtlasGlyph& a = atlas_.Get(label.font, StyleOf(style.bold, style.italic), pixels, g.codepoint);
        if (!a.visible) continue;
        // Glyph pixels are at the drawn size; local units are SCALE pixels each.
        const float k = style.size / static_cast<float>(pixels);
        const float left = g.box.x + static_cast<float>(a.offsetX) * k;
        const float top = baseline + static_cast<float>(a.ascent) * k;
        const Rect box = Rect::MinMaxRect(left, top - static_cast<float>(a.height) * k,
                                          left + static_cast<float>(a.width) * k, top);
        Color c = style.color * tint;
        c.a *= groupAlpha;
        if (c.a <= 0.0f) continue;
        Use(a.texture);
        // v1 goes to the lower edge and v0 to the upper one, because the glyph's top row is at v0
        // while local y grows upwards.
        Quad(m, box, Rect::MinMaxRect(a.u0, a.v1, a.u1, a.v0), c);
    }
}

void UiRenderer::DrawPlaceholder(const Matrix4x4& m, const Rect& rect, const std::string& name, float alpha) {
    Use(cache_.white());
    Quad(m, rect, kFullUv, kPlaceholderColor.WithAlpha(alpha));
    // The name takes 30% of the height within limits: 50 gives 15, while 200 would give 60 and is
    // held at 28.
    const float size = std::clamp(rect.height * 0.3f, 1.0f, 28.0f);
    DrawPlainText(m, rect, name, size, Color(1.0f, 1.0f, 1.0f, alpha));
}

void UiRenderer::DrawPlainText(const Matrix4x4& m, const Rect& rect, const std::string& text, float size,
                               const Color& color) {
    if (!fonts_.ok() || text.empty()) return;
    const std::u32string cps = DecodeUtf8(text);
    float width = 0.0f;
    for (char32_t cp : cps) width += fonts_.Advance(cp, FaceStyle::Regular, size);
    // Shrunk to fit the box's width.
    if (width > rect.width && width > 0.0f) {
        // Advances grow linearly with size, so one scaling is enough: text 200 wide in a box of
        // 100 goes from size 20 to 10.
        size *= rect.width / width;
        width = rect.width;
    }
    const float scale = PixelScale(m);
    const int pixels = std::clamp(static_cast<int>(std::lround(size * scale)), 1, 512);
    if (pixels < 4) return;
    const float k = size / static_cast<float>(pixels);
    float x = rect.center().x - width * 0.5f;
    const float baseline = rect.center().y - size * 0.35f;
    for (char32_t cp : cps) {
        const AtlasGlyph& a = atlas_.Get("", FaceStyle::Regular, pixels, cp);
        if (a.visible) {
            const float left = x + static_cast<float>(a.offsetX) * k;
            const float top = baseline + static_cast<float>(a.ascent) * k;
            Use(a.texture);
            Quad(m,
                 Rect::MinMaxRect(left, top - static_cast<float>(a.height) * k, left + static_cast<float>(a.width) * k,
                                  top),
                 Rect::MinMaxRect(a.u0, a.v1, a.u1, a.v0), color);
        }
        // The pen moves on for invisible glyphs too, which is what leaves room for spaces.
        x += fonts_.Advance(cp, FaceStyle::Regular, size);
    }
}

// Builds a triangle fan around the first point, so each part of the shape must be visible from
// that point, as in a convex outline. uvRect is the local area that uvSource is spread over; a
// zero side is refused because it is a divisor. Five points give three triangles.
void UiRenderer::Polygon(const Matrix4x4& m, const std::vector<Vector2>& points, const Rect& uvRect,
                         const Rect& uvSource, const Color& color) {
    if (points.size() < 3 || uvRect.width == 0.0f || uvRect.height == 0.0f) return;
    auto vertex = [&](Vector2 p) {
        const Vector2 s = ToScreen(m, p.x, p.y);
        const float u = uvSource.x + (p.x - uvRect.x) / uvRect.width * uvSource.width;
        const float v = uvSource.y + (p.y - uvRect.y) / uvRect.height * uvSource.height;
        vertices_.push_back({s.x, s.y, u, v, color.r, color.g, color.b, color.a});
    };
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        vertex(points[0]);
        vertex(points[i]);
        vertex(points[i + 1]);
    }
}

// Corners run from the lower left through the lower right, and the texture corners follow the same
// order. The two triangles share the diagonal 0-2 and repeat its vertices, as there is no index
// buffer. Use must be called first to choose the texture.
void UiRenderer::Quad(const Matrix4x4& m, const Rect& r, const Rect& uv, const Color& color) {
    const Vector2 p[4] = {ToScreen(m, r.xMin(), r.yMin()), ToScreen(m, r.xMax(), r.yMin()),
                          ToScreen(m, r.xMax(), r.yMax()), ToScreen(m, r.xMin(), r.yMax())};
    const float t[4][2] = {{uv.xMin(), uv.yMin()}, {uv.xMax(), uv.yMin()}, {uv.xMax(), uv.yMax()}, {uv.xMin(), uv.yMax()}};
    for (int k : {0, 1, 2, 0, 2, 3})
        vertices_.push_back({p[k].x, p[k].y, t[k][0], t[k][1], color.r, color.g, color.b, color.a});
}

// Pending vertices were made for the old texture, so they are drawn before texture_ changes.
void UiRenderer::Use(GLuint texture) {
    if (texture == texture_) return;
    Flush();
    texture_ = texture;
}

// Binds the texture afresh for each batch but relies on Draw for the program and blend state.
// clear keeps the vector's capacity, so later batches can reuse the memory.
void UiRenderer::Flush() {
    if (vertices_.empty()) return;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
    vertices_.clear();
}

}  // namespace engine::detail
