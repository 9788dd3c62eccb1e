#pragma once
// Things a canvas draws: the Graphic base (colour, pointer target), images, raw images, and the
// rectangular mask that clips its subtree.
//
// A Graphic draws its RectTransform's rectangle; it needs one on its object and a root canvas
// above it to be drawn or hit by the pointer. The colour drawn is color * tint with the alpha
// multiplied by the canvas groups above (CanvasGroup::EffectiveAlpha); tint belongs to the
// selectable that drives the graphic (colour transitions) and is not serialized.
//
// The window's renderer walks ui::GraphicsInDrawOrder and draws each item by its kind; nothing
// here depends on a renderer, so the same objects run headless.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class World;

namespace ui {

class RectTransform;
class Canvas;

class Graphic : public Component {
public:
    Color color = Color::white;
    // False: the pointer passes through this graphic.
    bool raycastTarget = true;

    // Set by colour transitions (Selectable); white when nothing drives it.
    Color tint() const { return tint_; }
    void set_tint(const Color& c) { tint_ = c; }
    // color * tint, alpha times the canvas groups' alpha.
    Color drawColor() const;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    // Whether SCREENPOINT (pixels) hits this graphic, given that it lies inside its rectangle
    // as drawn. The default takes the whole rectangle.
    virtual bool HitTest(Vector2 screenPoint) const;

private:
    Color tint_ = Color::white;
};

enum class ImageType : int { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod : int { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

class Image : public Graphic {
public:
    // A named sprite asset; empty draws a plain rectangle of the colour.
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // Where the fill starts, by method. Horizontal: left 0, right 1. Vertical: bottom 0, top 1.
    // Radial90: the corner bottom-left 0, top-left 1, top-right 2, bottom-right 3. Radial180 and
    // Radial360: the edge bottom 0, left 1, top 2, right 3. Other values read as 0.
    int fillOrigin = 0;
    // Radial fills sweep clockwise (seen on screen) from the origin.
    bool fillClockwise = true;
    // Keep the sprite's width-to-height ratio inside the rectangle (centred, by the pivot).
    bool preserveAspect = false;

    // The shown fraction of a Filled image, clamped to [0, 1] on the way in.
    float fillAmount() const { return fillAmount_; }
    void set_fillAmount(float amount);

    // The rectangle the sprite covers in local space: rect(), shrunk to the sprite's aspect
    // when preserveAspect is set and the sprite's size is known.
    Rect drawRect() const;
    // The visible outline of the image in local space, counter-clockwise: the draw rectangle's
    // four corners, or for a Filled image the filled part (a rectangle for horizontal and vertical
    // fills, a fan from the origin for radial ones; empty at fill 0).
    std::vector<Vector2> FillShape() const;
    // Sizes the rectangle to the sprite's size in pixels (nothing when it is unknown).
    void SetNativeSize();

    // Size of a sprite in pixels, for preserveAspect and SetNativeSize; installed by whoever
    // loads sprites (the window's renderer). Returns false when the sprite is unknown. Without a
    // resolver every size is unknown. Process-wide.
    using SpriteSizeResolver = std::function<bool(const std::string& sprite, Vector2& size)>;
    static void SetSpriteSizeResolver(SpriteSizeResolver resolver);
    static bool SpriteSize(const std::string& sprite, Vector2& size);

private:
    float fillAmount_ = 1.0f;
};

// A texture drawn through a uv rectangle (0..1 of the texture, origin bottom-left). TEXTURE is
// a named texture (render/Texture.h); names starting with "RenderTextures/" are the render
// textures cameras draw into, so a raw image naming a camera's target shows its live picture.
class RawImage : public Graphic {
public:
    std::string texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

// Clips the graphics below it (drawing and pointer) to its own rectangle. Nested masks
// intersect. A disabled mask clips nothing.
class RectMask : public Component {
public:
    RectTransform* rectTransform() const;
};

// One item of the draw list.
struct DrawItem {
    Graphic* graphic = nullptr;
    // The colour to draw (Graphic::drawColor).
    Color color;
    // The screen rectangle (pixels) the graphic is clipped to by masks; the whole plane when
    // clipped is false.
    Rect clip;
    bool clipped = false;
};

// Every graphic the window should draw this frame, back to front: enabled graphics active in
// the hierarchy under the enabled root canvases, in the canvases' order (Canvas.h), skipping
// those whose drawn alpha is 0 and those clipped away entirely. Cost: every object under a
// root canvas.
std::vector<DrawItem> GraphicsInDrawOrder(World& world);

}  // namespace ui
}  // namespace engine
