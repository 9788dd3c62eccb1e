/*
 * Finds and opens font files with SDL_ttf, measures glyphs for layout and rasterizes them for
 * drawing. The constructor starts the library and opens one reference face per style; ok_ is set
 * last, and both Advance and Rasterize check it first. Measuring uses only those reference faces,
 * while drawing goes through Face, which opens and caches a font per family, style and pixel size.
 * Both ways find their files through FindFile. The destructor closes the fonts before it shuts the
 * library down.
 */
#include "window/text/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/data/Content.h"

namespace engine::detail {

namespace {

constexpr const char* kDefaultFamily = "DejaVuSans";
constexpr const char* kSystemFontDir = "/usr/share/fonts/truetype/dejavu";

std::vector<std::string> FontDirs() {
    std::vector<std::string> dirs{Content::PathOf("fonts")};
    // A variable that is unset or empty adds no folder.
    if (const char* env = std::getenv("HF_FONT_DIR"); env && *env) dirs.emplace_back(env);
    dirs.emplace_back(kSystemFontDir);
    return dirs;
}

// File name suffixes of each style, in the order tried.
std::vector<std::string> Suffixes(FaceStyle style) {
    switch (style) {
        case FaceStyle::Regular: return {""};
        case FaceStyle::Bold: return {"-Bold"};
        case FaceStyle::Italic: return {"-Oblique", "-Italic"};
        case FaceStyle::BoldItalic: return {"-BoldOblique", "-BoldItalic"};
    }
    return {""};
}

// The style bits combine, so BoldItalic gets both flags.
int SyntheticStyle(FaceStyle style) {
    int s = TTF_STYLE_NORMAL;
    if (style == FaceStyle::Bold || style == FaceStyle::BoldItalic) s |= TTF_STYLE_BOLD;
    if (style == FaceStyle::Italic || style == FaceStyle::BoldItalic) s |= TTF_STYLE_ITALIC;
    return s;
}

}  // namespace

FontLibrary::FontLibrary() {
    if (TTF_Init() != 0) {
        log::Warning(std::string("[Window]: no text (SDL_ttf: ") + TTF_GetError() + ")");
        return;
    }
    // Remembered apart from ok_, because the library must be shut down even when no font was
    // found.
    ttfStarted_ = true;
    // The index is the FaceStyle value, so slot 0 is Regular. A style that fails is left null for
    // now and filled in below.
    for (int s = 0; s < 4; ++s) {
        bool synthesized = false;
        const std::string file = FindFile(kDefaultFamily, static_cast<FaceStyle>(s), synthesized);
        if (file.empty()) continue;
        metrics_[s] = TTF_OpenFont(file.c_str(), kReferenceSize);
        if (!metrics_[s]) continue;
        // Hinting would fit the widths to the pixel grid of the reference size, and they would no
        // longer scale cleanly to other sizes.
        TTF_SetFontHinting(metrics_[s], TTF_HINTING_NONE);
        if (synthesized) TTF_SetFontStyle(metrics_[s], SyntheticStyle(static_cast<FaceStyle>(s)));
    }
    if (!metrics_[0]) {
        log::Warning(std::string("[Window]: no text: the font ") + kDefaultFamily + " was not found in content/fonts, "
                     "$HF_FONT_DIR or " + kSystemFontDir);
        return;
    }
    // With each empty slot pointing to the regular face, Advance can index by style without a null
    // check.
    for (int s = 1; s < 4; ++s)
        if (!metrics_[s]) metrics_[s] = metrics_[0];
    const float ref = static_cast<float>(kReferenceSize);
    // Dividing by the reference size gives a value per unit of font size: a line skip of 160 at
    // 128 becomes 1.25.
    lineSkipRatio_ = static_cast<float>(TTF_FontLineSkip(metrics_[0])) / ref;
    ascentRatio_ = static_cast<float>(TTF_FontAscent(metrics_[0])) / ref;
    ok_ = true;
}

FontLibrary::~FontLibrary() {
    for (auto& [key, face] : faces_) TTF_CloseFont(face);
    // Counting down leaves the regular face open until the other slots have been compared with it.
    for (int s = 3; s >= 0; --s) {
        // Missing styles share the regular face: close each font once.
        if (metrics_[s] && (s == 0 || metrics_[s] != metrics_[0])) TTF_CloseFont(metrics_[s]);
    }
    if (ttfStarted_) TTF_Quit();
}

std::string FontLibrary::FindFile(const std::string& family, FaceStyle style, bool& synthesized) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Folders are the outer loop, so an -Italic file in an earlier folder beats an -Oblique file
    // in a later one. The error code overload makes an unreadable path count as not found instead
    // of throwing.
    for (const std::string& dir : FontDirs())
        for (const std::string& suffix : Suffixes(style)) {
            const fs::path p = fs::path(dir) / (family + suffix + ".ttf");
            if (fs::is_regular_file(p, ec)) {
                synthesized = false;
                return p.string();
            }
        }
    if (style == FaceStyle::Regular) return "";
    // Set even if the regular file turns out to be missing, so callers test for an empty name
    // first. The separate flag keeps the inner call from resetting this one to false; that call
    // asks for Regular and so cannot recurse further.
    synthesized = true;
    bool unused = false;
    return FindFile(family, FaceStyle::Regular, unused);
}

float FontLibrary::Advance(char32_t codepoint, FaceStyle style, float size) const {
    if (!ok_) return size * 0.5f;
    // The style sits above the 32 bits of the codepoint: bold 'A' is 0x100000041.
    const std::uint64_t key = (static_cast<std::uint64_t>(style) << 32) | codepoint;
    auto it = advances_.find(key);
    if (it == advances_.end()) {
        int advance = 0;
        if (TTF_GlyphMetrics32(metrics_[static_cast<int>(style)], codepoint, nullptr, nullptr, nullptr, nullptr,
                               &advance) != 0)
            advance = kReferenceSize / 2;
        // The cached value is a fraction of the font size, so one entry serves each size: an
        // advance of 80 is stored as 0.625 and gives 10 at size 16. A glyph without metrics is
        // cached as 0.5.
        it = advances_.emplace(key, static_cast<float>(advance) / static_cast<float>(kReferenceSize)).first;
    }
    return it->second * size;
}

TTF_Font* FontLibrary::Face(const std::string& familyName, FaceStyle style, int pixelSize) {
    std::string family = familyName.empty() ? kDefaultFamily : familyName;
    // The key holds the requested family, so a fallback face is stored under the unknown name and
    // the search is not repeated.
    const auto key = std::make_tuple(family, static_cast<int>(style), pixelSize);
    if (auto it = faces_.find(key); it != faces_.end()) return it->second;
    bool synthesized = false;
    std::string file = FindFile(family, style, synthesized);
    if (file.empty() && family != kDefaultFamily) {
        if (reported_.insert(family).second)
            log::Warning("[Window]: the font '" + family + "' was not found; " + kDefaultFamily + " is drawn instead");
        file = FindFile(kDefaultFamily, style, synthesized);
    }
    TTF_Font* face = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixelSize);
    if (face) {
        TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
        if (synthesized) TTF_SetFontStyle(face, SyntheticStyle(style));
    }
    // A null face is stored too, so a failed font is not looked for on disk again. The map owns
    // the face; callers must not close it.
    faces_.emplace(key, face);
    return face;
}

// out is written only after the last step that can fail, so a false return leaves it unchanged.
bool FontLibrary::Rasterize(const std::string& family, FaceStyle style, int pixelSize, char32_t codepoint,
                            GlyphBitmap& out) {
    if (!ok_) return false;
    TTF_Font* face = Face(family, style, pixelSize);
    if (!face) return false;
    int minx = 0;
    if (TTF_GlyphMetrics32(face, codepoint, &minx, nullptr, nullptr, nullptr, nullptr) != 0) return false;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face, codepoint, SDL_Color{255, 255, 255, 255});
    if (!rendered) return false;
    // Converting to a fixed format puts alpha in the top byte of each pixel, where the loop below
    // reads the coverage from.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb) return false;
    out.width = argb->w;
    out.height = argb->h;
    // Only a negative left bearing moves the picture: minx of -2 gives -2, while 3 gives 0.
    out.offsetX = std::min(0, minx);
    out.ascent = TTF_FontAscent(face);
    out.coverage.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    SDL_LockSurface(argb);
    for (int y = 0; y < out.height; ++y) {
        // Rows are stepped by pitch because a surface may pad them; the coverage array is packed
        // without gaps.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const unsigned char*>(argb->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * argb->pitch);
        for (int x = 0; x < out.width; ++x)
            out.coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) + static_cast<std::size_t>(x)] =
                static_cast<std::uint8_t>(row[x] >> 24);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return true;
}

}  // namespace engine::detail
