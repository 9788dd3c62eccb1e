#pragma once
// Text labels with rich-text tags, their layout into glyph boxes, and link hits.
//
// Rich text (when richText is on):
//   <color=#RRGGBB>, <color=#RRGGBBAA>, <color=#RGB>, <color=name> ... </color>
//       names: white, black, red, green, blue, yellow, cyan, magenta, grey, gray, clear, orange
//   <b> ... </b>, <i> ... </i>
//   <size=N> ... </size>      N in pixels; "N%" is a percentage of the current size
//   <link="id"> ... </link>   also <link=id>; the text inside reports ID when tapped
// Tags nest; each closing tag closes the innermost open tag of its kind. A tag that does not
// parse (unknown name, bad value, a closing tag with nothing open) is kept as literal text; tags
// left open run to the end. Text is UTF-8; "\n" breaks lines.
//
// Layout: glyphs are placed in lines inside the label's rect (local space), wrapped at spaces
// when wordWrap is on (a word longer than the line is broken), aligned by alignment. Glyph
// metrics come from the installed TextMeasurer; the built-in one gives every character an
// advance of 0.5 x its font size (0.55 bold) and lines of 1.2 x the largest size on the line.
// The window installs a measurer with real font metrics (SDL_ttf) when it has fonts, so the same
// text lays out the same way for hits and for drawing.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace ui {

enum class TextAlignment : int {
    UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
    MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
    LowerLeft = 6, LowerCenter = 7, LowerRight = 8,
};

struct TextStyle {
    Color color = Color::white;
    float size = 32.0f;
    bool bold = false;
    bool italic = false;
    // Empty outside links.
    std::string link;
};

// A piece of text of one style.
struct TextRun {
    std::string text;
    TextStyle style;
};

// Rich-text parsing, usable on its own.
class RichText {
public:
    RichText() = delete;
    // The runs of TEXT with BASE as the outer style (adjacent runs of equal style are merged).
    static std::vector<TextRun> Parse(std::string_view text, const TextStyle& base);
    // TEXT without its tags (what Parse's runs spell together).
    static std::string StripTags(std::string_view text);
    // A colour from "#RGB", "#RRGGBB", "#RRGGBBAA" or a name above; false when it is none.
    static bool ParseColor(std::string_view value, Color& out);
};

// Glyph metrics for layout. Implementations must be deterministic.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Horizontal advance of CODEPOINT at SIZE pixels.
    virtual float Advance(char32_t codepoint, const TextStyle& style) const = 0;
    // Height of a line whose largest font size is SIZE.
    virtual float LineHeight(float size) const = 0;
};

class FixedAdvanceMeasurer final : public TextMeasurer {
public:
    float Advance(char32_t codepoint, const TextStyle& style) const override;
    float LineHeight(float size) const override;
};

// One laid-out character.
struct GlyphBox {
    char32_t codepoint = 0;
    // Index of its run in Label::runs().
    int run = 0;
    // Line number from the top, 0-based.
    int line = 0;
    // The character's cell in the label's local space (advance wide, line high).
    Rect box;
};

class Label : public Graphic {
public:
    Label();

    const std::string& text() const { return text_; }
    void set_text(std::string text);
    float fontSize() const { return fontSize_; }
    // Values below 1 read as 1.
    void set_fontSize(float size);
    // A named font asset; the window's renderer chooses the face by it.
    std::string font = "DejaVuSans";
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool bold = false;
    bool italic = false;
    bool richText = true;
    bool wordWrap = true;
    // Multiplies the line height.
    float lineSpacing = 1.0f;

    // The parsed runs (one run of the whole text without rich text) and the glyph layout, made
    // again on demand after any change of text, style, measurer or rectangle size.
    const std::vector<TextRun>& runs() const;
    const std::vector<GlyphBox>& glyphs() const;
    // The text without tags.
    std::string plainText() const;
    // Width and height the text needs without wrapping (largest line; all lines).
    float preferredWidth() const;
    float preferredHeight() const;

    // The id of the link whose glyph lies under SCREENPOINT (pixels), "" when none.
    std::string GetLinkAt(Vector2 screenPoint) const;
    // The id at a point in local space.
    std::string GetLinkAtLocal(Vector2 localPoint) const;
    // Link ids in text order, each once.
    std::vector<std::string> linkIds() const;

    // Process-wide measurer; nullptr restores the fixed-advance one. The measurer must outlive
    // its use. Labels lay out again after a change.
    static void SetTextMeasurer(const TextMeasurer* measurer);
    static const TextMeasurer& measurer();

private:
    void Invalidate() { dirty_ = true; }
    void Rebuild() const;
    TextStyle BaseStyle() const;

    std::string text_;
    float fontSize_ = 32.0f;
    mutable bool dirty_ = true;
    mutable std::vector<TextRun> runs_;
    mutable std::vector<GlyphBox> glyphs_;
    mutable float preferredWidth_ = 0.0f;
    mutable float preferredHeight_ = 0.0f;
    // What the cached layout was made from, to notice changes of public fields.
    mutable std::uint64_t layoutKey_ = 0;
};

// Put beside a Label: a tap (click) on the label that lands on a link raises linkTapped with the
// link's id. Taps elsewhere on the label raise nothing.
class LinkTapHandler : public Component, public PointerClickHandler {
public:
    Event<const std::string&> linkTapped;
    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace ui
}  // namespace engine
