// The screen checks have teeth: on a small canvas drawn in the window, each kind of fault they
// look for is reported (a text too long for its box, a text past the screen's edge, a text under
// a button, a missing sprite drawn as the magenta placeholder, a button cut by the edge), and the
// same canvas laid out well passes. Without this, a check that silently found nothing (no glyph
// boxes, no pixels) would pass every screen of the game.

#include <gtest/gtest.h>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <functional>
#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/window/WindowFixture.h"
#include "screens/ScreenCheck.h"

namespace hf::test::screens {
namespace {

class ScreenCheckTest : public window::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        canvas = &MakeCanvas();
        MakeFill<engine::ui::Image>(*canvas, "Backdrop").color = engine::Color(0.2f, 0.4f, 0.6f, 1.0f);
        auto& accent = MakeElement<engine::ui::Image>(*canvas, "Accent", {100, 100}, {300, 200});
        accent.color = engine::Color(0.9f, 0.7f, 0.2f, 1.0f);
        label = &MakeElement<engine::ui::Label>(*canvas, "Caption", {600, 500}, {600, 120});
        label->set_text("Fits well");
        label->set_fontSize(48);
        label->wordWrap = false;
        auto& face = MakeElement<engine::ui::Image>(*canvas, "Button", {1400, 200}, {300, 120});
        face.color = engine::Color(0.3f, 0.8f, 0.3f, 1.0f);
        button = &face.gameObject().AddComponent<engine::ui::Button>();
    }
    // Every check of one picture of the canvas.
    void Check() { CheckPicture(world, Frame(), "Fixture"); }
    // The failure messages the checks report on one picture, kept away from this test's result.
    std::string Reported(const std::function<void()>& change) {
        ::testing::TestPartResultArray results;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            change();
            Check();
        }
        std::string all;
        for (int i = 0; i < results.size(); ++i) all += std::string(results.GetTestPartResult(i).message()) + "\n";
        return all;
    }

    engine::ui::Canvas* canvas = nullptr;
    engine::ui::Label* label = nullptr;
    engine::ui::Button* button = nullptr;
};

TEST_F(ScreenCheckTest, AWellLaidOutScreenPasses) { Check(); }

TEST_F(ScreenCheckTest, EachFaultIsReported) {
    using ::testing::HasSubstr;
    auto place = [](engine::Component& c, engine::Vector2 at) { engine::ui::RectOf(c.gameObject())->set_anchoredPosition(at); };
    EXPECT_THAT(Reported([&] { label->set_text("A caption far too long for its box"); }),
                HasSubstr("overflows its 600 x 120 box"));
    label->set_text("Fits well");
    EXPECT_THAT(Reported([&] { place(*label, {1820, 500}); }), HasSubstr("runs past the edge of the screen"));
    place(*label, {600, 500});
    EXPECT_THAT(Reported([&] { place(*button, {650, 480}); }), HasSubstr("runs under the button"));
    EXPECT_THAT(Reported([&] { place(*button, {1800, 200}); }), HasSubstr("is cut by the edge of the screen"));
    place(*button, {1400, 200});

    engine::ui::Image* missing = nullptr;
    const std::string placeholder = Reported([&] {
        missing = &MakeElement<engine::ui::Image>(*canvas, "Missing", {100, 600}, {300, 300});
        missing->sprite = "Icons/NoSuchIcon";
    });
    EXPECT_THAT(placeholder, HasSubstr("a placeholder is drawn"));
    EXPECT_THAT(placeholder, HasSubstr("shows the missing sprite Icons/NoSuchIcon"));
    missing->gameObject().SetActive(false);

    EXPECT_EQ(Reported([] {}), "") << "laid out well again";
}

TEST_F(ScreenCheckTest, AFlatPictureIsBlank) {
    EXPECT_THAT(Reported([&] { canvas->gameObject().SetActive(false); }), ::testing::HasSubstr("the picture is blank"));
}

}  // namespace
}  // namespace hf::test::screens
