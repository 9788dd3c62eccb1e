/*
 * Checks which callbacks the simulated ad SDK raises, in what order and how late. Recorder turns
 * callbacks into words, so a whole exchange can be compared as one list. The tests script the
 * outcome of a load or show, make the call and step the world until the answers are in. The path
 * is the same for a full-screen ad in each case: load, become ready, show, and be used up by the
 * show. Loads count only once the SDK has started with a key.
 */
#include "sdk/ads/SimulatedMediation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SdkFixture.h"
#include "engine/core/Time.h"
#include "sdk/Services.h"

namespace sdk::ads {
namespace {

using hf::test::SdkWorld;
using Outcome = SimulatedMediation::ShowOutcome;

// Records every callback of one ad format as a short word, to compare sequences.
struct Recorder {
    std::vector<std::string> seen;
    // The handlers capture this, so a Recorder has to stay in place while the ads can still call
    // it.
    void Watch(FullscreenCallbacks& c) {
        c.OnAdLoaded.Add([this](const std::string&, const AdInfo&) { seen.push_back("loaded"); });
        c.OnAdLoadFailed.Add([this](const std::string&, const ErrorInfo& e) { seen.push_back("load-failed:" + e.message); });
        c.OnAdDisplayed.Add([this](const std::string&, const AdInfo&) { seen.push_back("displayed"); });
        c.OnAdDisplayFailed.Add([this](const std::string&, const ErrorInfo& e, const AdInfo&) {
            seen.push_back(std::string("display-failed:") + ToString(e.code));
        });
        c.OnAdRevenuePaid.Add([this](const std::string&, const AdInfo& i) {
            seen.push_back("revenue:" + i.placement);
        });
        c.OnAdClicked.Add([this](const std::string&, const AdInfo&) { seen.push_back("clicked"); });
        c.OnAdHidden.Add([this](const std::string&, const AdInfo&) { seen.push_back("hidden"); });
    }
    void Watch(RewardedCallbacks& c) {
        // The cast selects the overload for the base type. Without it the call would pick this
        // same function again and never end.
        Watch(static_cast<FullscreenCallbacks&>(c));
        c.OnAdReceivedReward.Add([this](const std::string&, const Reward&, const AdInfo&) { seen.push_back("reward"); });
    }
};

class MediationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ads = &static_cast<SimulatedMediation&>(sw.services().ads());
        ads->SetSdkKey("key");
        ads->InitializeSdk();
        sw.RunFor(1.0f);
        // A fatal failure in SetUp keeps the test body from running, so no test starts on an SDK
        // that is not ready.
        ASSERT_TRUE(ads->IsInitialized());
    }
    // A rewarded ad loaded and ready.
    void LoadRewarded() {
        ads->ScriptLoad(AdFormat::Rewarded, {});
        ads->LoadRewardedAd("rw");
        sw.RunFor(1.5f);
        ASSERT_TRUE(ads->IsRewardedAdReady("rw"));
        // Drops the "loaded" entry and whatever came before, so a test compares only what its show
        // brings.
        rec.seen.clear();
    }
    SdkWorld sw;
    SimulatedMediation* ads = nullptr;
    Recorder rec;
};

TEST_F(MediationTest, ALoadIsAnsweredOnceAtALaterFrame) {
    rec.Watch(ads->Interstitial);
    SimulatedMediation::LoadOutcome empty;
    empty.fill = false;
    ads->ScriptLoad(AdFormat::Interstitial, empty);
    ads->LoadInterstitial("in");
    // A second load while the first is in flight is the same request.
    ads->LoadInterstitial("in");
    // Nothing may be answered from inside the load call itself.
    EXPECT_TRUE(rec.seen.empty());
    sw.RunFor(3.0f);
    // The exact comparison also proves that the two load calls shared one answer.
    EXPECT_EQ(rec.seen, std::vector<std::string>{"load-failed:No Fill"});
    ads->ScriptLoad(AdFormat::Interstitial, {});
    ads->LoadInterstitial("in");
    sw.RunFor(3.0f);
    EXPECT_EQ(rec.seen.back(), "loaded");
    EXPECT_TRUE(ads->IsInterstitialReady("in"));
    // Readiness belongs to one ad unit, not to the whole format.
    EXPECT_FALSE(ads->IsInterstitialReady("other"));
}

TEST_F(MediationTest, AWatchedVideoIsDisplayedPaidRewardedAndHiddenInThatOrder) {
    rec.Watch(ads->Rewarded);
    LoadRewarded();
    engine::Time::set_timeScale(0.0f);  // the game pauses for the video; the video goes on
    ads->ShowRewardedAd("rw", "GetMoreBulletRewardShow");
    // The show takes the loaded ad at once, before any frame has run.
    EXPECT_FALSE(ads->IsRewardedAdReady("rw"));
    sw.Frames(1);
    // The impression is paid in the same frame as the display, and its placement is the one given
    // to the show call.
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"displayed", "revenue:GetMoreBulletRewardShow"}));
    ads->ClickShowing();
    // Long enough for the five-second video. The time scale is still zero, so the video must be
    // running on real time.
    sw.RunFor(6.0f);
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"displayed", "revenue:GetMoreBulletRewardShow", "clicked",
                                                  "reward", "hidden"}));
    EXPECT_EQ(ads->showing(), nullptr);
}

TEST_F(MediationTest, AVideoClosedEarlyGrantsNoReward) {
    rec.Watch(ads->Rewarded);
    for (bool byPlayer : {false, true}) {
        LoadRewarded();
        ads->ScriptShow(AdFormat::Rewarded, byPlayer ? Outcome::Hold : Outcome::CloseEarly);
        ads->ShowRewardedAd("rw", "p");
        // The ad has to be on screen before the player can close it.
        sw.Frames(2);
        if (byPlayer) ads->CloseShowing();
        // Longer than the whole video, so a reward that wrongly arrived at its normal end would be
        // noticed.
        sw.RunFor(6.0f);
        EXPECT_EQ(rec.seen, (std::vector<std::string>{"displayed", "revenue:p", "hidden"})) << byPlayer;
    }
}

TEST_F(MediationTest, AShowThatCannotPlayAnswersDisplayFailed) {
    rec.Watch(ads->Rewarded);
    // Nothing loaded.
    ads->ShowRewardedAd("rw", "p");
    sw.Frames(1);
    EXPECT_EQ(rec.seen, std::vector<std::string>{"display-failed:FULLSCREEN_AD_NOT_READY"});
    // Another full-screen ad on screen.
    LoadRewarded();
    ads->ScriptShow(AdFormat::Rewarded, Outcome::Hold);
    ads->ShowRewardedAd("rw", "p");
    // No interstitial is loaded either, yet the expected answer is "already showing": the occupied
    // screen is checked before readiness.
    ads->ShowInterstitial("in", "q");
    Recorder inter;
    // Listening only after the show call still catches the failure, because it is raised at the
    // next frame.
    inter.Watch(ads->Interstitial);
    sw.Frames(1);
    EXPECT_EQ(inter.seen, std::vector<std::string>{"display-failed:FULLSCREEN_AD_ALREADY_SHOWING"});
    // Frees the screen. Otherwise the next show would fail for the reason just tested and not for
    // the scripted one.
    ads->CloseShowing();
    sw.Frames(1);
    // A scripted display failure uses the ad up.
    LoadRewarded();
    ads->ScriptShow(AdFormat::Rewarded, Outcome::DisplayFail);
    ads->ShowRewardedAd("rw", "p");
    sw.Frames(1);
    EXPECT_EQ(rec.seen, std::vector<std::string>{"display-failed:AD_LOAD_FAILED"});
    EXPECT_FALSE(ads->IsRewardedAdReady("rw"));
}

TEST_F(MediationTest, AShownBannerPaysAnImpressionPerLoad) {
    int loaded = 0, paid = 0;
    ads->Banner.OnAdLoaded.Add([&](const std::string&, const AdInfo&) { ++loaded; });
    ads->Banner.OnAdRevenuePaid.Add([&](const std::string&, const AdInfo&) { ++paid; });
    ads->ScriptLoad(AdFormat::Banner, {});
    ads->CreateBanner("bn", BannerPosition::BottomCenter);
    sw.RunFor(2.0f);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(paid, 0);  // created hidden
    ads->ShowBanner("bn");
    sw.Frames(1);
    EXPECT_EQ(paid, 1);
    ads->ScriptLoad(AdFormat::Banner, {});
    // Covers exactly one refresh. The loaded banner is on screen this time, so the second load
    // pays without another call to ShowBanner.
    sw.RunFor(31.5f);  // one refresh
    EXPECT_EQ(loaded, 2);
    EXPECT_EQ(paid, 2);
    ads->HideBanner("bn");
    // More than twice the time that brought one refresh, yet the count stays at two: a hidden
    // banner does not reload.
    sw.RunFor(65.0f);
    EXPECT_EQ(loaded, 2);
    EXPECT_FALSE(ads->IsBannerShown("bn"));
}

TEST(MediationStartTest, LoadsBeforeTheSdkHasStartedAreIgnored) {
    SdkWorld sw;
    auto& ads = static_cast<SimulatedMediation&>(sw.services().ads());
    // Loaded and failed both count, so zero means that the early load got no answer of either
    // kind.
    int answers = 0;
    ads.Interstitial.OnAdLoaded.Add([&](const std::string&, const AdInfo&) { ++answers; });
    ads.Interstitial.OnAdLoadFailed.Add([&](const std::string&, const ErrorInfo&) { ++answers; });
    ads.LoadInterstitial("in");
    // Without a key the SDK does not start at all.
    ads.InitializeSdk();
    sw.RunFor(3.0f);
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(ads.IsInitialized());
}

// The same seed gives the same fills: a headless run repeats exactly.
TEST(MediationStartTest, FillsFollowTheSeed) {
    auto run = [] {
        SdkWorld sw;
        // At one half both results should turn up. No load is scripted here, so the fill rate and
        // the seed decide each one.
        sw.services().settings().Set("sim-ads-fill-rate", "0.5");
        auto& ads = static_cast<SimulatedMediation&>(sw.services().ads());
        std::string fills;
        ads.Interstitial.OnAdLoaded.Add([&](const std::string&, const AdInfo&) { fills += '1'; });
        ads.Interstitial.OnAdLoadFailed.Add([&](const std::string&, const ErrorInfo&) { fills += '0'; });
        ads.SetSdkKey("k");
        ads.InitializeSdk();
        sw.RunFor(1.0f);
        for (int i = 0; i < 24; ++i) {
            ads.LoadInterstitial("in");
            // Must be long enough for the answer: a load still in flight would swallow the next
            // request and leave fewer than 24 digits.
            sw.RunFor(1.2f);
        }
        return fills;
    };
    const std::string a = run();
    EXPECT_EQ(a.size(), 24u);
    EXPECT_EQ(a, run());
    // Without both digits the comparison would prove little, as a constant answer also repeats
    // itself.
    EXPECT_NE(a.find('0'), std::string::npos);
    EXPECT_NE(a.find('1'), std::string::npos);
}

}  // namespace
}  // namespace sdk::ads
