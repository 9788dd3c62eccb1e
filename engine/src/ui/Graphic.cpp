// Graphics, images, masks and the draw list.

#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/Internal.h"

namespace engine {
namespace ui {

// Works out what each graphic looks like on screen: its final colour, the rectangle and polygon an
// image covers, and the ordered list of items to draw. An image starts from its transform's
// rectangle, shrinks it to the sprite's aspect if asked, then cuts it by the fill settings into a
// quad or a fan around a corner, edge or centre. Sprite sizes come from one resolver shared by all
// images. The draw list takes alpha and clipping from the canvas walk, while a single graphic
// asked for its colour looks its group alpha up itself.
Color Graphic::drawColor() const {
    Color c = color * tint_;
    c.a *= CanvasGroup::EffectiveAlpha(gameObject());
    return c;
}

RectTransform* Graphic::rectTransform() const { return RectOf(gameObject()); }

Canvas* Graphic::canvas() const {
    const RectTransform* rt = rectTransform();
    return rt ? rt->rootCanvas() : nullptr;
}

// The plain graphic accepts any point; RaycastAll has already tested the rectangle, so an override
// only narrows it.
bool Graphic::HitTest(Vector2 /*screenPoint*/) const { return true; }

// NaN is caught first because comparisons with it are false, and a clamp could let it through.
void Image::set_fillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount); }

namespace {

// A function-local static exists from its first use, so a resolver may be set during start-up in
// any order.
Image::SpriteSizeResolver& Resolver() {
    static Image::SpriteSizeResolver resolver;
    return resolver;
}

// Where a ray from C at ANGLEDEG leaves R (C lies inside R or on its edge).
Vector2 Exit(const Rect& r, Vector2 c, float angleDeg) {
    const Vector2 d(std::cos(angleDeg * Mathf::Deg2Rad), std::sin(angleDeg * Mathf::Deg2Rad));
    float t = Mathf::Infinity;
    // Each side the ray heads for gives a distance, and the smallest is where it leaves. From the
    // centre of a 100 by 50 rectangle at 0 degrees only the right side counts, at 50. The small
    // bounds avoid dividing by almost zero.
    if (d.x > 1e-6f) t = std::min(t, (r.xMax() - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.xMin() - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.yMax() - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.yMin() - c.y) / d.y);
    if (!std::isfinite(t) || t < 0.0f) t = 0.0f;
    Vector2 p = c + d * t;
    // Rounding can put the point slightly past the edge; the clamp brings it back.
    p.x = Mathf::Clamp(p.x, r.xMin(), r.xMax());
    p.y = Mathf::Clamp(p.y, r.yMin(), r.yMax());
    return p;
}

// A fan from C starting at START degrees over SWEEP degrees (positive counter-clockwise).
std::vector<Vector2> Fan(const Rect& r, Vector2 c, float start, float sweep) {
    const float dir = sweep < 0.0f ? -1.0f : 1.0f;
    const float span = std::fabs(sweep);
    struct Corner {
        float rel;
        Vector2 p;
    };
    std::vector<Corner> corners;
    for (Vector2 p : {r.min(), Vector2(r.xMax(), r.yMin()), r.max(), Vector2(r.xMin(), r.yMax())}) {
        // A fan around a corner would otherwise include its own centre, whose angle means nothing.
        if ((p - c).sqrMagnitude() < 1e-8f) continue;
        const float angle = std::atan2(p.y - c.y, p.x - c.x) * Mathf::Rad2Deg;
        // Angle from the start, measured in the sweep's direction. With start 90 and sweep -90, a
        // corner at 45 degrees gives 45 and lies inside the span.
        const float rel = Mathf::Repeat(dir * (angle - start), 360.0f);
        // Corners at either end are dropped, since Exit already supplies those points.
        if (rel > 1e-3f && rel < span - 1e-3f) corners.push_back({rel, p});
    }
    std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.rel < b.rel; });
    std::vector<Vector2> out{c, Exit(r, c, start)};
    for (const Corner& k : corners) out.push_back(k.p);
    out.push_back(Exit(r, c, start + sweep));
    // Counter-clockwise order whatever the sweep's direction.
    if (dir < 0.0f) std::reverse(out.begin(), out.end());
    return out;
}

}  // namespace

void Image::SetSpriteSizeResolver(SpriteSizeResolver resolver) { Resolver() = std::move(resolver); }

bool Image::SpriteSize(const std::string& name, Vector2& size) {
    const SpriteSizeResolver& r = Resolver();
    if (!r || name.empty()) return false;
    Vector2 s;
    // Written as negated comparisons so that NaN fails too. SIZE is left untouched on failure.
    if (!r(name, s) || !(s.x > 0.0f) || !(s.y > 0.0f)) return false;
    size = s;
    return true;
}

Rect Image::drawRect() const {
    const RectTransform* rt = rectTransform();
    if (!rt) return Rect();
    Rect r = rt->rect();
    Vector2 sprite;
    if (!preserveAspect || !SpriteSize(this->sprite, sprite) || r.width <= 0.0f || r.height <= 0.0f) return r;
    const float aspect = sprite.x / sprite.y;
    const Vector2 pivot = rt->pivot();
    if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        // Uses the old width, so it must come before the assignment. A square sprite in a 200 by
        // 100 rectangle with pivot 0.5 moves right by 50 and becomes 100 wide.
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        const float h = r.width / aspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

std::vector<Vector2> Image::FillShape() const {
    const Rect r = drawRect();
    auto quad = [](const Rect& q) {
        return std::vector<Vector2>{q.min(), Vector2(q.xMax(), q.yMin()), q.max(), Vector2(q.xMin(), q.yMax())};
    };
    // The comparison relies on Horizontal and Vertical being the first fill methods.
    if (type != ImageType::Filled || (fillAmount_ >= 1.0f && fillMethod <= FillMethod::Vertical)) return quad(r);
    if (fillAmount_ <= 0.0f) return {};
    const int origin = fillOrigin >= 0 && fillOrigin <= 3 ? fillOrigin : 0;
    const float f = fillAmount_;
    switch (fillMethod) {
        case FillMethod::Horizontal: {
            const float w = r.width * f;
            return quad(origin == 1 ? Rect(r.xMax() - w, r.y, w, r.height) : Rect(r.x, r.y, w, r.height));
        }
        case FillMethod::Vertical: {
            const float h = r.height * f;
            return quad(origin == 1 ? Rect(r.x, r.yMax() - h, r.width, h) : Rect(r.x, r.y, r.width, h));
        }
        case FillMethod::Radial90: {
            const Vector2 corners[4] = {r.min(), Vector2(r.xMin(), r.yMax()), r.max(), Vector2(r.xMax(), r.yMin())};
            // The corners run clockwise from the bottom left, so the start turns back 90 degrees
            // for each. Origin 0 sweeps clockwise from 90 (up) to 0 (right); counter-clockwise
            // starts at the other end.
            const float cw = 90.0f - 90.0f * static_cast<float>(origin);
            const float start = fillClockwise ? cw : cw - 90.0f;
            return Fan(r, corners[origin], start, (fillClockwise ? -90.0f : 90.0f) * f);
        }
        case FillMethod::Radial180: {
            const Vector2 edges[4] = {Vector2(r.center().x, r.yMin()), Vector2(r.xMin(), r.center().y),
                                      Vector2(r.center().x, r.yMax()), Vector2(r.xMax(), r.center().y)};
            // The same scheme over edge midpoints: origin 0 is the bottom edge, swept clockwise
            // from 180 to 0.
            const float cw = 180.0f - 90.0f * static_cast<float>(origin);
            const float start = fillClockwise ? cw : cw - 180.0f;
            return Fan(r, edges[origin], start, (fillClockwise ? -180.0f : 180.0f) * f);
        }
        case FillMethod::Radial360:
        default: {
            // A full turn would start and end at the same point, so the plain quad is used.
            if (f >= 1.0f) return quad(r);
            // Origin 0 starts downwards at -90, 1 left, 2 up and 3 right.
            const float start = -90.0f - 90.0f * static_cast<float>(origin);
            return Fan(r, r.center(), start, (fillClockwise ? -360.0f : 360.0f) * f);
        }
    }
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    Vector2 size;
    // Without a known sprite size the rectangle keeps its size.
    if (!rt || !SpriteSize(sprite, size)) return;
    rt->SetSizeWithCurrentAnchors(Axis::Horizontal, size.x);
    rt->SetSizeWithCurrentAnchors(Axis::Vertical, size.y);
}

RectTransform* RectMask::rectTransform() const { return RectOf(gameObject()); }

std::vector<DrawItem> GraphicsInDrawOrder(World& world) {
    std::vector<DrawItem> out;
    for (Canvas* canvas : Canvas::RootCanvases(world)) {
        canvas->Sync();
        WalkGraphics(*canvas, [&](Graphic& g, const ElementState& s) {
            if (!g.rectTransform()) return;
            if (s.clipped && (s.clip.width <= 0.0f || s.clip.height <= 0.0f)) return;
            Color c = g.color * g.tint();
            // The walk has already gathered the group alpha, so drawColor() and its lookup are not
            // needed.
            c.a *= s.alpha;
            if (c.a <= 0.0f) return;
            out.push_back(DrawItem{&g, c, s.clip, s.clipped});
        });
    }
    return out;
}

}  // namespace ui
}  // namespace engine
