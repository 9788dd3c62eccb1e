// Rich-text parsing, text layout with the built-in metrics, and link hits.

#include <cstdio>

#include "UiFixture.h"

namespace hf::test::ui {
namespace {

// Runs as "text|flags" where flags spell b, i, the size, the colour as hex and the link.
std::string Describe(const std::vector<TextRun>& runs) {
    std::string out;
    for (const TextRun& r : runs) {
        const Color32 c(r.style.color);
        // Eight hex digits and the terminator need nine bytes.
        char hex[16];
        std::snprintf(hex, sizeof hex, "%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
        // The brackets mark where a run starts and ends, so text split or joined wrongly shows up.
        // A bold run of size 20 in white reads "[bold|b20#ffffffff]".
        out += "[" + r.text + "|" + (r.style.bold ? "b" : "") + (r.style.italic ? "i" : "") +
               std::to_string(static_cast<int>(r.style.size)) + "#" + hex + (r.style.link.empty() ? "" : "@" + r.style.link) + "]";
    }
    return out;
}

struct ParseCase {
    const char* text;
    // The expected output of Describe; an empty text means no runs at all.
    const char* runs;
};

TEST(RichTextTest, ParsesTagsAndKeepsWhatDoesNotParse) {
    TextStyle base;
    base.size = 20;
    // A percentage size refers to the size around it: 50% inside 40 gives 20. A closing tag ends
    // its own kind even when tags overlap, so "italic" stays italic after </b>. A tag with a bad
    // value is kept as text together with its closing tag, and the run is not split there.
    const ParseCase cases[] = {
        {"plain", "[plain|20#ffffffff]"},
        {"a <b>bold</b> word", "[a |20#ffffffff][bold|b20#ffffffff][ word|20#ffffffff]"},
        {"<color=#ff0000>red</color>", "[red|20#ff0000ff]"},
        {"<color=#00ff0080>half</color><color=\"blue\">b</color><color=#0f0>g</color>",
         "[half|20#00ff0080][b|20#0000ffff][g|20#00ff00ff]"},
        {"<size=40>big<size=50%>half</size></size>", "[big|40#ffffffff][half|20#ffffffff]"},
        {"<b><i>both</b> italic</i>", "[both|bi20#ffffffff][ italic|i20#ffffffff]"},
        {"<link=\"privacy\">Privacy</link> and <link=terms>Terms</link>",
         "[Privacy|20#ffffffff@privacy][ and |20#ffffffff][Terms|20#ffffffff@terms]"},
        {"<b>open to the end", "[open to the end|b20#ffffffff]"},
        {"stray </b> close", "[stray </b> close|20#ffffffff]"},
        {"<unknown>tag", "[<unknown>tag|20#ffffffff]"},
        {"<color=#zz0000>bad</color>", "[<color=#zz0000>bad</color>|20#ffffffff]"},
        {"<size=-3>x</size>", "[<size=-3>x</size>|20#ffffffff]"},
        {"a < b > c", "[a < b > c|20#ffffffff]"},
        {"<<b>x</b>", "[<|20#ffffffff][x|b20#ffffffff]"},
        {"", ""},
    };
    for (const ParseCase& k : cases) EXPECT_EQ(Describe(RichText::Parse(k.text, base)), k.runs) << k.text;
    EXPECT_EQ(RichText::StripTags("<b>Head</b> <color=red>Shot</color>"), "Head Shot");
}

class LabelTest : public UiTest {
protected:
    Label& MakeLabel(Vector2 size, std::string text) {
        Canvas& canvas = MakeCanvas("Canvas");
        Label& l = MakeRect(canvas, "Text", Vector2::zero, size).gameObject().AddComponent<Label>();
        l.set_fontSize(20);  // built-in metrics: 10 per character, lines of 24
        l.set_text(std::move(text));
        return l;
    }
    // The line index of each glyph in text order. Spaces have glyphs too, so they appear in the
    // expected lists; a newline does not.
    static std::vector<int> Lines(const Label& l) {
        std::vector<int> out;
        for (const GlyphBox& g : l.glyphs()) out.push_back(g.line);
        return out;
    }
};

TEST_F(LabelTest, LaysOutLinesWithAlignmentAndWrapping) {
    Label& l = MakeLabel(Vector2(100, 100), "aaa bbb cccccccccccc");
    // 100 wide = 10 characters: "aaa bbb " fits, then the long word is broken at the width.
    EXPECT_EQ(Lines(l), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2}));
    const Rect first = l.glyphs().front().box;
    EXPECT_EQ(first, Rect(-50, 26, 10, 24)) << "upper left: the first line sits under the top edge";
    // The preferred width ignores wrapping: 20 characters of 10. The preferred height counts the
    // three wrapped lines of 24.
    EXPECT_FLOAT_EQ(l.preferredWidth(), 200.0f);
    EXPECT_FLOAT_EQ(l.preferredHeight(), 72.0f);

    l.alignment = TextAlignment::MiddleCenter;
    // With centring, "abcd" is 40 wide and one line is 24 high, so the first box starts at (-20,
    // -12).
    l.wordWrap = false;
    l.set_text("abcd");
    EXPECT_EQ(l.glyphs().front().box, Rect(-20, -12, 10, 24)) << "a public field change lays out again";
    l.set_text("ab\ncd ");
    EXPECT_EQ(Lines(l), (std::vector<int>{0, 0, 1, 1, 1}));
    // Only "cd" is centred: 20 wide, so it starts at -10. Counting the space would give -15.
    EXPECT_EQ(l.glyphs()[2].box.x, -10.0f) << "a trailing space does not shift the centring";

    // A real font's metrics replace the built-in ones for every label.
    struct Wide : TextMeasurer {
        float Advance(char32_t, const TextStyle& s) const override { return s.size; }
        float LineHeight(float size) const override { return size; }
    } wide;
    // The measurer is static and held by address, so it must be reset before the local object goes
    // out of scope.
    Label::SetTextMeasurer(&wide);
    // The widest line is "cd ", and here its trailing space does count: three advances of 20,
    // against three of 10 with the built-in metrics.
    EXPECT_FLOAT_EQ(l.preferredWidth(), 60.0f);
    Label::SetTextMeasurer(nullptr);
    EXPECT_FLOAT_EQ(l.preferredWidth(), 30.0f);
}

TEST_F(LabelTest, TapsOnLinksReportTheirId) {
    Label& l = MakeLabel(Vector2(200, 100), "Read <link=\"privacy\">Privacy</link> and <link=terms>Terms</link>");
    // The 22 characters need 220 but the label is 200 wide. Without this line the text would wrap
    // and the columns used below would no longer match.
    l.wordWrap = false;
    LinkTapHandler& taps = l.gameObject().AddComponent<LinkTapHandler>();
    std::vector<std::string> tapped;
    taps.linkTapped.Add([&](const std::string& id) { tapped.push_back(id); });
    EXPECT_EQ(l.linkIds(), (std::vector<std::string>{"privacy", "terms"}));
    EXPECT_EQ(l.plainText(), "Read Privacy and Terms");

    // Characters are 10 wide from the left edge at -100; the line spans y 26..50.
    const Vector2 origin = At(-100, 26);
    // Aims at the middle of a character: half of its width of 10, and half of the line height of
    // 24.
    auto at = [&](int column) { return origin + Vector2(static_cast<float>(column) * 10.0f + 5.0f, 12.0f); };
    EXPECT_EQ(l.GetLinkAt(at(0)), "") << "'R' of Read";
    EXPECT_EQ(l.GetLinkAt(at(5)), "privacy") << "'P'";
    EXPECT_EQ(l.GetLinkAt(at(11)), "privacy") << "'y'";
    EXPECT_EQ(l.GetLinkAt(at(13)), "") << "' and '";
    EXPECT_EQ(l.GetLinkAt(at(18)), "terms");
    EXPECT_EQ(l.GetLinkAt(at(30)), "") << "past the text";
    // From y 38 down to -2, below the line's lower edge at 26.
    EXPECT_EQ(l.GetLinkAt(at(5) + Vector2(0, -40)), "") << "below the line";

    Tap(at(18));
    // Column 1 is in "Read", outside both links, so this tap adds nothing and two ids remain, in
    // the order tapped.
    Tap(at(1));
    Tap(at(6));
    EXPECT_EQ(tapped, (std::vector<std::string>{"terms", "privacy"}));
}

}  // namespace
}  // namespace hf::test::ui
