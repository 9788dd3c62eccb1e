/*
 * Exercises an animator that counts a shown number towards a target over a fixed duration.
 * InitializeValue() writes a number at once, while UpdateValue() starts a tween that advances as
 * the tests run frames, at 60 to the second. Most tests read and write a plain string through
 * callbacks, and the last one binds a real label component.
 */
#include "core/util/ZelNumberAnimator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/WorldFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/ui/Label.h"

namespace {

using Utilities::ZelNumberAnimator;

class ZelNumberAnimatorTest : public hf::test::WorldTest {
protected:
    // A label that counts its writes.
    std::string label;
    // Counted separately from the text, since writing the same text again would not show in label.
    int writes = 0;

    // Without a formatter the number is shown with comma groups. The callbacks capture the
    // fixture, so the animator must not outlive it.
    std::unique_ptr<ZelNumberAnimator> Make(float duration, ZelNumberAnimator::Formatter formatter = nullptr) {
        return std::make_unique<ZelNumberAnimator>([this] { return label; },
                                                   [this](std::string text) {
                                                       label = std::move(text);
                                                       ++writes;
                                                   },
                                                   duration, std::move(formatter));
    }
};

TEST_F(ZelNumberAnimatorTest, InitializeShowsTheNumberAtOnceWithGroupsOrTheGivenFormat) {
    auto grouped = Make(1.0f);
    grouped->InitializeValue(1234567);
    EXPECT_EQ(label, "1,234,567");
    EXPECT_EQ(grouped->Value(), 1234567);
    grouped->InitializeValue(-1500);
    EXPECT_EQ(label, "-1,500");
    EXPECT_EQ(grouped->text(), "-1,500");

    auto custom = Make(1.0f, [](int v) { return std::to_string(v) + "%"; });
    custom->InitializeValue(40);
    EXPECT_EQ(label, "40%");
}

TEST_F(ZelNumberAnimatorTest, CountsLinearlyInRealTimeEvenWhilePaused) {
    auto animator = Make(1.0f);
    animator->InitializeValue(0);
    engine::Time::set_timeScale(0.0f);
    animator->UpdateValue(100);
    tw.Frames(31);  // the first tween phase is the start (0 s); 30 more frames are half a second
    // Half of the one-second count from 0 to 100 is 50; the tolerance of 1 leaves room for
    // rounding.
    EXPECT_NEAR(animator->Value(), 50, 1);
    EXPECT_EQ(label, std::to_string(animator->Value()));
    tw.Frames(40);
    EXPECT_EQ(animator->Value(), 100);
    EXPECT_EQ(label, "100");
    engine::Time::set_timeScale(1.0f);
}

TEST_F(ZelNumberAnimatorTest, ANewCountStartsFromTheNumberShownNotFromTheOldTarget) {
    auto animator = Make(1.0f);
    animator->InitializeValue(0);
    animator->UpdateValue(1000);
    tw.Frames(31);
    const int shown = animator->Value();
    // Makes sure the count is stopped midway, near 500. At either end the checks below could not
    // tell the shown number from a start or a target.
    ASSERT_GT(shown, 400);
    ASSERT_LT(shown, 600);

    animator->UpdateValue(0);
    EXPECT_EQ(animator->Value(), shown) << "the killed count does not jump to its end";
    // The first frame is the start of the new count and the second moves it by 1/60: from 500 that
    // is about 8, well inside the 50 allowed.
    tw.Frames(2);
    EXPECT_LE(animator->Value(), shown);
    EXPECT_GT(animator->Value(), shown - 50);
    tw.Frames(70);
    EXPECT_EQ(label, "0");
}

// A kill-all of the game's tweens (a level retry, a closing screen) leaves the count to finish.
TEST_F(ZelNumberAnimatorTest, AKillAllOfTheGamesTweensLetsTheCountFinish) {
    auto animator = Make(1.0f);
    animator->InitializeValue(0);
    animator->UpdateValue(250);
    tw.Frames(10);
    // Zero tweens killed while the count is running shows that it is not among those a general
    // kill reaches.
    EXPECT_EQ(engine::tween::KillAll(), 0);
    tw.Frames(60);
    EXPECT_EQ(animator->Value(), 250);
    EXPECT_EQ(label, "250");
}

TEST_F(ZelNumberAnimatorTest, DestroyingTheAnimatorEndsItsCount) {
    auto animator = Make(1.0f);
    animator->UpdateValue(500);
    tw.Frames(10);
    // Proves the count was writing, so the unchanged number of writes below means something.
    ASSERT_GT(writes, 0);
    animator.reset();
    const int before = writes;
    tw.Frames(60);
    EXPECT_EQ(writes, before);
}

TEST_F(ZelNumberAnimatorTest, ABoundLabelShowsTheCountAndADestroyedOneIsLeftAlone) {
    engine::ui::Label& text = tw.Make("Money").AddComponent<engine::ui::Label>();
    ZelNumberAnimator animator(text, 1.0f);
    animator.InitializeValue(1500);
    EXPECT_EQ(text.text(), "1,500");
    EXPECT_EQ(animator.text(), "1,500");

    animator.UpdateValue(0);
    tw.Frames(10);
    // Destroyed in mid-count, so the remaining steps run with a dead label and must neither stop
    // nor log an error.
    world.DestroyImmediate(text.gameObject());
    engine::log::Capture capture;
    tw.Frames(70);
    EXPECT_EQ(animator.Value(), 0) << "the count runs on without its label";
    EXPECT_EQ(animator.text(), "");
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
