// Rect geometry: anchors, pivot, size delta; canvas scaling at other screen sizes; what follows a
// parent's resize; the safe area.

#include "UiFixture.h"

namespace hf::test::ui {
namespace {

void ExpectRect(const Rect& got, const Rect& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.width, want.width, 1e-3f) << what;
    EXPECT_NEAR(got.height, want.height, 1e-3f) << what;
}

class RectTransformTest : public UiTest {};

struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    // In canvas units from the canvas's bottom-left corner (a 1920 x 1080 canvas).
    Rect canvasRect;
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangle) {
    Canvas& canvas = MakeCanvas("Canvas");
    const AnchorCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {860, 490, 200, 100}},
        {"centred, moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {50, -40}, {910, 450, 200, 100}},
        {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {300, 80}, {20, -10}, {20, 990, 300, 80}},
        {"bottom-right corner, centre pivot", {1, 0}, {1, 0}, {0.5f, 0.5f}, {100, 100}, {-60, 60}, {1810, 10, 100, 100}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -20}, {0, 0}, {20, 10, 1880, 1060}},
        {"stretched across the top band", {0, 0.9f}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 972, 1920, 108}},
        {"stretched, pivot off centre, moved", {0.25f, 0}, {0.75f, 1}, {0, 0}, {-100, 0}, {10, 0}, {490, 0, 860, 1080}},
    };
    for (const AnchorCase& k : cases) {
        RectTransform& rt = MakeRect(canvas, k.name, Vector2::zero, Vector2::zero);
        rt.SetAnchors(k.anchorMin, k.anchorMax);
        rt.set_pivot(k.pivot);
        rt.set_sizeDelta(k.sizeDelta);
        rt.set_anchoredPosition(k.anchored);
        ExpectRect(rt.canvasRect(), k.canvasRect, k.name);
        ExpectRect(rt.screenRect(), k.canvasRect, k.name);  // scale 1 at the reference size
        EXPECT_NEAR(rt.rect().x, -k.pivot.x * k.canvasRect.width, 1e-3f) << k.name;
    }
}

struct ScreenCase {
    int width, height;
    float match;
    float scale;
};

TEST_F(RectTransformTest, CanvasScalesFromTheReferenceAtOtherScreenSizes) {
    Canvas& canvas = MakeCanvas("Canvas");
    CanvasScaler& scaler = *canvas.GetComponent<CanvasScaler>();
    RectTransform& corner = MakeRect(canvas, "Corner", Vector2::zero, Vector2(200, 100));
    corner.SetAnchors(Vector2(1, 1), Vector2(1, 1));
    corner.set_pivot(Vector2(1, 1));
    corner.set_anchoredPosition(Vector2(-10, -10));
    const ScreenCase cases[] = {
        {1920, 1080, 0.0f, 1.0f},  {960, 540, 0.0f, 0.5f},  {3840, 2160, 1.0f, 2.0f},
        {2400, 1080, 0.0f, 1.25f}, {2400, 1080, 1.0f, 1.0f}, {2400, 1080, 0.5f, std::sqrt(1.25f)},
        {1080, 1920, 0.0f, 0.5625f},
    };
    for (const ScreenCase& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.width << "x" << k.height << " match " << k.match);
        Screen::SetResolution(k.width, k.height);
        scaler.matchWidthOrHeight = k.match;
        EXPECT_NEAR(canvas.effectiveScaleFactor(), k.scale, 1e-4f);
        const Vector2 size = canvas.size();
        EXPECT_NEAR(size.x, static_cast<float>(k.width) / k.scale, 1e-2f);
        EXPECT_NEAR(size.y, static_cast<float>(k.height) / k.scale, 1e-2f);
        // The corner box keeps its margin in canvas units, so in pixels it scales.
        const Rect px = corner.screenRect();
        EXPECT_NEAR(px.xMax(), static_cast<float>(k.width) - 10.0f * k.scale, 1e-2f);
        EXPECT_NEAR(px.yMax(), static_cast<float>(k.height) - 10.0f * k.scale, 1e-2f);
        EXPECT_NEAR(px.width, 200.0f * k.scale, 1e-2f);
        const Vector2 centre = corner.screenCenter();
        EXPECT_NEAR(centre.x, px.center().x, 1e-2f);
    }
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsRectangle) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& panel = MakeRect(canvas, "Panel", Vector2::zero, Vector2(400, 300));
    RectTransform& pin = MakeRect(panel, "Pin", Vector2(10, -10), Vector2(50, 50));
    pin.SetAnchors(Vector2(0, 1), Vector2(0, 1));
    pin.set_anchoredPosition(Vector2(10, -10));
    RectTransform& fill = MakeRect(panel, "Fill", Vector2::zero, Vector2(-20, -20));
    fill.SetAnchors(Vector2::zero, Vector2::one);

    panel.set_sizeDelta(Vector2(600, 500));
    EXPECT_EQ(pin.anchoredPosition(), Vector2(10, -10)) << "kept against the moved corner";
    ExpectRect(pin.canvasRect(), Rect(960 - 300 + 10 - 25, 540 + 250 - 10 - 25, 50, 50), "pin");
    ExpectRect(fill.canvasRect(), Rect(960 - 290, 540 - 240, 580, 480), "fill");

    // A direct write of the local position wins and reads back as the anchored position.
    pin.set_localPosition(Vector3(0, 0, 0));
    EXPECT_EQ(pin.anchoredPosition(), Vector2(300, -250));

    // Re-parenting without keeping the world position keeps the anchored position.
    RectTransform& other = MakeRect(canvas, "Other", Vector2(500, 0), Vector2(100, 100));
    pin.set_anchoredPosition(Vector2(5, -5));
    pin.SetParent(&other, false);
    EXPECT_EQ(pin.anchoredPosition(), Vector2(5, -5));
    ExpectRect(pin.canvasRect(), Rect(960 + 450 + 5 - 25, 540 + 50 - 5 - 25, 50, 50), "pin in other");

    // A pivot change moves the rectangle around the same anchored point.
    pin.set_pivot(Vector2(0, 1));
    ExpectRect(pin.canvasRect(), Rect(960 + 450 + 5, 540 + 50 - 5 - 50, 50, 50), "pin, top-left pivot");
}

TEST_F(RectTransformTest, TheLayoutPassPlacesReparentedBranchesWithoutBeingAsked) {
    // Nothing queries these elements: only the frame's layout pass can re-place them. A band
    // stretched across its parent carries a tip at its right end; moving the band into a wider
    // parent widens it, so the tip, itself untouched, must move too; and back again, since a
    // pass must see changes made after an earlier pass.
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& small = MakeRect(canvas, "Small", Vector2(-500, 0), Vector2(100, 100));
    RectTransform& wide = MakeRect(canvas, "Wide", Vector2(500, 0), Vector2(800, 400));
    RectTransform& band = MakeRect(small, "Band", Vector2::zero, Vector2(0, 20));
    band.SetAnchors(Vector2(0, 0.5f), Vector2(1, 0.5f));
    RectTransform& tip = MakeRect(band, "Tip", Vector2::zero, Vector2(10, 10));
    tip.SetAnchors(Vector2(1, 0.5f), Vector2(1, 0.5f));
    tip.set_anchoredPosition(Vector2(-5, 0));
    world.Step();
    auto local = [](const RectTransform& rt) { return Vector2(rt.localPosition().x, rt.localPosition().y); };
    EXPECT_EQ(local(tip), Vector2(45, 0));

    band.SetParent(&wide, false);
    world.Step();
    EXPECT_EQ(local(tip), Vector2(395, 0)) << "the widened band's end";
    world.Step();
    band.SetParent(&small, false);
    world.Step();
    EXPECT_EQ(local(tip), Vector2(45, 0)) << "back in the small parent";

    // A local position written by code is the element's new place, read back after the pass.
    tip.set_localPosition(Vector3(0, 30, 0));
    world.Step();
    EXPECT_EQ(local(tip), Vector2(0, 30));
    EXPECT_EQ(tip.anchoredPosition(), Vector2(-50, 30));
}

TEST_F(RectTransformTest, ScaledAndRotatedElementsHitAsDrawn) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& box = MakeRect(canvas, "Box", Vector2::zero, Vector2(200, 100));
    box.set_localScale(Vector3(2, 2, 1));
    EXPECT_TRUE(box.ContainsScreenPoint(At(190, 0)));
    EXPECT_FALSE(box.ContainsScreenPoint(At(210, 0)));
    box.set_localEulerAngles(Vector3(0, 0, 90));
    EXPECT_TRUE(box.ContainsScreenPoint(At(0, 190)));
    EXPECT_FALSE(box.ContainsScreenPoint(At(190, 0)));
    box.set_localScale(Vector3(0, 0, 1));
    EXPECT_FALSE(box.ContainsScreenPoint(At(0, 0))) << "zero scale covers nothing, not its centre";
}

TEST_F(RectTransformTest, SafeAreaFitsAnElementInsideTheNotch) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& safe = MakeRect(canvas, "Safe", Vector2::zero, Vector2(10, 10));
    EXPECT_EQ(SafeArea::Get(), Rect(0, 0, 1920, 1080)) << "the whole screen unless set";
    SafeArea::Set(Rect(96, 0, 1920 - 192, 1040));
    SafeArea::Fit(safe);
    ExpectRect(safe.screenRect(), Rect(96, 0, 1728, 1040), "fitted");
    SafeArea::Set(Rect(-50, -50, 5000, 5000));
    EXPECT_EQ(SafeArea::Get(), Rect(0, 0, 1920, 1080)) << "clipped to the screen";
}

}  // namespace
}  // namespace hf::test::ui
