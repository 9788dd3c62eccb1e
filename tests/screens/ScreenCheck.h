#pragma once
// What every picture of the game must pass, read from the world and from the picture itself:
//  - it is not blank: a composed picture has many colours;
//  - it shows no placeholder: no magenta box of a missing sprite or checks of a missing texture
//    (the window draws both in pure magenta, which a lit surface keeps as a purple hue), and
//    every shown image names a sprite that exists, every raw image a picture that exists;
//  - every shown text fits its rectangle and the screen and runs under no button of its screen,
//    by the text layout's own glyph boxes (the window's font metrics), not by reading pixels;
//  - no shown button is cut by the edge of the screen.
// With HF_SCREENSHOT_DIR=<folder> set, every picture is also written there as <name>.png.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/ui/View.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Content.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/window/Screenshot.h"
#include "engine/window/Sprite.h"

namespace hf::test::screens {

// Writes SHOT as <HF_SCREENSHOT_DIR>/<NAME>.png when the variable is set.
inline void Keep(const engine::Screenshot& shot, const std::string& name) {
    const char* dir = std::getenv("HF_SCREENSHOT_DIR");
    if (!dir || !*dir) return;
    std::filesystem::create_directories(dir);
    shot.SavePng(std::string(dir) + "/" + name + ".png");
}

// Distinct colours at 5 bits a channel.
inline std::size_t ColourCount(const engine::Screenshot& shot) {
    std::set<unsigned> colours;
    for (const auto& c : shot.pixels) colours.insert((c.r / 8u) << 10 | (c.g / 8u) << 5 | (c.b / 8u));
    return colours.size();
}

// Pixels of the placeholders' magenta, lit or not: red and blue alike and strong, green nearly
// absent.
inline std::size_t MagentaCount(const engine::Screenshot& shot) {
    std::size_t n = 0;
    for (const auto& c : shot.pixels) {
        const int r = c.r, g = c.g, b = c.b;
        if (r > 90 && b > 90 && g * 5 < r && g * 5 < b && std::abs(r - b) * 5 < std::max(r, b)) ++n;
    }
    return n;
}

// Whether the picture a raw image names exists: a render target, or a picture file below the
// content's sprites or textures.
inline bool PictureExists(const std::string& texture) {
    if (texture.rfind(engine::Textures::kRenderTexturePrefix, 0) == 0) return true;
    if (engine::Sprite::Find(texture)) return true;
    const std::filesystem::path root(engine::Content::Root());
    for (const char* folder : {"sprites", "textures"})
        for (const char* ext : {".png", ".jpg"})
            if (std::filesystem::exists(root / folder / (texture + ext))) return true;
    return false;
}

// Where a UI element lies on the screen, in pixels from the bottom left.
inline engine::Rect RectOnScreen(const engine::Component& c) {
    const auto* rect = c.gameObject().GetComponent<engine::ui::RectTransform>();
    return rect ? rect->screenRect() : engine::Rect{};
}

inline bool Shown(const engine::ui::Graphic& g) {
    return g.enabled() && g.gameObject().activeInHierarchy() && g.drawColor().a > 0.01f;
}

inline std::string PathOf(const engine::GameObject& go) {
    std::string path = go.name();
    for (const engine::Transform* t = go.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

// A text whose laid-out glyphs leave its rectangle (by more than a unit of slack), or "".
inline std::string Overflow(const engine::ui::Label& label) {
    if (label.plainText().empty()) return {};
    const auto* rect = label.gameObject().GetComponent<engine::ui::RectTransform>();
    if (!rect) return {};
    const engine::Rect box = rect->rect();
    for (const engine::ui::GlyphBox& glyph : label.glyphs()) {
        if (glyph.codepoint == U' ') continue;
        const engine::Rect& g = glyph.box;
        if (g.x < box.x - 1.0f || g.x + g.width > box.x + box.width + 1.0f || g.y < box.y - 1.0f ||
            g.y + g.height > box.y + box.height + 1.0f)
            return "the text \"" + label.plainText() + "\" of " + PathOf(label.gameObject()) + " overflows its " +
                   std::to_string(static_cast<int>(box.width)) + " x " + std::to_string(static_cast<int>(box.height)) +
                   " box";
    }
    return {};
}

// A text whose glyphs run past the edge of a WIDTH x HEIGHT screen, or "". The glyph boxes are
// mapped from the label's rectangle onto its place on the screen; what a mask above the label
// clips away is not drawn and does not count (the pins of a scrolled map).
inline std::string OffScreen(const engine::ui::Label& label, int width, int height) {
    if (label.plainText().empty()) return {};
    const auto* rect = label.gameObject().GetComponent<engine::ui::RectTransform>();
    if (!rect) return {};
    std::vector<engine::Rect> masks;
    for (const engine::Transform* t = label.transform().parent(); t; t = t->parent()) {
        const auto* mask = t->gameObject().GetComponent<engine::ui::RectMask>();
        if (mask && mask->enabled())
            if (const auto* maskRect = t->gameObject().GetComponent<engine::ui::RectTransform>())
                masks.push_back(maskRect->screenRect());
    }
    // Cuts the glyph's box down to what the masks show; true when they show none of it.
    auto clipped = [&](float& left, float& bottom, float& right, float& top) {
        for (const engine::Rect& m : masks) {
            left = std::max(left, m.x), bottom = std::max(bottom, m.y);
            right = std::min(right, m.x + m.width), top = std::min(top, m.y + m.height);
            if (right <= left || top <= bottom) return true;
        }
        return false;
    };
    const engine::Rect box = rect->rect();
    const engine::Rect screen = rect->screenRect();
    if (box.width <= 0.0f || box.height <= 0.0f) return {};
    const float sx = screen.width / box.width, sy = screen.height / box.height;
    for (const engine::ui::GlyphBox& glyph : label.glyphs()) {
        if (glyph.codepoint == U' ') continue;
        float left = screen.x + (glyph.box.x - box.x) * sx;
        float bottom = screen.y + (glyph.box.y - box.y) * sy;
        float right = left + glyph.box.width * sx, top = bottom + glyph.box.height * sy;
        if (clipped(left, bottom, right, top)) continue;
        if (left < -1.0f || bottom < -1.0f || right > static_cast<float>(width) + 1.0f ||
            top > static_cast<float>(height) + 1.0f)
            return "the text \"" + label.plainText() + "\" of " + PathOf(label.gameObject()) +
                   " runs past the edge of the screen";
    }
    return {};
}

// The screen boxes of a label's drawn glyphs (spaces left out).
inline std::vector<engine::Rect> GlyphsOnScreen(const engine::ui::Label& label) {
    std::vector<engine::Rect> boxes;
    const auto* rect = label.gameObject().GetComponent<engine::ui::RectTransform>();
    if (!rect || label.plainText().empty()) return boxes;
    const engine::Rect box = rect->rect();
    const engine::Rect screen = rect->screenRect();
    if (box.width <= 0.0f || box.height <= 0.0f) return boxes;
    const float sx = screen.width / box.width, sy = screen.height / box.height;
    for (const engine::ui::GlyphBox& glyph : label.glyphs()) {
        if (glyph.codepoint == U' ') continue;
        boxes.push_back(engine::Rect{screen.x + (glyph.box.x - box.x) * sx, screen.y + (glyph.box.y - box.y) * sy,
                                     glyph.box.width * sx, glyph.box.height * sy});
    }
    return boxes;
}

inline bool IsBelow(const engine::GameObject& go, const engine::GameObject& ancestor) {
    for (const engine::Transform* t = &go.transform(); t; t = t->parent())
        if (&t->gameObject() == &ancestor) return true;
    return false;
}

// The screen GO belongs to: its nearest view above (itself included), else its outermost canvas.
inline const engine::GameObject* ScreenOf(const engine::GameObject& go) {
    const engine::GameObject* canvas = nullptr;
    for (const engine::Transform* t = &go.transform(); t; t = t->parent()) {
        if (t->gameObject().GetComponent<Kalmora::Core::View>()) return &t->gameObject();
        if (t->gameObject().GetComponent<engine::ui::Canvas>()) canvas = &t->gameObject();
    }
    return canvas;
}

// The scroll view GO is scrolled in, or nullptr.
inline const engine::GameObject* ScrolledIn(const engine::GameObject& go) {
    for (const engine::Transform* t = go.transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<engine::ui::ScrollRect>()) return &t->gameObject();
    return nullptr;
}

inline bool Contains(const engine::Rect& outer, const engine::Rect& inner) {
    return inner.x >= outer.x - 1.0f && inner.y >= outer.y - 1.0f && inner.x + inner.width <= outer.x + outer.width + 1.0f &&
           inner.y + inner.height <= outer.y + outer.height + 1.0f;
}

// Whether BUTTON sits on a layer of its screen that hides the whole text on purpose: an opaque
// panel above the button (a hint over a popup, say) that covers every glyph and that the text is
// not part of.
inline bool InALayerOver(const engine::GameObject& button, const engine::ui::Label& label,
                         const std::vector<engine::Rect>& glyphs) {
    const engine::GameObject* screen = ScreenOf(button);
    for (const engine::Transform* t = button.transform().parent(); t && &t->gameObject() != screen; t = t->parent()) {
        const auto* image = t->gameObject().GetComponent<engine::ui::Image>();
        if (!image || !Shown(*image) || image->drawColor().a < 0.5f || IsBelow(label.gameObject(), t->gameObject()))
            continue;
        const engine::Rect layer = RectOnScreen(*image);
        if (std::all_of(glyphs.begin(), glyphs.end(), [&](const engine::Rect& g) { return Contains(layer, g); }))
            return true;
    }
    return false;
}

// A text drawn under a button of its own screen that it does not belong to (the button covers or
// crowds it), or "". A screen drawn over another one covers it on purpose, and so does a layer of
// the screen over the text (InALayerOver); a scrolled text passes under the fixed buttons around
// its scroll view. None of those counts. Glyph cells are a
// little larger than the ink, so a touch of a few pixels does not count.
inline std::string UnderAButton(engine::World& world, const engine::ui::Label& label) {
    const std::vector<engine::Rect> glyphs = GlyphsOnScreen(label);
    if (glyphs.empty()) return {};
    for (auto* button : world.FindObjectsOfType<engine::ui::Selectable>()) {
        const engine::GameObject& go = button->gameObject();
        if (!button->enabled() || IsBelow(label.gameObject(), go) || IsBelow(go, label.gameObject())) continue;
        if (ScreenOf(go) != ScreenOf(label.gameObject())) continue;
        if (const engine::GameObject* scroll = ScrolledIn(label.gameObject()); scroll && !IsBelow(go, *scroll)) continue;
        const auto* graphic = go.GetComponent<engine::ui::Graphic>();
        if (!graphic || !Shown(*graphic)) continue;
        if (InALayerOver(go, label, glyphs)) continue;
        const engine::Rect b = RectOnScreen(*button);
        constexpr float kSlack = 3.0f;
        for (const engine::Rect& g : glyphs)
            if (g.x + g.width - kSlack > b.x && g.x + kSlack < b.x + b.width && g.y + g.height - kSlack > b.y &&
                g.y + kSlack < b.y + b.height)
                return "the text \"" + label.plainText() + "\" of " + PathOf(label.gameObject()) +
                       " runs under the button " + PathOf(go);
    }
    return {};
}

// A button that the screen's edge cuts (a player could not reach all of it), or "". Buttons in a
// scroll view come and go with the scrolling and do not count; of a button below a mask only the
// part the mask shows counts.
inline std::string CutByTheEdge(const engine::ui::Selectable& button, int width, int height) {
    const engine::GameObject& go = button.gameObject();
    const auto* graphic = go.GetComponent<engine::ui::Graphic>();
    if (!button.enabled() || !graphic || !Shown(*graphic) || ScrolledIn(go)) return {};
    engine::Rect r = RectOnScreen(button);
    for (const engine::Transform* t = go.transform().parent(); t; t = t->parent()) {
        const auto* mask = t->gameObject().GetComponent<engine::ui::RectMask>();
        if (!mask || !mask->enabled()) continue;
        const engine::Rect m = RectOnScreen(*mask);
        const float left = std::max(r.x, m.x), bottom = std::max(r.y, m.y);
        const float right = std::min(r.x + r.width, m.x + m.width), top = std::min(r.y + r.height, m.y + m.height);
        if (right <= left || top <= bottom) return {};
        r = engine::Rect{left, bottom, right - left, top - bottom};
    }
    constexpr float kSlack = 2.0f;
    if (r.x >= -kSlack && r.y >= -kSlack && r.x + r.width <= static_cast<float>(width) + kSlack &&
        r.y + r.height <= static_cast<float>(height) + kSlack)
        return {};
    return "the button " + PathOf(go) + " is cut by the edge of the screen";
}

// Every check above on SHOT and on what the world shows, each failure naming the picture.
inline void CheckPicture(engine::World& world, const engine::Screenshot& shot, const std::string& name,
                         std::size_t minimumColours = 12) {
    Keep(shot, name);
    ASSERT_FALSE(shot.empty()) << name << ": nothing was drawn";
    EXPECT_GE(ColourCount(shot), minimumColours) << name << ": the picture is blank";
    EXPECT_LE(MagentaCount(shot), shot.pixels.size() / 2000) << name << ": a placeholder is drawn";
    for (auto* image : world.FindObjectsOfType<engine::ui::Image>()) {
        if (!Shown(*image) || image->sprite.empty()) continue;
        EXPECT_NE(engine::Sprite::Find(image->sprite), nullptr)
            << name << ": " << PathOf(image->gameObject()) << " shows the missing sprite " << image->sprite;
    }
    for (auto* raw : world.FindObjectsOfType<engine::ui::RawImage>()) {
        if (!Shown(*raw) || raw->texture.empty()) continue;
        EXPECT_TRUE(PictureExists(raw->texture))
            << name << ": " << PathOf(raw->gameObject()) << " shows the missing picture " << raw->texture;
    }
    for (auto* button : world.FindObjectsOfType<engine::ui::Selectable>()) {
        const std::string cut = CutByTheEdge(*button, shot.width, shot.height);
        EXPECT_TRUE(cut.empty()) << name << ": " << cut;
    }
    for (auto* label : world.FindObjectsOfType<engine::ui::Label>()) {
        if (!Shown(*label)) continue;
        const std::string overflow = Overflow(*label);
        EXPECT_TRUE(overflow.empty()) << name << ": " << overflow;
        const std::string outside = OffScreen(*label, shot.width, shot.height);
        EXPECT_TRUE(outside.empty()) << name << ": " << outside;
        const std::string covered = UnderAButton(world, *label);
        EXPECT_TRUE(covered.empty()) << name << ": " << covered;
    }
}

}  // namespace hf::test::screens
