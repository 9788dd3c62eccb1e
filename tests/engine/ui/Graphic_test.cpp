// Canvas groups down the tree, image fills, and the draw list the window renders.

#include <algorithm>

#include "UiFixture.h"
#include "engine/core/Text.h"

namespace hf::test::ui {
namespace {

// Builds small canvases and checks what their graphics report for drawing: the final colour, the
// filled outline, the sprite's rectangle and the ordered draw list. Most values are asked for
// directly and follow a changed field at once, while a selectable's tint needs a world step.
// Rectangles are centred on their parent here, so expected corners are half the size to either
// side.
class GraphicTest : public UiTest {};

TEST_F(GraphicTest, CanvasGroupsMultiplyDownTheTree) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& outer = MakeRect(canvas, "Outer", Vector2::zero, Vector2(500, 500));
    RectTransform& inner = MakeRect(outer, "Inner", Vector2::zero, Vector2(300, 300));
    Image& leaf = MakeBox(inner, "Leaf", Vector2::zero, Vector2(100, 100));
    Selectable& sel = leaf.gameObject().AddComponent<Selectable>();
    CanvasGroup& g1 = outer.gameObject().AddComponent<CanvasGroup>();
    CanvasGroup& g2 = inner.gameObject().AddComponent<CanvasGroup>();
    leaf.color = Color(1, 1, 1, 0.8f);

    // The groups give 0.5 x 0.5 = 0.25. The leaf's own colour alpha of 0.8 is not part of the
    // effective alpha but is in the draw colour: 0.8 x 0.25 = 0.2.
    g1.set_alpha(0.5f);
    g2.set_alpha(0.5f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf.gameObject()), 0.25f);
    EXPECT_FLOAT_EQ(leaf.drawColor().a, 0.2f);
    g2.ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf.gameObject()), 0.5f) << "the outer group no longer counts";
    g2.ignoreParentGroups = false;
    g1.set_enabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf.gameObject()), 0.5f) << "a disabled group counts as absent";
    g1.set_enabled(true);
    // Clamping leaves this group at 1, so it no longer dims anything in the checks that follow.
    g1.set_alpha(7.0f);
    EXPECT_FLOAT_EQ(g1.alpha(), 1.0f) << "clamped";

    EXPECT_TRUE(sel.IsInteractable());
    g1.interactable = false;
    EXPECT_FALSE(sel.IsInteractable()) << "any group above decides";
    EXPECT_TRUE(CanvasGroup::AllowsRaycasts(leaf.gameObject()));
    g2.ignoreParentGroups = true;
    EXPECT_TRUE(sel.IsInteractable()) << "unless a nearer group ignores its parents";
    // IsInteractable answers at once, but the tint is only renewed during a step.
    world.Step();
    EXPECT_EQ(leaf.tint(), sel.colors.normalColor);
    // Ignoring the parents does not switch off the group's own setting, so the leaf is disabled
    // again.
    g2.interactable = false;
    world.Step();
    EXPECT_EQ(leaf.tint(), sel.colors.disabledColor) << "the tint follows the groups";
}

// Vertices of the filled outline, as text, for compact expectations.
std::string Shape(const Image& image) {
    std::string s;
    // Rounding to whole numbers hides small float errors from the radial cuts. The order of the
    // points is kept, so an expectation fixes the winding and the start point too; an empty shape
    // gives an empty text.
    for (Vector2 p : image.FillShape())
        s += engine::text::Concat({"(", std::to_string(static_cast<int>(std::lround(p.x))), ",",
                                   std::to_string(static_cast<int>(std::lround(p.y))), ")"});
    return s;
}

struct FillCase {
    const char* name;
    FillMethod method;
    // Its meaning depends on the method. In these cases 0 is left and 1 right for horizontal, 1 is
    // top for vertical, and for Radial360 0 is bottom and 2 top.
    int origin;
    bool clockwise;
    float amount;
    const char* shape;  // the 200 x 100 rect spans (-100,-50) to (100,50)
};

TEST_F(GraphicTest, FilledImagesShowTheirFraction) {
    Canvas& canvas = MakeCanvas("Canvas");
    Image& image = MakeBox(canvas, "Bar", Vector2::zero, Vector2(200, 100));
    image.type = ImageType::Filled;
    // A quarter of the 200 width is 50, so filling from the left ends at x -50. Clockwise from the
    // bottom sweeps the left side first, and a partial radial fill adds the centre (0,0) as a
    // corner. Radial180 turns about the middle of the bottom edge, (0,-50), so its half is again
    // the left side.
    const FillCase cases[] = {
        {"horizontal from the left", FillMethod::Horizontal, 0, true, 0.25f, "(-100,-50)(-50,-50)(-50,50)(-100,50)"},
        {"horizontal from the right", FillMethod::Horizontal, 1, true, 0.25f, "(50,-50)(100,-50)(100,50)(50,50)"},
        {"vertical from the top", FillMethod::Vertical, 1, true, 0.5f, "(-100,0)(100,0)(100,50)(-100,50)"},
        {"empty", FillMethod::Horizontal, 0, true, 0.0f, ""},
        {"radial half from the bottom, clockwise", FillMethod::Radial360, 0, true, 0.5f,
         "(0,50)(-100,50)(-100,-50)(0,-50)(0,0)"},
        {"radial quarter from the top, counter-clockwise", FillMethod::Radial360, 2, false, 0.25f,
         "(0,0)(0,50)(-100,50)(-100,0)"},
        {"radial90 full from bottom-left", FillMethod::Radial90, 0, true, 1.0f, "(100,-50)(100,50)(-100,50)(-100,-50)"},
        {"radial180 half from the bottom", FillMethod::Radial180, 0, true, 0.5f, "(0,50)(-100,50)(-100,-50)(0,-50)"},
    };
    // One image serves all cases; the four fill fields are set anew each time, so nothing carries
    // over.
    for (const FillCase& k : cases) {
        image.fillMethod = k.method;
        image.fillOrigin = k.origin;
        image.fillClockwise = k.clockwise;
        image.set_fillAmount(k.amount);
        EXPECT_EQ(Shape(image), k.shape) << k.name;
    }
    image.set_fillAmount(1.5f);
    EXPECT_FLOAT_EQ(image.fillAmount(), 1.0f);
    image.set_fillAmount(-1.0f);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.0f);
}

TEST_F(GraphicTest, PreserveAspectFitsTheSpriteInsideTheRectangle) {
    // Returns false for a name it does not know, which makes the image fall back to its whole
    // rectangle. The resolver is static and shared by all images, hence the reset at the end of
    // the test.
    Image::SetSpriteSizeResolver([](const std::string& name, Vector2& size) {
        if (name != "Coin") return false;
        size = Vector2(64, 32);
        return true;
    });
    Canvas& canvas = MakeCanvas("Canvas");
    Image& image = MakeBox(canvas, "Icon", Vector2::zero, Vector2(100, 100));
    image.sprite = "Coin";
    EXPECT_EQ(image.drawRect(), Rect(-50, -50, 100, 100));
    image.preserveAspect = true;
    // A 64 x 32 sprite is twice as wide as high. Fitted to the width of 100 it becomes 50 high,
    // and centring puts its lower edge at -25.
    EXPECT_EQ(image.drawRect(), Rect(-50, -25, 100, 50));
    image.sprite = "Unknown";
    EXPECT_EQ(image.drawRect(), Rect(-50, -50, 100, 100)) << "unknown size: the whole rectangle";
    image.sprite = "Coin";
    image.SetNativeSize();
    EXPECT_EQ(image.rectTransform()->size(), Vector2(64, 32));
    Image::SetSpriteSizeResolver(nullptr);
}

TEST_F(GraphicTest, DrawListIsBackToFrontWithGroupsAndMasks) {
    // The front canvas is made first, so creation order alone would give the wrong list.
    Canvas& top = MakeCanvas("Top", 5);
    Canvas& bottom = MakeCanvas("Bottom", 0);
    Image& over = MakeBox(top, "Over", Vector2::zero, Vector2(10, 10));
    Image& back = MakeBox(bottom, "Back", Vector2::zero, Vector2(10, 10));
    RectTransform& viewport = MakeRect(bottom, "Viewport", Vector2::zero, Vector2(100, 100));
    // The viewport is a mask without a graphic, so it clips its child but has no entry of its own.
    viewport.gameObject().AddComponent<RectMask>();
    Image& inside = MakeBox(viewport, "Inside", Vector2::zero, Vector2(10, 10));
    Image& hidden = MakeBox(bottom, "Hidden", Vector2::zero, Vector2(10, 10));
    hidden.gameObject().AddComponent<CanvasGroup>().set_alpha(0.0f);

    const std::vector<DrawItem> items = GraphicsInDrawOrder(world);
    std::vector<Graphic*> order;
    for (const DrawItem& d : items) order.push_back(d.graphic);
    EXPECT_EQ(order, (std::vector<Graphic*>{&back, &inside, &over})) << "an invisible graphic is left out";
    EXPECT_TRUE(items[1].clipped);
    // The clip is in screen coordinates: the canvas centre is at (960, 540), and half of the 100 x
    // 100 viewport is taken off each.
    EXPECT_EQ(items[1].clip, Rect(910, 490, 100, 100));

    // The mask clips the pointer too.
    inside.rectTransform()->set_anchoredPosition(Vector2(200, 0));
    // Inside now lies around x 200 while the viewport ends at 50, so its own rectangle is under
    // the pointer but the mask hides it.
    EXPECT_EQ(es->Raycast(At(200, 0)), nullptr);
}

}  // namespace
}  // namespace hf::test::ui
