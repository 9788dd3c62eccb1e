/*
 * Blends colors, converts between RGB and HSV with hue as a fraction of a turn from 0 to 1, and
 * packs float colors into bytes.
 */
#include "engine/core/Math.h"

namespace engine {

Color Color::Lerp(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Color Color::LerpUnclamped(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Color::HSVToRGB(float h, float s, float v) {
    if (s <= 0.0f) return {v, v, v, 1.0f};
    const float sector = Mathf::Repeat(h, 1.0f) * 6.0f;
    // Repeat can return its upper bound through rounding, which would make the sector 6, so it is
    // held at 5. For h = 0.5, s = 1, v = 1 the sector is 3 with f = 0, which gives (0, 1, 1),
    // cyan.
    const int i = Mathf::Min(static_cast<int>(sector), 5);
    const float f = sector - static_cast<float>(i);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (i) {
        case 0: return {v, t, p, 1.0f};
        case 1: return {q, v, p, 1.0f};
        case 2: return {p, v, t, 1.0f};
        case 3: return {p, q, v, 1.0f};
        case 4: return {t, p, v, 1.0f};
        default: return {v, p, q, 1.0f};
    }
}

void Color::RGBToHSV(const Color& c, float& h, float& s, float& v) {
    const float max = Mathf::Max(c.r, Mathf::Max(c.g, c.b));
    const float min = Mathf::Min(c.r, Mathf::Min(c.g, c.b));
    const float delta = max - min;
    v = max;
    s = max > 0.0f ? delta / max : 0.0f;
    // Greys have no hue. Returning 0 here also avoids dividing by a zero delta.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sixths;
    if (max == c.r) {
        sixths = (c.g - c.b) / delta;
    } else if (max == c.g) {
        sixths = 2.0f + (c.b - c.r) / delta;
    } else {
        sixths = 4.0f + (c.r - c.g) / delta;
    }
    // With red largest and blue above green, sixths is negative: (1, 0, 0.5) gives -0.5, which
    // wraps to a hue of about 0.917.
    h = Mathf::Repeat(sixths / 6.0f, 1.0f);
    if (h >= 1.0f) h = 0.0f;
}

Color32::Color32(const Color& c)
    : r(static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(c.r) * 255.0f))),
      g(static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(c.g) * 255.0f))),
      b(static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(c.b) * 255.0f))),
      a(static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(c.a) * 255.0f))) {}

}  // namespace engine
