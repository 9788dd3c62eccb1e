// What the player sees of the start-up, drawn by the real renderer in a hidden window on a
// private display: the splash (sky, ground, title, the loading bar filling), the update question
// over it, and the first frame of level 1.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "common/pilot/GamePilot.h"
#include "core/startup/AppSettings.h"
#include "engine/core/Text.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/window/VirtualDisplay.h"
#include "engine/window/Window.h"

namespace hf::test {
namespace {

engine::VirtualDisplay& Display() {
    static engine::VirtualDisplay display(1280, 720);
    return display;
}

int Distance(engine::Color32 a, engine::Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

engine::Color32 Hex(unsigned rgb) {
    return engine::Color32(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                           static_cast<std::uint8_t>(rgb), 255);
}

std::string Describe(engine::Color32 c) {
    return engine::text::Concat({"(", std::to_string(c.r), ", ", std::to_string(c.g), ", ", std::to_string(c.b), ")"});
}

#define EXPECT_NEAR_COLOUR(shot, x, y, want)                                                           \
    EXPECT_LE(Distance((shot).At((x), (y)), (want)), 12)                                               \
        << "pixel (" << (x) << ", " << (y) << ") is " << Describe((shot).At((x), (y))) << ", expected " \
        << Describe(want)

class SplashPicture : public ::testing::Test {
protected:
    void SetUp() override {
        if (Display().status() == engine::VirtualDisplay::Status::Missing)
            GTEST_SKIP() << "no display and Xvfb is not installed: the picture is not tested";
        ASSERT_TRUE(Display().available()) << Display().message();
        engine::WindowOptions options;
        options.hidden = true;
        options.vsync = false;
        ASSERT_TRUE(window.Open(options));
        ASSERT_TRUE(pilot.Boot());
        pilot.ConsentGivenEarlier();
    }
    void TearDown() override {
        Utilities::AppSettings::LatestVersion = engine::Application::version();
        window.Close();
    }
    engine::Screenshot Draw(int frames) {
        for (int i = 0; i < frames; ++i) window.RenderFrame(*pilot.world);
        return window.Capture();
    }

    engine::Window window;
    GamePilot pilot;
};

TEST_F(SplashPicture, TheSplashShowsSkyGroundTitleAndAFillingLoadingBar) {
    const engine::Screenshot early = Draw(30);
    ASSERT_EQ(early.width, 1280);
    ASSERT_EQ(early.height, 720);
    EXPECT_NEAR_COLOUR(early, 640, 680, Hex(0x8EC9E8));  // sky
    EXPECT_NEAR_COLOUR(early, 100, 30, Hex(0x7A9A4E));   // ground
    // The title's letters: dark pixels along its middle row.
    int dark = 0;
    for (int x = 300; x < 980; ++x)
        if (Distance(early.At(x, 493), Hex(0x1E2A3A)) <= 24) ++dark;
    EXPECT_GT(dark, 60) << "the title is drawn";

    // The bar runs from x 273 to 1006 at y 107; after 5 s most of it is filled, its end is not.
    const engine::Screenshot later = Draw(270);
    EXPECT_NEAR_COLOUR(later, 300, 107, Hex(0xF5B42A));
    EXPECT_NEAR_COLOUR(later, 700, 107, Hex(0xF5B42A));
    EXPECT_GT(Distance(later.At(995, 107), Hex(0xF5B42A)), 60) << "the bar is not full yet";
    EXPECT_GT(Distance(early.At(700, 107), Hex(0xF5B42A)), 60) << "half a second in, the bar has barely started";
}

TEST_F(SplashPicture, TheUpdateQuestionIsDrawnOverTheSplash) {
    pilot.Step();
    Utilities::AppSettings::LatestVersion = "999.0";
    const engine::Screenshot shot = Draw(60);
    // The panel in the middle, the green update button under the title, the red close corner.
    EXPECT_LE(Distance(shot.At(640, 400), Hex(0x1E2A3A)), 30) << Describe(shot.At(640, 400));
    EXPECT_NEAR_COLOUR(shot, 560, 260, Hex(0x4CC35A));
    EXPECT_NEAR_COLOUR(shot, 960, 480, Hex(0xE2483D));
    // The splash around it is dimmed.
    EXPECT_LT(shot.At(50, 680).b, Hex(0x8EC9E8).b - 40);
}

TEST_F(SplashPicture, AFirstLaunchAsksForConsentOverTheSplash) {
    // A launch without an earlier answer: the database is fresh again.
    engine::PlayerPrefs::DeleteAll();
    const engine::Screenshot shot = Draw(60);
    EXPECT_LE(Distance(shot.At(640, 400), Hex(0x1E2A3A)), 30) << "the consent panel: " << Describe(shot.At(640, 400));
    EXPECT_NEAR_COLOUR(shot, 515, 210, Hex(0x4CC35A));  // the agree button
    // The consent text: light letters on the panel along its middle.
    int light = 0;
    for (int y = 330; y < 450; y += 2)
        for (int x = 300; x < 980; x += 2)
            if (shot.At(x, y).r > 180 && shot.At(x, y).g > 180) ++light;
    EXPECT_GT(light, 200) << "the consent text is drawn";
}

TEST_F(SplashPicture, TheFirstFrameOfLevelOneShowsTheLevelAndTheTopBar) {
    for (int i = 0; i < 20 * 60 && pilot.scene() != "Game"; ++i) window.RenderFrame(*pilot.world);
    ASSERT_EQ(pilot.scene(), "Game");
    const engine::Screenshot shot = Draw(2);
    const engine::Color32 ground = shot.At(100, 100);
    EXPECT_TRUE(ground.g > ground.r + 20 && ground.g > ground.b + 20) << "grass below: " << Describe(ground);
    const engine::Color32 panel = shot.At(400, 700);
    EXPECT_TRUE(panel.r < 90 && panel.g < 90 && panel.b < 100) << "the top bar's dark panel: " << Describe(panel);
    EXPECT_GT(Distance(shot.At(640, 560), Hex(0x8EC9E8)), 30) << "the splash is gone: " << Describe(shot.At(640, 560));
    EXPECT_GT(Distance(shot.At(640, 107), Hex(0xF5B42A)), 60) << "no loading bar over the level";
}

}  // namespace
}  // namespace hf::test
