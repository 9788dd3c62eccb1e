#pragma once
// Private: the fonts the window draws text with (SDL2_ttf), and the text measurer it installs into
// the UI labels.
//
// Faces are found by family name ("DejaVuSans") as <family>.ttf, with the styles
// <family>-Bold, -Oblique (or -Italic) and -BoldOblique (or -BoldItalic), in content/fonts/, then
// $HF_FONT_DIR, then the system's DejaVu folder. A style without its own file is synthesized from
// the regular face; an unknown family falls back to DejaVuSans (logged once per name).
//
// Layout metrics come from DejaVuSans at a large reference size with hinting off, scaled
// linearly: a label lays out the same at every size and scale, and the glyphs, rasterized at the
// pixel size they are drawn at, are placed into those boxes.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/ui/Label.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::detail {

enum class FaceStyle : std::uint8_t { Regular = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

inline FaceStyle StyleOf(bool bold, bool italic) {
    return static_cast<FaceStyle>((bold ? 1 : 0) | (italic ? 2 : 0));
}

// One rasterized glyph: coverage rows from the top, placed with its left edge at the pen
// position + offsetX and its top row at the baseline + ascent.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int offsetX = 0;
    int ascent = 0;
    std::vector<std::uint8_t> coverage;
};

class FontLibrary {
public:
    static constexpr int kReferenceSize = 128;

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // False (logged once) when SDL_ttf or the DejaVuSans face is not there: no text is drawn and
    // the labels keep their built-in measurer.
    bool ok() const { return ok_; }

    // Layout metrics (see the header comment).
    float Advance(char32_t codepoint, FaceStyle style, float size) const;
    // Line height and ascent as fractions of the font size.
    float lineSkipRatio() const { return lineSkipRatio_; }
    float ascentRatio() const { return ascentRatio_; }

    // Rasterizes CODEPOINT of FAMILY in STYLE at PIXELSIZE; false when the face has no picture
    // for it.
    bool Rasterize(const std::string& family, FaceStyle style, int pixelSize, char32_t codepoint, GlyphBitmap& out);

private:
    TTF_Font* Face(const std::string& family, FaceStyle style, int pixelSize);
    std::string FindFile(const std::string& family, FaceStyle style, bool& synthesized);

    bool ok_ = false;
    bool ttfStarted_ = false;
    TTF_Font* metrics_[4] = {nullptr, nullptr, nullptr, nullptr};
    float lineSkipRatio_ = 1.2f;
    float ascentRatio_ = 0.9f;
    mutable std::unordered_map<std::uint64_t, float> advances_;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> faces_;
    std::set<std::string> reported_;
};

// Real metrics for ui::Label (installed by the window while it is open).
class FontMeasurer final : public ui::TextMeasurer {
public:
    explicit FontMeasurer(const FontLibrary& fonts) : fonts_(fonts) {}
    float Advance(char32_t codepoint, const ui::TextStyle& style) const override {
        return fonts_.Advance(codepoint, StyleOf(style.bold, style.italic), style.size);
    }
    float LineHeight(float size) const override { return fonts_.lineSkipRatio() * size; }

private:
    const FontLibrary& fonts_;
};

}  // namespace engine::detail
