/*
 * Checks what the ad overlay reports about itself while the simulated mediation drives it. A test
 * loads an ad with a scripted outcome, shows it, lets time pass and then asks the overlay what is
 * visible. The fixture counts reward and hidden callbacks beside it, so the picture and the
 * callbacks are checked together. The SDK has to be started before the first load.
 */
#include "sdk/ads/AdOverlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SdkFixture.h"
#include "engine/core/Time.h"
#include "sdk/ads/SimulatedMediation.h"

namespace sdk::ads {
namespace {

using hf::test::SdkWorld;

class AdOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ads = &static_cast<SimulatedMediation&>(sw.services().ads());
        ads->SetSdkKey("key");
        ads->InitializeSdk();
        sw.RunFor(1.0f);
        ads->Rewarded.OnAdReceivedReward.Add([this](const std::string&, const Reward&, const AdInfo&) { ++rewards; });
        ads->Rewarded.OnAdHidden.Add([this](const std::string&, const AdInfo&) { ++hidden; });
        ads->Interstitial.OnAdHidden.Add([this](const std::string&, const AdInfo&) { ++hidden; });
    }
    void Load(AdFormat format) {
        // The default outcome fills, so the load does not depend on the configured fill rate. The
        // run below gives the answer time to arrive before the caller shows the ad.
        ads->ScriptLoad(format, {});
        if (format == AdFormat::Rewarded) ads->LoadRewardedAd("rw");
        else ads->LoadInterstitial("in");
        sw.RunFor(1.5f);
    }
    AdOverlay& overlay() { return AdOverlay::Of(sw.w()); }
    SdkWorld sw;
    SimulatedMediation* ads = nullptr;
    int rewards = 0;
    int hidden = 0;
};

TEST_F(AdOverlayTest, AnInterstitialShowsItsCloseButtonAfterTheDelayAndEndsByItself) {
    Load(AdFormat::Interstitial);
    ads->ShowInterstitial("in", "p");
    sw.Frames(2);
    ASSERT_TRUE(overlay().fullscreenVisible());
    EXPECT_FALSE(overlay().closeButtonVisible());
    engine::Time::set_timeScale(0.0f);  // the game's pause does not hold the ad up
    sw.RunFor(3.2f);
    EXPECT_TRUE(overlay().closeButtonVisible());
    // 3.2 of 5 seconds is 0.64. The tolerance of 0.05 equals a quarter of a second and absorbs the
    // two frames that ran before.
    EXPECT_NEAR(overlay().progress(), 3.2f / 5.0f, 0.05f);
    // 5.2 seconds in total, just past the end of the ad, which closes without any press.
    sw.RunFor(2.0f);
    EXPECT_FALSE(overlay().fullscreenVisible());
    EXPECT_EQ(hidden, 1);
}

TEST_F(AdOverlayTest, WithAPlayerTheAdWaitsForTheCloseButtonAndAFullVideoEarnsItsReward) {
    sw.services().settings().Set("sim-ads-player-closes", "true");
    // Two seconds stop short of the five-second video and six go past it. In both cases the ad
    // must still be up, since this setting leaves the closing to the button.
    for (double watch : {2.0, 6.0}) {
        Load(AdFormat::Rewarded);
        ads->ShowRewardedAd("rw", "p");
        sw.Frames(2);
        EXPECT_TRUE(overlay().closeButtonVisible());  // at once for a rewarded video
        sw.RunFor(static_cast<float>(watch));
        EXPECT_TRUE(overlay().fullscreenVisible()) << watch;
        overlay().closeButton()->Press();
        sw.Frames(2);
        EXPECT_FALSE(overlay().fullscreenVisible()) << watch;
    }
    // The counters run on through both passes of the loop: two closings, one reward.
    EXPECT_EQ(hidden, 2);
    EXPECT_EQ(rewards, 1);  // only the video watched to its end
}

TEST_F(AdOverlayTest, TheBannerStripFollowsTheShownAndLoadedBanner) {
    ads->ScriptLoad(AdFormat::Banner, {});
    ads->CreateBanner("bn", BannerPosition::BottomCenter);
    sw.RunFor(1.5f);
    EXPECT_FALSE(overlay().bannerVisible());
    ads->ShowBanner("bn");
    // No frame runs between the call and the check, so showing and hiding must reach the overlay's
    // answer at once.
    EXPECT_TRUE(overlay().bannerVisible());
    ads->HideBanner("bn");
    EXPECT_FALSE(overlay().bannerVisible());
}

}  // namespace
}  // namespace sdk::ads
