/*
 * Checks a screen marker that follows a target in the world: its scale by distance, its place on
 * the screen, the arrow shown when the target is out of view, and its colours. A test moves the
 * target, lets one frame pass so that the view recomputes, and reads the result from the marker's
 * rect, image, text and arrow. The camera is remembered in a static of the view, so it is cleared
 * around each test.
 */
#include <gtest/gtest.h>

#include "common/WorldFixture.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/hud/TargetIndicatorView.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using Views::TargetIndicatorView;

// A 1920 x 1080 screen, the main camera at the origin looking along +z with the player there, a
// centred 1600 x 900 border and a 100 x 100 marker in it with its arrow and text.
class TargetIndicatorViewTest : public hf::test::WorldTest {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(1920, 1080);
        engine::ui::SafeArea::Reset();
        // The static outlives a test's world; a camera left in it would belong to a world that is
        // gone.
        TargetIndicatorView::_mainCamera.reset();
        engine::GameObject& camera = tw.Make("Camera");
        camera.set_tag("MainCamera");
        camera.AddComponent<engine::Camera>();
        player = &tw.Make("Player").transform();

        engine::GameObject& canvas = engine::ui::CreateUiObject(world, "Canvas");
        canvas.AddComponent<engine::ui::Canvas>().Sync();
        engine::GameObject& border = engine::ui::CreateUiObject(world, "Border", &canvas.transform());
        engine::ui::RectOf(border)->set_sizeDelta({1600.0f, 900.0f});
        engine::GameObject& marker = engine::ui::CreateUiObject(world, "Marker", &border.transform());
        rect = engine::ui::RectOf(marker);
        rect->set_sizeDelta({100.0f, 100.0f});
        image = &marker.AddComponent<engine::ui::Image>();
        arrow = &engine::ui::CreateUiObject(world, "Arrow", &marker.transform()).transform();
        text = &engine::ui::CreateUiObject(world, "Text", &marker.transform()).AddComponent<engine::ui::Label>();
        target = &tw.Make("Target").transform();

        view = &marker.AddComponent<TargetIndicatorView>();
        view->player = player;
        view->indicatorImage = image;
        view->_indicatorDirectionImage = arrow;
        view->_indicatorText = text;
        // The colour differs from white, so a test can tell that the image took this colour while
        // the text took white.
        view->_indicatorImageColor = engine::Color(1.0f, 0.5f, 0.0f, 1.0f);
        view->target = target;
    }
    void TearDown() override { TargetIndicatorView::_mainCamera.reset(); }

    // The view works once per frame, so the marker is out of date until the frame after the move
    // has run.
    void Aim(const Vector3& at) {
        target->set_position(at);
        tw.Frames(1);
    }
    bool ArrowShown() const { return arrow->gameObject().activeSelf(); }

    engine::Transform* player = nullptr;
    engine::Transform* target = nullptr;
    engine::Transform* arrow = nullptr;
    engine::ui::RectTransform* rect = nullptr;
    engine::ui::Image* image = nullptr;
    engine::ui::Label* text = nullptr;
    TargetIndicatorView* view = nullptr;
};

TEST_F(TargetIndicatorViewTest, TheMarkerVanishesCloseByAndShrinksAsThePlayerComesNear) {
    // In order: exactly 35 m keeps the scale the marker had.
    const struct {
        float distance;
        float scale;
    } cases[] = {{10.0f, 0.0f}, {20.0f, 4.0f / 7.0f}, {35.0f, 4.0f / 7.0f}, {40.0f, 1.0f}, {35.0f, 1.0f}};
    for (const auto& c : cases) {
        Aim({0.0f, 0.0f, c.distance});
        EXPECT_NEAR(rect->localScale().x, c.scale, 1e-5f) << c.distance << " m";
    }
}

TEST_F(TargetIndicatorViewTest, ATargetAheadIsMarkedInPlaceWithoutTheArrow) {
    Aim({0.0f, 0.0f, 20.0f});
    EXPECT_FALSE(ArrowShown());
    // The raw position is in screen pixels, so straight ahead is the middle of 1920 x 1080, while
    // the anchored position is measured from the centre of the border and is zero there.
    EXPECT_NEAR(view->_rawPosition.x, 960.0f, 0.5f);
    EXPECT_NEAR(view->_rawPosition.y, 540.0f, 0.5f);
    EXPECT_NEAR(rect->anchoredPosition().magnitude(), 0.0f, 0.5f);
    EXPECT_EQ(image->color, view->_indicatorImageColor);
    EXPECT_EQ(text->color, engine::Color::white);
}

TEST_F(TargetIndicatorViewTest, ATargetBeyondTheBorderIsHeldAtTheBorderWithTheArrowTowardTheCentre) {
    // The marker is held with its whole square inside the border: 1600 / 2 - 50 = 750 across and
    // 900 / 2 - 50 = 400 up. The second target is too far out both ways, so it ends in a corner.
    const struct {
        Vector3 at;
        Vector2 anchored;
    } cases[] = {
        {{100.0f, 0.0f, 20.0f}, {750.0f, 0.0f}},
        {{-100.0f, 60.0f, 20.0f}, {-750.0f, 400.0f}},
        {{0.0f, -80.0f, 20.0f}, {0.0f, -400.0f}},
    };
    for (const auto& c : cases) {
        Aim(c.at);
        EXPECT_TRUE(ArrowShown());
        const Vector2 anchored = rect->anchoredPosition();
        EXPECT_NEAR(anchored.x, c.anchored.x, 0.5f);
        EXPECT_NEAR(anchored.y, c.anchored.y, 0.5f);
        // The anchored position points from the centre to the marker, so its reverse points back.
        // For (-750, 400), of length 850, that is about (0.88, -0.47).
        const Vector2 toCentre = anchored.normalized() * -1.0f;
        const Vector3 up = arrow->up();
        EXPECT_NEAR(up.x, toCentre.x, 1e-3f) << c.at.x << ", " << c.at.y;
        EXPECT_NEAR(up.y, toCentre.y, 1e-3f) << c.at.x << ", " << c.at.y;
    }
}

TEST_F(TargetIndicatorViewTest, WithoutATargetTheMarkerAndItsTextAreTransparent) {
    // A frame with a target comes first, so the marker is opaque and the zero alpha below is a
    // change made by losing the target.
    Aim({0.0f, 0.0f, 20.0f});
    view->target.reset();
    tw.Frames(1);
    EXPECT_EQ(image->color.a, 0.0f);
    EXPECT_EQ(text->color.a, 0.0f);
}

}  // namespace
