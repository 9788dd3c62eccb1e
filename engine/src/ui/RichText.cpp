// The rich-text tag parser.

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/ui/Label.h"

namespace engine {
namespace ui {

namespace {

// Exact float comparison is enough, because Restyle rebuilds a style by copying stored values, so
// the same open tags give the same fields again.
bool EqualStyle(const TextStyle& a, const TextStyle& b) {
    return a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a &&
           a.size == b.size && a.bold == b.bold && a.italic == b.italic && a.link == b.link;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // tolower needs a value in the unsigned char range; a negative char from non-ASCII text would
    // be undefined behaviour without the cast.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// VALUE without one pair of surrounding double quotes.
std::string_view Unquote(std::string_view value) {
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
    return value;
}

// Gives 0 to 15, or -1 for a character that is not a hex digit.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads an absolute size ("24") or a percentage of CURRENT ("150%" of 20 gives 30). OUT is written
// only on success.
bool ParseSize(std::string_view value, float current, float& out) {
    value = Unquote(value);
    if (value.empty()) return false;
    const bool percent = value.back() == '%';
    if (percent) value.remove_suffix(1);
    // strtof needs a terminating zero, which a string_view does not promise.
    const std::string text(value);
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    // The end test rejects trailing characters such as "12px". A bare "%" leaves an empty text
    // that would pass that test, so emptiness is checked separately.
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(v)) return false;
    const float size = percent ? current * v / 100.0f : v;
    // Written as a negation so that NaN is refused along with zero and negative sizes.
    if (!(size > 0.0f)) return false;
    out = size;
    return true;
}

enum class Kind { Bold, Italic, Color, Size, Link };

// An open tag and the value it set.
struct OpenTag {
    Kind kind;
    Color color;
    // Already absolute: a percentage is resolved when the tag opens, so Restyle only has to copy
    // it.
    float size = 0.0f;
    std::string link;
};

// Scans the text once, left to right. Tag changes the list of open tags, Restyle derives the
// current style from that list, and Append adds literal characters under that style. Run moves the
// result out, so one Parser serves one parse.
class Parser {
public:
    Parser(std::string_view text, const TextStyle& base) : text_(text), base_(base), style_(base) {}

    std::vector<TextRun> Run() {
        std::size_t i = 0;
        while (i < text_.size()) {
            if (text_[i] == '<') {
                // A tag reaches from '<' to the next '>' with no other '<' between. In "a < <b>x"
                // the first '<' is therefore plain text and "<b>" still works.
                const std::size_t close = text_.find('>', i + 1);
                const std::size_t nextOpen = text_.find('<', i + 1);
                // Tag comes last because it changes the open tags when it succeeds. When it fails,
                // only the '<' is appended and scanning resumes right after it, so an unknown
                // "<foo>" appears in full.
                if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close) &&
                    Tag(text_.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            Append(text_[i]);
            ++i;
        }
        return std::move(runs_);
    }

private:
    void Append(char c) {
        // A run starts only when a character arrives under a different style. "a<b></b>c" thus
        // yields the single run "ac", with no empty bold run.
        if (runs_.empty() || !EqualStyle(runs_.back().style, style_)) runs_.push_back(TextRun{"", style_});
        runs_.back().text.push_back(c);
    }

    // The style is the base with every open tag applied in opening order.
    void Restyle() {
        style_ = base_;
        // Later tags overwrite earlier ones, so the innermost wins. After
        // "<color=red><color=blue>x</color>" only red is replayed, and the text that follows is
        // red again.
        for (const OpenTag& t : open_) {
            switch (t.kind) {
                case Kind::Bold: style_.bold = true; break;
                case Kind::Italic: style_.italic = true; break;
                case Kind::Color: style_.color = t.color; break;
                case Kind::Size: style_.size = t.size; break;
                case Kind::Link: style_.link = t.link; break;
            }
        }
    }

    // The constant true lets Tag chain this after a parse step with &&.
    bool Open(OpenTag tag) {
        open_.push_back(std::move(tag));
        Restyle();
        return true;
    }

    // Closes the innermost open tag of KIND; false (literal text) when none is open.
    bool Close(Kind kind) {
        // Tags need not nest properly: in "<b><i>x</b>y" the bold entry is removed from beneath
        // the italic one, and y stays italic.
        for (std::size_t k = open_.size(); k-- > 0;) {
            if (open_[k].kind != kind) continue;
            open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(k));
            Restyle();
            return true;
        }
        return false;
    }

    // Applies BODY, the text between the angle brackets. False means it is not a valid tag and no
    // state has changed, which Run relies on to show it as text. Names match in any letter case,
    // but spaces are not trimmed.
    bool Tag(std::string_view body) {
        const std::size_t eq = body.find('=');
        // Without '=' this takes the whole body. Otherwise the split is at the first '=', so a
        // link id may itself contain more of them.
        const std::string name = Lower(body.substr(0, eq));
        if (eq == std::string_view::npos) {
            if (name == "b") return Open(OpenTag{Kind::Bold});
            if (name == "i") return Open(OpenTag{Kind::Italic});
            if (name == "/b") return Close(Kind::Bold);
            if (name == "/i") return Close(Kind::Italic);
            if (name == "/color") return Close(Kind::Color);
            if (name == "/size") return Close(Kind::Size);
            if (name == "/link") return Close(Kind::Link);
            return false;
        }
        const std::string_view value = body.substr(eq + 1);
        if (name == "color") {
            OpenTag t{Kind::Color};
            // Parsing has to succeed before Open runs; a bad colour leaves the tag list alone and
            // the tag stays visible as text.
            return RichText::ParseColor(Unquote(value), t.color) && Open(std::move(t));
        }
        if (name == "size") {
            OpenTag t{Kind::Size};
            // Percentages refer to the style in force here, so they compound: with a base of 20,
            // "<size=50%><size=50%>" gives 10 and then 5.
            return ParseSize(value, style_.size, t.size) && Open(std::move(t));
        }
        if (name == "link") {
            const std::string_view id = Unquote(value);
            // Checked after unquoting, so that a pair of quotes with nothing inside is refused
            // too.
            if (id.empty()) return false;
            OpenTag t{Kind::Link};
            t.link = std::string(id);
            return Open(std::move(t));
        }
        return false;
    }

    // A view only: the caller's characters must stay alive until Run returns.
    std::string_view text_;
    TextStyle base_;
    // Derived from base_ and open_; each change to open_ must be followed by Restyle.
    TextStyle style_;
    // In opening order, oldest first; Restyle and Close both depend on it.
    std::vector<OpenTag> open_;
    // No run is empty, and neighbouring runs differ in style.
    std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, const TextStyle& base) { return Parser(text, base).Run(); }

// Uses the same parser as display, so text that is not a valid tag is kept: "<b>Hi</b> <x>" gives
// "Hi <x>".
std::string RichText::StripTags(std::string_view text) {
    std::string out;
    for (const TextRun& r : Parse(text, TextStyle{})) out += r.text;
    return out;
}

// Accepts '#' with 3, 4, 6 or 8 hex digits, or a name from the table below. OUT is changed only on
// success.
bool RichText::ParseColor(std::string_view value, Color& out) {
    if (value.empty()) return false;
    if (value.front() == '#') {
        const std::string_view hex = value.substr(1);
        // All digits are checked first, so the lambdas below never compute with -1.
        for (char c : hex)
            if (HexDigit(c) < 0) return false;
        auto pair = [&](std::size_t i) { return static_cast<float>(HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1])) / 255.0f; };
        // Multiplying by 17 doubles the digit: 'f' gives 255 and '8' gives 136, the same as "88".
        auto single = [&](std::size_t i) { return static_cast<float>(HexDigit(hex[i]) * 17) / 255.0f; };
        // The forms with 3 and 6 digits carry no alpha and get full opacity.
        switch (hex.size()) {
            case 3: out = Color(single(0), single(1), single(2), 1.0f); return true;
            case 4: out = Color(single(0), single(1), single(2), single(3)); return true;
            case 6: out = Color(pair(0), pair(2), pair(4), 1.0f); return true;
            case 8: out = Color(pair(0), pair(2), pair(4), pair(6)); return true;
            default: return false;
        }
    }
    static const struct {
        const char* name;
        Color color;
    } kNames[] = {{"white", Color::white}, {"black", Color::black},   {"red", Color::red},
                  {"green", Color::green}, {"blue", Color::blue},     {"yellow", Color::yellow},
                  {"cyan", Color::cyan},   {"magenta", Color::magenta}, {"grey", Color::grey},
                  {"gray", Color::gray},   {"clear", Color::clear},   {"orange", Color(1.0f, 0.64705884f, 0.0f, 1.0f)}};
    const std::string lower = Lower(value);
    for (const auto& n : kNames)
        if (lower == n.name) {
            out = n.color;
            return true;
        }
    return false;
}

}  // namespace ui
}  // namespace engine
