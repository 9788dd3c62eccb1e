// Label layout: runs to glyph boxes, lines and alignment; link hits.

#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/ui/RectTransform.h"
#include "ui/Internal.h"

namespace engine {
namespace ui {

namespace {

// Lays out a label's text into glyph boxes and answers questions about them: preferred size, plain
// text and the link under a point. Readers go through Rebuild, which returns at once unless the
// text or one of its inputs changed. It parses runs, breaks them into lines, then places the lines
// by alignment. Glyph widths and line heights come from one measurer shared by all labels, with a
// fixed-advance one as the fallback.
struct MeasurerSlot {
    const TextMeasurer* measurer = nullptr;
    // Part of each label's layout key, so raising it makes every label lay out again at its next
    // read.
    std::uint64_t generation = 1;
};

MeasurerSlot& Slot() {
    static MeasurerSlot slot;
    return slot;
}

const FixedAdvanceMeasurer& FixedMeasurer() {
    static const FixedAdvanceMeasurer m;
    return m;
}

// Decodes one UTF-8 code point at I (advancing I); malformed bytes read as U+FFFD, one byte each.
char32_t NextCodepoint(const std::string& s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    int extra = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    // A sequence cut off by the end of the text costs one byte, and the rest is read on its own:
    // E2 82 at the end gives two U+FFFD.
    if (i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char b = byte(i + static_cast<std::size_t>(k));
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC, the euro
        // sign.
        cp = (cp << 6) | (b & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

struct Glyph {
    char32_t cp;
    // Index into runs_, through which a box finds its style and link.
    int run;
    float advance;
    float size;
};

}  // namespace

float FixedAdvanceMeasurer::Advance(char32_t /*codepoint*/, const TextStyle& style) const {
    // At size 20 a glyph advances 10, or 11 in bold, whatever the character.
    return style.size * (style.bold ? 0.55f : 0.5f);
}

float FixedAdvanceMeasurer::LineHeight(float size) const { return size * 1.2f; }

// Only the pointer is kept, so the measurer must outlive its use here; null brings back the fixed
// one. Calling this again with the same measurer also forces a new layout.
void Label::SetTextMeasurer(const TextMeasurer* measurer) {
    Slot().measurer = measurer;
    ++Slot().generation;
}

const TextMeasurer& Label::measurer() {
    const TextMeasurer* m = Slot().measurer;
    return m ? *m : static_cast<const TextMeasurer&>(FixedMeasurer());
}

Label::Label() = default;

void Label::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Invalidate();
}

void Label::set_fontSize(float size) {
    // NaN and sizes below 1 become 1.
    const float s = std::isnan(size) || size < 1.0f ? 1.0f : size;
    if (s == fontSize_) return;
    fontSize_ = s;
    Invalidate();
}

TextStyle Label::BaseStyle() const {
    TextStyle s;
    s.color = color;
    s.size = fontSize_;
    s.bold = bold;
    s.italic = italic;
    return s;
}

// The reference is to the cache, whose contents change at the next rebuild.
const std::vector<TextRun>& Label::runs() const {
    Rebuild();
    return runs_;
}

const std::vector<GlyphBox>& Label::glyphs() const {
    Rebuild();
    return glyphs_;
}

std::string Label::plainText() const {
    std::string out;
    for (const TextRun& r : runs()) out += r.text;
    return out;
}

float Label::preferredWidth() const {
    Rebuild();
    return preferredWidth_;
}

float Label::preferredHeight() const {
    Rebuild();
    return preferredHeight_;
}

// Lines are filled greedily; a line that would pass the width breaks after its last space (the
// space stays at the end of the line and does not count for alignment), or before the glyph when
// the line holds one long word.
void Label::Rebuild() const {
    const RectTransform* rt = RectOf(gameObject());
    const Rect r = rt ? rt->rect() : Rect();
    // The key covers inputs that can change without a setter marking the label dirty. Text and
    // font size are not in it: their setters call Invalidate(), so a new input needs one or the
    // other.
    std::uint64_t key = 14695981039346656037ull;
    Mix(key, alignment);
    Mix(key, bold);
    Mix(key, italic);
    Mix(key, richText);
    Mix(key, wordWrap);
    Mix(key, lineSpacing);
    Mix(key, color);
    Mix(key, r.width);
    Mix(key, r.height);
    Mix(key, r.x);
    Mix(key, r.y);
    Mix(key, Slot().generation);
    Mix(key, font.data(), font.size());
    if (!dirty_ && key == layoutKey_) return;
    dirty_ = false;
    layoutKey_ = key;

    const TextStyle base = BaseStyle();
    runs_ = richText ? RichText::Parse(text_, base) : std::vector<TextRun>{TextRun{text_, base}};
    // Empty plain text leaves no runs, rather than one empty run.
    if (!richText && text_.empty()) runs_.clear();
    const TextMeasurer& m = measurer();

    // These three vectors run in step, one entry per line, and must grow together.
    std::vector<std::vector<Glyph>> lines(1);
    std::vector<float> widths(1, 0.0f);
    std::vector<int> lastSpace(1, -1);
    float unwrapped = 0.0f;
    float widest = 0.0f;
    // A rectangle with no width would break after each glyph, so it does not wrap.
    const bool wrap = wordWrap && r.width > 0.0f;
    for (std::size_t ri = 0; ri < runs_.size(); ++ri) {
        const std::string& s = runs_[ri].text;
        for (std::size_t i = 0; i < s.size();) {
            const char32_t cp = NextCodepoint(s, i);
            if (cp == U'\n') {
                // The preferred width ignores wrapping: it is the widest stretch between newlines.
                widest = std::max(widest, unwrapped);
                unwrapped = 0.0f;
                lines.emplace_back();
                widths.push_back(0.0f);
                lastSpace.push_back(-1);
                continue;
            }
            const Glyph g{cp, static_cast<int>(ri), m.Advance(cp, runs_[ri].style), runs_[ri].style.size};
            unwrapped += g.advance;
            std::vector<Glyph>* line = &lines.back();
            // A space never starts a new line; it may hang past the edge. The small tolerance
            // keeps rounding from breaking a line that just fits.
            if (wrap && !line->empty() && widths.back() + g.advance > r.width + 1e-3f && cp != U' ') {
                std::vector<Glyph> carry;
                if (lastSpace.back() >= 0) {
                    // The word begun after the last space moves down. At width 50 and 10 per
                    // glyph, "ab cdef" overflows at e: "ab " stays and "cd" is carried, then e and
                    // f follow.
                    carry.assign(line->begin() + lastSpace.back() + 1, line->end());
                    line->erase(line->begin() + lastSpace.back() + 1, line->end());
                }
                lines.push_back(std::move(carry));
                widths.push_back(0.0f);
                for (const Glyph& c : lines.back()) widths.back() += c.advance;
                lastSpace.push_back(-1);
                line = &lines.back();
            }
            // Taken before the push, so it is the index of the space itself.
            if (cp == U' ') lastSpace.back() = static_cast<int>(line->size());
            line->push_back(g);
            widths.back() += g.advance;
        }
    }
    widest = std::max(widest, unwrapped);
    preferredWidth_ = widest;

    // Line metrics: the tallest size on the line (the label's size on an empty line).
    std::vector<float> heights;
    float total = 0.0f;
    for (const auto& line : lines) {
        float size = 0.0f;
        for (const Glyph& g : line) size = std::max(size, g.size);
        if (size <= 0.0f) size = fontSize_;
        heights.push_back(m.LineHeight(size) * lineSpacing);
        total += heights.back();
    }
    preferredHeight_ = text_.empty() ? 0.0f : total;

    const int a = static_cast<int>(alignment);
    // Alignment values run in rows of three: the remainder picks left, centre or right, the
    // quotient top, middle or bottom. Value 5 gives 1 and 0.5, right and middle.
    const float hx = static_cast<float>(a % 3) * 0.5f;
    const float vy = static_cast<float>(a / 3) * 0.5f;
    // Y points up, so lines go down from here. With height 100, total 40 and 0.5, the first line
    // starts 30 below the top; text taller than the rectangle sticks out at both ends.
    float top = r.yMax() - (r.height - total) * vy;
    glyphs_.clear();
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const auto& line = lines[li];
        float visible = 0.0f;
        std::size_t end = line.size();
        while (end > 0 && line[end - 1].cp == U' ') --end;
        for (std::size_t k = 0; k < end; ++k) visible += line[k].advance;
        float x = r.xMin() + (r.width - visible) * hx;
        const float h = heights[li];
        for (const Glyph& g : line) {
            // A box has the full line height even for a smaller glyph, so links can be hit over
            // the whole line.
            glyphs_.push_back(GlyphBox{g.cp, g.run, static_cast<int>(li), Rect(x, top - h, g.advance, h)});
            x += g.advance;
        }
        top -= h;
    }
}

std::string Label::GetLinkAtLocal(Vector2 p) const {
    // Called before runs_ is read, since it rebuilds both together and the run indices must match.
    const auto& boxes = glyphs();
    for (const GlyphBox& g : boxes) {
        if (!g.box.Contains(p)) continue;
        const std::string& link = runs_[static_cast<std::size_t>(g.run)].style.link;
        if (!link.empty()) return link;
    }
    return "";
}

std::string Label::GetLinkAt(Vector2 screenPoint) const {
    const RectTransform* rt = RectOf(gameObject());
    Vector2 local;
    if (!rt || !rt->ScreenPointToLocal(screenPoint, local)) return "";
    return GetLinkAtLocal(local);
}

std::vector<std::string> Label::linkIds() const {
    std::vector<std::string> out;
    // Each link is listed once, in order of first appearance. Comparing with the last entry first
    // spares a search when one link spans several runs.
    for (const TextRun& r : runs())
        if (!r.style.link.empty() && (out.empty() || out.back() != r.style.link) &&
            std::find(out.begin(), out.end(), r.style.link) == out.end())
            out.push_back(r.style.link);
    return out;
}

void LinkTapHandler::OnPointerClick(PointerEventData& eventData) {
    const Label* label = GetComponent<Label>();
    if (!label) return;
    // The position is that of the release, so the link under the pointer at that moment counts.
    const std::string id = label->GetLinkAt(eventData.position);
    if (!id.empty()) linkTapped.Invoke(id);
}

}  // namespace ui
}  // namespace engine
