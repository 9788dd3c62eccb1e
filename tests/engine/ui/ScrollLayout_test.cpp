// Scroll views (normalized position, dragging, inertia in real time) and layout groups.

#include "UiFixture.h"

namespace hf::test::ui {
namespace {

// Scrolls a tall content behind a masked viewport by normalized position and by simulated drags,
// then places children with row and column groups, checking the results against worked-out
// numbers. The scroll tests share the content built in SetUp, whose anchored y serves as the
// scroll offset: 0 shows its top and 900 its bottom. The layout tests build their own canvases and
// read rectangles only after a layout pass, which they get from UpdateLayout or from a world step.
class ScrollRectTest : public UiTest {
protected:
    // A 400 x 300 viewport with a 400 x 1200 content anchored at its top.
    void SetUp() override {
        Canvas& canvas = MakeCanvas("Canvas");
        Image& view = MakeBox(canvas, "Map", Vector2::zero, Vector2(400, 300));
        view.gameObject().AddComponent<RectMask>();
        scroll = &view.gameObject().AddComponent<ScrollRect>();
        content = &MakeRect(*RectOf(view.gameObject()), "Content", Vector2::zero, Vector2(0, 1200));
        // Stretched across the viewport's top edge, the zero width in the size delta means the
        // full 400. The height stays 1200, which leaves 1200 - 300 = 900 hidden.
        content->SetAnchors(Vector2(0, 1), Vector2(1, 1));
        content->set_pivot(Vector2(0.5f, 1));
        content->set_anchoredPosition(Vector2::zero);
        scroll->content = Ref<RectTransform>(*content);
        scroll->horizontal = false;
        scroll->movementType = MovementType::Clamped;
    }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, NormalizedPositionMapsTheContentRange) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f) << "top aligned";
    scroll->set_verticalNormalizedPosition(0.0f);
    EXPECT_NEAR(content->anchoredPosition().y, 900.0f, 1e-3f) << "bottom aligned: moved up by the hidden 900";
    // The normalized value counts from the bottom, so 0.25 gives an offset of (1 - 0.25) * 900 =
    // 675.
    scroll->set_verticalNormalizedPosition(0.25f);
    EXPECT_NEAR(content->anchoredPosition().y, 675.0f, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4f);
    std::vector<Vector2> seen;
    // Added after the earlier moves, so the list holds only what the next call raises: one event,
    // although that call sets both axes.
    scroll->onValueChanged.Add([&](Vector2 p) { seen.push_back(p); });
    scroll->set_normalizedPosition(Vector2(0.3f, 0.5f));
    ASSERT_EQ(seen.size(), 1u) << "the horizontal axis has nothing to scroll";
    EXPECT_NEAR(seen[0].y, 0.5f, 1e-4f);

    content->set_sizeDelta(Vector2(0, 200));
    content->set_anchoredPosition(Vector2::zero);
    const float before = content->anchoredPosition().y;
    scroll->set_verticalNormalizedPosition(0.0f);
    EXPECT_EQ(content->anchoredPosition().y, before) << "content smaller than the view does not scroll";
}

TEST_F(ScrollRectTest, DragScrollsAndClampsAndInertiaRunsInRealTime) {
    Time::set_timeScale(0.0f);  // a popup pauses the game; the map still scrolls
    input.PointerDown(At(0, -100));
    world.Step();
    // The finger travels from -100 to 50, and the content must move by all 150, including the
    // distance covered before the drag was recognised.
    for (float y : {-60.0f, -20.0f, 50.0f}) {
        input.PointerMove(At(0, y));
        world.Step();
    }
    EXPECT_NEAR(content->anchoredPosition().y, 150.0f, 1e-2f) << "the content follows the finger from the press";
    input.PointerUp(At(0, 50));
    world.Step();

    // Back to the top with any leftover coasting stopped, so movement after the next release comes
    // from that flick alone.
    scroll->set_verticalNormalizedPosition(1.0f);
    scroll->StopMovement();
    // The whole 100 pixels pass in a single frame, which makes the release fast enough to coast.
    Drag(At(0, -100), At(0, 0), 1);
    const float afterFlick = content->anchoredPosition().y;
    world.RunFrames(30);
    EXPECT_GT(content->anchoredPosition().y, afterFlick) << "coasting after a quick drag";
    world.RunFrames(600);
    const float settled = content->anchoredPosition().y;
    // Resting short of 900 shows that the content slowed down by itself and was not stopped by the
    // clamp. The exact comparison ten frames later requires the speed to reach zero, not merely to
    // become small.
    EXPECT_LT(settled, 900.0f);
    world.RunFrames(10);
    EXPECT_EQ(content->anchoredPosition().y, settled) << "coasting comes to rest";
    // Each drag covers 240 pixels, so four make 960, more than the 900 range even without any
    // coasting.
    for (int i = 0; i < 4; ++i) Drag(At(0, -100), At(0, 140), 1);
    world.RunFrames(600);
    EXPECT_NEAR(content->anchoredPosition().y, 900.0f, 1e-2f) << "clamped at the bottom";
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
}

TEST_F(ScrollRectTest, ElasticContentSpringsBack) {
    scroll->movementType = MovementType::Elastic;
    // The content already rests at its top, so a downward drag can only pull it past the limit.
    Drag(At(0, 0), At(0, -200), 4);
    const float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, 0.0f) << "pulled past the top";
    EXPECT_GT(pulled, -200.0f) << "by less than the pointer moved";
    world.RunFrames(120);
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1e-2f);
}

class LayoutTest : public UiTest {};

// One row of the table below. The main axis is the height for a column and the width for a row,
// and the flags and size refer to that axis.
struct LayoutCase {
    const char* name;
    bool vertical;
    bool controlMain, expandMain;
    TextAlignment alignment;
    // Expected screen x (horizontal) or y (vertical) of each child's centre, from the screen
    // centre, and the child size along the axis.
    std::vector<float> centres;
    float size;
};

TEST_F(LayoutTest, GroupsPlaceChildrenWithPaddingAndSpacing) {
    // A 500 x 300 group, padding 10 all round, spacing 20, three children of 100 x 50.
    const LayoutCase cases[] = {
        {"row, no expansion", false, false, false, TextAlignment::UpperLeft, {-190, -70, 50}, 100},
        {"row centred", false, false, false, TextAlignment::MiddleCenter, {-120, 0, 120}, 100},
        {"row right", false, false, false, TextAlignment::UpperRight, {-50, 70, 190}, 100},
        {"row expanding cells, children keep their size", false, false, true, TextAlignment::UpperLeft,
         {-190, -23.333f, 143.333f}, 100},
        {"row controlling and expanding (no preferred sizes)", false, true, true, TextAlignment::UpperLeft,
         {-166.667f, 0, 166.667f}, 146.667f},
        {"column from the top", true, false, false, TextAlignment::UpperLeft, {115, 45, -25}, 50},
        {"column bottom", true, false, false, TextAlignment::LowerCenter, {25, -45, -115}, 50},
    };
    // The row's inner space runs from -240 to 240. Unexpanded, the first centre is -240 + 50 =
    // -190 and the next lies 100 + 20 further, at -70. Expanding shares 480 - 2 * 20 = 440 among
    // three cells of 146.667, so starts lie 166.667 apart and the second centre is -23.333. With
    // the width controlled too, children fill their cells and the first centre becomes -240 +
    // 73.333 = -166.667.
    for (const LayoutCase& k : cases) {
        SCOPED_TRACE(k.name);
        Canvas& canvas = MakeCanvas("Canvas");
        GameObject& go = MakeRect(canvas, "Group", Vector2::zero, Vector2(500, 300)).gameObject();
        // Both branches are cast to the common base because a conditional expression needs one
        // type for its two results.
        LayoutGroup& g = k.vertical ? static_cast<LayoutGroup&>(go.AddComponent<VerticalLayoutGroup>())
                                    : static_cast<LayoutGroup&>(go.AddComponent<HorizontalLayoutGroup>());
        g.padding = Padding{10, 10, 10, 10};
        g.spacing = 20;
        g.childAlignment = k.alignment;
        (k.vertical ? g.childControlHeight : g.childControlWidth) = k.controlMain;
        (k.vertical ? g.childForceExpandHeight : g.childForceExpandWidth) = k.expandMain;
        (k.vertical ? g.childForceExpandWidth : g.childForceExpandHeight) = false;
        std::vector<RectTransform*> kids;
        for (int i = 0; i < 3; ++i) kids.push_back(&MakeRect(*RectOf(go), "Item" + std::to_string(i), Vector2::zero, Vector2(100, 50)));
        es->UpdateLayout();
        for (std::size_t i = 0; i < kids.size(); ++i) {
            const Rect r = kids[i]->screenRect();
            const float centre = k.vertical ? r.center().y - 540.0f : r.center().x - 960.0f;
            EXPECT_NEAR(centre, k.centres[i], 1e-2f) << "child " << i;
            EXPECT_NEAR(k.vertical ? r.height : r.width, k.size, 1e-2f) << "child " << i;
        }
        // Destroyed at once, so the next case does not lay out or measure beside this canvas.
        DestroyImmediate(canvas.gameObject());
    }
}

TEST_F(LayoutTest, GroupsRebuildWhenTheirChildrenChangeAndOnlyThen) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& list = MakeRect(canvas, "List", Vector2::zero, Vector2(300, 600));
    VerticalLayoutGroup& g = list.gameObject().AddComponent<VerticalLayoutGroup>();
    g.spacing = 10;
    g.childForceExpandHeight = false;
    g.childControlWidth = true;
    RectTransform& a = MakeRect(list, "A", Vector2::zero, Vector2(50, 100));
    RectTransform& b = MakeRect(list, "B", Vector2::zero, Vector2(50, 100));
    world.Step();
    // The list's top edge is at 540 + 300; A's height of 100 and the spacing of 10 put B's top 110
    // below it.
    EXPECT_NEAR(b.screenRect().yMax(), 540 + 300 - 110, 1e-3f);
    EXPECT_NEAR(a.screenRect().width, 300.0f, 1e-3f) << "controlled and expanded across";

    // Nothing the group depends on changes here, so the next pass must leave B where this puts it.
    // Hiding A further down does trigger a rebuild, which also discards this offset.
    b.set_localPosition(b.localPosition() + Vector3(0, 175, 0));
    world.Step();
    EXPECT_NEAR(b.screenRect().yMax(), 540 + 300 - 110 + 175, 1e-3f) << "nothing changed: a move by code stays";

    a.gameObject().SetActive(false);
    world.Step();
    EXPECT_NEAR(b.screenRect().yMax(), 540 + 300, 1e-3f) << "a hidden child leaves the layout";
    a.gameObject().SetActive(true);
    // With A now behind B, the second slot belongs to A, 110 below the top. The added
    // LayoutElement does not ignore the layout, so A still takes its place.
    a.SetAsLastSibling();
    LayoutElement& e = a.gameObject().AddComponent<LayoutElement>();
    e.ignoreLayout = false;
    world.Step();
    EXPECT_NEAR(a.screenRect().yMax(), 540 + 300 - 110, 1e-3f) << "the order follows the siblings";

    ContentSizeFitter& fit = list.gameObject().AddComponent<ContentSizeFitter>();
    fit.verticalFit = FitMode::PreferredSize;
    world.Step();
    // Two children of 100 and one gap of 10 make 210, down from the list's original 600.
    EXPECT_NEAR(list.size().y, 210.0f, 1e-3f) << "fitted to the children and the spacing";
}

TEST_F(LayoutTest, GroupsShownLaterOrOutlivingAnotherStillPlaceTheirChildren) {
    // One group is destroyed while enabled; another sits on a hidden panel until it is shown, and
    // a fitter is switched off and on again. Each must still work in the next layout pass.
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& first = MakeRect(canvas, "First", Vector2::zero, Vector2(300, 600));
    first.gameObject().AddComponent<VerticalLayoutGroup>();
    RectTransform& panel = MakeRect(canvas, "Panel", Vector2::zero, Vector2(300, 600));
    panel.gameObject().SetActive(false);
    // The group is added while the panel is already inactive, so the first pass below runs before
    // this group has ever been active.
    panel.gameObject().AddComponent<VerticalLayoutGroup>().childForceExpandHeight = false;
    RectTransform& a = MakeRect(panel, "A", Vector2::zero, Vector2(50, 100));
    world.Step();
    DestroyImmediate(first.gameObject());
    panel.gameObject().SetActive(true);
    world.Step();
    EXPECT_NEAR(a.screenRect().yMax(), 540 + 300, 1e-3f) << "placed at the top once shown";

    ContentSizeFitter& fit = panel.gameObject().AddComponent<ContentSizeFitter>();
    fit.verticalFit = FitMode::PreferredSize;
    // Switched off before any frame has run, so no pass can have fitted the panel and its 600 must
    // remain.
    fit.set_enabled(false);
    world.Step();
    EXPECT_NEAR(panel.size().y, 600.0f, 1e-3f) << "a switched-off fitter leaves the size";
    fit.set_enabled(true);
    world.Step();
    // The panel has a single child of 100 and therefore no gap to add.
    EXPECT_NEAR(panel.size().y, 100.0f, 1e-3f) << "switched on again, it fits";
}

}  // namespace
}  // namespace hf::test::ui
