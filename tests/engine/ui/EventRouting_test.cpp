// Pointer routing: which element takes a press, what makes a click, what blocks and what passes.

#include "UiFixture.h"

#include "engine/core/Log.h"

namespace hf::test::ui {
namespace {

// Feeds pointer input to a small overlapping layout and checks who hears it. Probes on the
// elements append entries such as "A:down" to the shared events list, which the tests clear
// between gestures. Input set through the input object is handled when the world steps, so a Step
// follows the moves and presses; calls made on the event system itself answer at once. Tests
// change sibling order, canvases and groups as they go, and later checks in a test build on those
// changes.
class EventRoutingTest : public UiTest {
protected:
    // Two overlapping siblings A (earlier) and B (later) on a canvas of order 0, a box C on a
    // canvas of order 1 covering B's right half, and a probe on each.
    void SetUp() override {
        // With centre and size given, A spans x -250 to 50, B -50 to 250 and C 200 to 400, all
        // from y -100 to 100. So x -200 is A alone, 0 is B over A, 220 is C over B, and 700 is
        // empty.
        low = &MakeCanvas("Low", 0);
        high = &MakeCanvas("High", 1);
        a = &MakeBox(*low, "A", Vector2(-100, 0), Vector2(300, 200));
        b = &MakeBox(*low, "B", Vector2(100, 0), Vector2(300, 200));
        c = &MakeBox(*high, "C", Vector2(300, 0), Vector2(200, 200));
        for (Image* i : {a, b, c}) i->gameObject().AddComponent<PointerProbe>();
    }
    std::string TopAt(Vector2 p) {
        GameObject* hit = es->Raycast(p);
        // A dash stands for no hit, so a failed expectation prints names and not pointers.
        return hit ? hit->name() : "-";
    }
    Canvas* low = nullptr;
    Canvas* high = nullptr;
    Image* a = nullptr;
    Image* b = nullptr;
    Image* c = nullptr;
};

TEST_F(EventRoutingTest, TopmostElementWinsAcrossSiblingsChildrenAndCanvases) {
    EXPECT_EQ(TopAt(At(-200, 0)), "A") << "A alone";
    EXPECT_EQ(TopAt(At(0, 0)), "B") << "the later sibling is on top";
    EXPECT_EQ(TopAt(At(220, 0)), "C") << "the canvas of higher order is on top";
    EXPECT_EQ(TopAt(At(700, 0)), "-");

    // B stays behind A for the rest of this test. The checks at x 220 are not affected, because A
    // ends at x 50.
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(TopAt(At(0, 0)), "A") << "sibling order decides, not creation";
    high->sortingOrder = -1;
    EXPECT_EQ(TopAt(At(220, 0)), "B") << "sort order decides across canvases";
    high->sortingOrder = 0;
    EXPECT_EQ(TopAt(At(220, 0)), "C") << "equal orders: the canvas made later is on top";

    // Centred on A, the child covers x -120 to -80. B starts at -50, so the list at -100 holds
    // just the child and then A, front to back.
    Image& child = MakeBox(*a, "AChild", Vector2(0, 0), Vector2(40, 40));
    EXPECT_EQ(TopAt(At(-100, 0)), "AChild") << "a child draws over its parent";
    const std::vector<RaycastHit> all = es->RaycastAll(At(-100, 0));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].graphic, &child);
    EXPECT_EQ(all[1].graphic, a);
}

TEST_F(EventRoutingTest, ClickNeedsPressAndReleaseOnTheSameElement) {
    Tap(At(-200, 0));
    EXPECT_EQ(events, (std::vector<std::string>{"A:down", "A:up", "A:click"}));

    events.clear();
    input.PointerDown(At(-200, 0));
    world.Step();
    // At (0, 80) A and B overlap and B is on top. The release still goes to A, which took the
    // press, and B hears nothing.
    input.PointerMove(At(0, 80));
    world.Step();
    input.PointerUp(At(0, 80));
    world.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"A:down", "A:up"})) << "released over B: no click at all";

    events.clear();
    // Leaving the element in the middle of a press does not cancel the click; what counts is where
    // the pointer is at the release.
    input.PointerDown(At(-200, 0));
    world.Step();
    input.PointerMove(At(0, 80));
    world.Step();
    input.PointerMove(At(-200, 10));
    world.Step();
    input.PointerUp(At(-200, 10));
    world.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"A:down", "A:up", "A:click"})) << "back over A before the release";

    events.clear();
    // No Step between the two calls: both reach the event system in one gap. It handles one change
    // per step, so a very quick tap is not lost.
    input.PointerDown(At(-200, 0));
    input.PointerUp(At(-200, 0));
    world.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"A:down"})) << "press and release in one gap: the press first";
    world.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"A:down", "A:up", "A:click"})) << "then the release";
}

TEST_F(EventRoutingTest, PressesRouteToTheNearestHandlerAbove) {
    // A plain image inside A has no handler: A takes the press; a button below takes the click.
    Image& icon = MakeBox(*a, "Icon", Vector2(0, 0), Vector2(40, 40));
    // The tap hits Icon, which lies on top at A's centre but carries no probe. The search for a
    // handler then climbs to its parent A.
    Tap(icon.rectTransform()->screenCenter());
    EXPECT_EQ(events, (std::vector<std::string>{"A:down", "A:up", "A:click"}));
}

struct BlockCase {
    const char* name;
    // What is done to B (the top element at the probe point, over A).
    void (*change)(Image& b, CanvasGroup* group);
    // Who hears the tap: "B", "A" (passes through) or "" (consumed by a blocked element).
    const char* heard;
};

TEST_F(EventRoutingTest, BlockingAndPassingThrough) {
    // Each case makes its own B over A.
    DestroyImmediate(b->gameObject());
    // Three outcomes are told apart: B takes the tap, the tap falls through to A, or a blocked B
    // swallows it so that nobody hears it.
    const BlockCase cases[] = {
        {"untouched", [](Image&, CanvasGroup*) {}, "B"},
        {"group blocks no raycasts", [](Image&, CanvasGroup* g) { g->blocksRaycasts = false; }, "A"},
        {"group not interactable", [](Image&, CanvasGroup* g) { g->interactable = false; }, ""},
        {"disabled group counts as absent", [](Image&, CanvasGroup* g) {
             // Set before the group is disabled. If a disabled group still counted, this value
             // would send the tap on to A, so hearing B shows that it is ignored.
             g->blocksRaycasts = false;
             g->set_enabled(false);
         }, "B"},
        {"raycastTarget off", [](Image& i, CanvasGroup*) { i.raycastTarget = false; }, "A"},
        {"graphic disabled", [](Image& i, CanvasGroup*) { i.set_enabled(false); }, "A"},
        {"object inactive", [](Image& i, CanvasGroup*) { i.gameObject().SetActive(false); }, "A"},
        {"scaled to nothing", [](Image& i, CanvasGroup*) { i.transform().set_localScale(Vector3::zero); }, "A"},
        {"alpha zero still blocks", [](Image&, CanvasGroup* g) { g->set_alpha(0.0f); }, "B"},
    };
    for (const BlockCase& k : cases) {
        SCOPED_TRACE(k.name);
        // The group sits on a wrapper above B, so B's own object stays as it was.
        GameObject& wrap = CreateUiObject(world, "Wrap", &low->transform());
        // Anchors from zero to one with no extra size make the wrapper fill the canvas, so B's
        // position of (100, 0) lands where SetUp had put it, over A.
        RectOf(wrap)->SetAnchors(Vector2::zero, Vector2::one);
        RectOf(wrap)->set_sizeDelta(Vector2::zero);
        Image& top = MakeBox(*RectOf(wrap), "B", Vector2(100, 0), Vector2(300, 200));
        top.gameObject().AddComponent<PointerProbe>();
        CanvasGroup& group = wrap.AddComponent<CanvasGroup>();
        // Applied after the element, its probe and the group exist, and before the tap.
        k.change(top, &group);
        events.clear();
        Tap(At(0, 0));
        const std::string heard = k.heard;
        if (heard.empty()) EXPECT_TRUE(events.empty()) << ::testing::PrintToString(events);
        else EXPECT_EQ(events, (std::vector<std::string>{heard + ":down", heard + ":up", heard + ":click"}));
        // Removed at once, since a B left behind by an earlier case would take the tap in those
        // where it has to reach A.
        DestroyImmediate(wrap);
    }
}

TEST_F(EventRoutingTest, PointerOverUiTest) {
    input.PointerMove(At(-200, 0));
    // The pointer's own state is brought up to date by a step; IsPointOverGameObject below takes a
    // position and needs none.
    world.Step();
    EXPECT_TRUE(es->IsPointerOverGameObject());
    input.PointerMove(At(700, 300));
    world.Step();
    EXPECT_FALSE(es->IsPointerOverGameObject());
    a->raycastTarget = false;
    EXPECT_FALSE(es->IsPointOverGameObject(At(-200, 0))) << "only pointer targets count";
    CanvasGroup& g = c->gameObject().AddComponent<CanvasGroup>();
    g.interactable = false;
    EXPECT_TRUE(es->IsPointOverGameObject(At(300, 0))) << "a blocking, non-interactable element is still UI";
    // At x 0 only A and B are candidates, and both are on this canvas. A is already no raycast
    // target, so it is B that must stop counting.
    low->set_enabled(false);
    EXPECT_FALSE(es->IsPointOverGameObject(At(0, 0))) << "a disabled canvas takes nothing";
}

TEST_F(EventRoutingTest, PressingASelectableSelectsItAndPressingElsewhereClears) {
    Button& button = b->gameObject().AddComponent<Button>();
    EXPECT_EQ(es->currentSelectedGameObject(), nullptr);
    Tap(At(0, 0));
    ASSERT_EQ(es->currentSelectedGameObject(), &button.gameObject());
    EXPECT_EQ(es->currentSelectedGameObject()->layer(), kUiLayer);
    // The selection is cleared by the press alone, before the release. The release afterwards
    // leaves the pointer up for the next tap.
    input.PointerDown(At(-200, 0));
    world.Step();
    EXPECT_EQ(es->currentSelectedGameObject(), nullptr) << "A is no selectable: the press clears";
    input.PointerUp(At(-200, 0));
    world.Step();
    Tap(At(0, 0));
    b->gameObject().SetActive(false);
    world.Step();
    EXPECT_EQ(es->currentSelectedGameObject(), nullptr) << "a deactivated selection is dropped";
}

TEST_F(EventRoutingTest, ADragTakesThePressAwayFromADifferentObject) {
    // A drag handler (like a scroll view) above a pressable child.
    DragProbe& list = a->gameObject().AddComponent<DragProbe>();
    Image& row = MakeBox(*a, "Row", Vector2(0, 0), Vector2(100, 50));
    row.gameObject().AddComponent<PointerProbe>();
    events.clear();
    // Row takes the press, then the drag moves 60 up and A, the nearest drag handler, takes over.
    // Row gets its up when the drag begins and not at the end, and no click follows.
    Drag(At(-100, 0), At(-100, 60), 3);
    EXPECT_EQ(events, (std::vector<std::string>{"Row:down", "A:begin", "Row:up", "A:end"}));
    EXPECT_EQ(list.drags, 3);

    events.clear();
    es->dragThreshold = 100.0f;
    // A move of 20 stays under the threshold of 100 and also inside Row, whose half height is 25,
    // so the release still counts as a click on it.
    Drag(At(-100, 0), At(-100, 20), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"Row:down", "Row:up", "Row:click"})) << "below the threshold: a tap";
}

// A handler that throws is logged with its type; the other handlers and the routing go on.
class Thrower : public Component, public PointerDownHandler {
public:
    void OnPointerDown(PointerEventData&) override { throw std::runtime_error("broken handler"); }
};

TEST_F(EventRoutingTest, AThrowingHandlerDoesNotBreakRouting) {
    // Sits on the same object as A's probe, which has to hear the down event although this handler
    // throws on it.
    a->gameObject().AddComponent<Thrower>();
    // Has to exist before the tap in order to catch the message.
    log::Capture capture;
    Tap(At(-200, 0));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "broken handler"));
    EXPECT_EQ(events, (std::vector<std::string>{"A:down", "A:up", "A:click"}));
}

TEST_F(EventRoutingTest, DirectCallsRouteLikeInput) {
    // Runs the press, release and click inside the call, so no world step is needed before the
    // events are read.
    es->Tap(At(-200, 0));
    EXPECT_EQ(events, (std::vector<std::string>{"A:down", "A:up", "A:click"}));
}

}  // namespace
}  // namespace hf::test::ui
