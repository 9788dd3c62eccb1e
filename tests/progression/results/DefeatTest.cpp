// The defeat popup's countdown: it drains the heart over 10 s and retries once at its end, stands
// still while no video is ready and while the application is away, and a watched continue video
// restarts the level with the bonus, untouched by the failure report that follows it.

#include <gtest/gtest.h>

#include "core/flow/GameManager.h"
#include "engine/core/DateTime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "progression/ProgressionFixture.h"
#include "progression/results/DefeatModel.h"
#include "progression/results/DefeatView.h"
#include "progression/results/DefeatViewModel.h"
#include "services/ads/AdControls.h"

namespace {

// The defeat popup is built by hand with short animations, and its countdown is read from the
// heart's fill, which goes from 1 to 0 in 10 s. Tests play the ad service by calling
// BeginContinue, ContinueSucceeded and ContinueFailed on the model. The closes counter shows
// whether the level was restarted, and how many times.
class DefeatTest : public hf::test::progression::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        vm = &MakeScreen<ViewModels::DefeatViewModel, Views::DefeatView>("Defeat");
        Views::DefeatView& v = *vm->View();
        v.openAnimation.duration = 0.1f;
        v.closeAnimation.duration = 0.1f;
        engine::GameObject& content = *v.contentRoot;
        v.heartIndicator = &tw.Make("Heart", &content).AddComponent<engine::ui::Image>();
        v.continueAdButton = &tw.Make("Continue", &content).AddComponent<engine::ui::Button>();
        v.retryButton = &tw.Make("Retry", &content).AddComponent<engine::ui::Button>();
        v.bulletText = &tw.Make("BulletText", &content);
        InitializeScreens();
    }
    Models::DefeatModel& Model() { return *vm->Model(); }
    // Video readiness and the close callback are set before the popup opens, so its first frame
    // already sees them. The closes counter is not reset here and runs on over repeated openings.
    void Open(bool videoReady) {
        Model().CanWatchAd.set_Value(videoReady);
        Model().closeAction = [this] { ++closes; };
        vm->Open();
    }
    float Heart() const { return vm->View()->heartIndicator->fillAmount(); }

    ViewModels::DefeatViewModel* vm = nullptr;
    int closes = 0;
};

TEST_F(DefeatTest, LeftAloneWithAVideoReadyTheHeartDrainsAndTheLevelRestartsOnce) {
    Open(true);
    Seconds(5.0f);
    // Five of the ten seconds leave half the heart. The tolerance of 0.02 stands for 0.2 s of
    // countdown, enough for the frame steps.
    EXPECT_NEAR(Heart(), 0.5f, 0.02f);
    EXPECT_TRUE(vm->View()->retryButton->gameObject().activeSelf()) << "retry shows after 2 s";
    // At 10.5 s the countdown has run out but the popup is still up, as the close follows 1 s
    // after the end. It is caught by the next wait, at 11.6 s.
    Seconds(5.5f);
    EXPECT_FLOAT_EQ(Heart(), 0.0f);
    EXPECT_FALSE(vm->View()->continueAdButton->interactable());
    Seconds(1.1f);
    EXPECT_EQ(closes, 1) << "the retry's close 1 s after the countdown ran out";
    Seconds(10.0f);
    EXPECT_EQ(closes, 1);
}

TEST_F(DefeatTest, WithoutAVideoTheCountdownWaitsForOne) {
    Open(false);
    Seconds(6.0f);
    // Without a ready video the heart stays full for the whole 6 s.
    EXPECT_FLOAT_EQ(Heart(), 1.0f);
    EXPECT_FALSE(vm->View()->continueAdButton->interactable());
    // The ad facade reports a video ready while the popup is up.
    Controls::AdControls::RewardedReadyStatusChanged.Invoke(true);
    EXPECT_TRUE(vm->View()->continueAdButton->interactable());
    // Only the 4 s since the video became ready count, which leaves 0.6. Had the 6 s of waiting
    // counted too, the heart would be empty by now.
    Seconds(4.0f);
    EXPECT_NEAR(Heart(), 0.6f, 0.02f) << "resumes from where it stood";
    EXPECT_EQ(closes, 0);
}

// Both signals for leaving are sent, pause and focus, then undone in reverse order. The clock
// jumps 30 s and one more second of frames passes in between. Only 3 s before and 0.1 s after
// count, giving 0.69, and counting even the single second would miss the tolerance.
TEST_F(DefeatTest, TimeInTheBackgroundDoesNotShortenTheCountdown) {
    Open(true);
    Seconds(3.0f);
    vm->OnApplicationPause(true);
    vm->OnApplicationFocus(false);
    clock().Advance(engine::TimeSpan::FromSeconds(30));
    Seconds(1.0f);
    vm->OnApplicationFocus(true);
    vm->OnApplicationPause(false);
    Seconds(0.1f);
    EXPECT_NEAR(Heart(), 0.7f, 0.02f);
    EXPECT_EQ(closes, 0);
}

TEST_F(DefeatTest, AWatchedContinueKeepsItsBonusThroughTheFailureReport) {
    Open(true);
    Seconds(9.0f);
    // The video starts with 1 s left on the countdown. The 2 s that follow carry the time past its
    // end, and the lock alone holds back the retry.
    Model().BeginContinue();
    EXPECT_TRUE(Model().Locked.Value());
    Seconds(2.0f);
    EXPECT_EQ(closes, 0) << "no automatic retry while the continue video is pending";
    Model().ContinueSucceeded();
    // A failure report also comes after a watched video. It must not clear the bonus or close the
    // popup a second time.
    Model().ContinueFailed();
    Seconds(0.2f);
    EXPECT_TRUE(Model().AdSuccess);
    EXPECT_FALSE(Model().Locked.Value());
    EXPECT_EQ(closes, 1);
    Seconds(3.0f);
    EXPECT_EQ(closes, 1) << "the expired countdown does not retry over the continue";
}

TEST_F(DefeatTest, AFailedContinueUnlocksAndTheExpiredCountdownRetries) {
    Open(true);
    Model().BeginContinue();
    // The countdown ends while the video is pending and the retry is held back. Once the failure
    // unlocks the popup, the retry still takes its 1 s, so the close falls within the next 1.2 s.
    Seconds(11.0f);
    EXPECT_EQ(closes, 0);
    Model().ContinueFailed();
    EXPECT_FALSE(Model().Locked.Value());
    EXPECT_FALSE(Model().AdSuccess);
    Seconds(1.2f);
    EXPECT_EQ(closes, 1);
}

// The rules are bit flags, so the line must show whenever Clip is among them, also together with
// Health, and not only when Clip stands alone.
TEST_F(DefeatTest, TheAmmunitionLineShowsOnlyUnderTheClipRule) {
    using Managers::EndControl;
    const struct {
        EndControl rules;
        bool shown;
    } cases[] = {{EndControl::None, false}, {EndControl::Health, false}, {EndControl::Clip, true},
                 {EndControl::Health | EndControl::Clip, true}};
    for (const auto& c : cases) {
        game->EndControl = c.rules;
        Open(true);
        Seconds(0.2f);
        EXPECT_EQ(vm->View()->bulletText->activeSelf(), c.shown) << static_cast<int>(c.rules);
        // Closes at once, without the animation, so that the next case opens the popup afresh
        // under its own rules.
        vm->CloseImmediate();
    }
}

}  // namespace
