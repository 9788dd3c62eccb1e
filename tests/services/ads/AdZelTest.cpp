#include "services/ads/AdZel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "services/ads/AdStackFixture.h"

namespace {

using sdk::ads::AdFormat;
using Show = sdk::ads::SimulatedMediation::ShowOutcome;

class AdZelTest : public ::testing::Test {
protected:
    void SetUp() override {
        s.MakeGame();
        s.StartSdk();
        s.zel->VOnRewardedComplete.Add([this] { seen.push_back("complete"); });
        s.zel->VOnRewardedClosed.Add([this] { seen.push_back("closed"); });
        s.zel->VOnRewardedDismiss.Add([this] { seen.push_back("dismiss"); });
    }
    // An interstitial ready to show. The facade's own loads may be under way: a load while one is
    // in flight is the same request, so a scripted outcome is queued only once none is.
    void LoadInterstitial() {
        s.RunFor(1.5f);
        if (!s.zel->IsInterstitialReady()) {
            s.Ready(AdFormat::Interstitial);
            s.zel->LoadInterstitial();
            s.RunFor(1.5f);
        }
        ASSERT_TRUE(s.zel->IsInterstitialReady());
    }
    hf::test::AdStack s;
    std::vector<std::string> seen;
};

TEST_F(AdZelTest, AClosedAdResumesToThePopupsPauseOrToFullSpeed) {
    struct Case {
        bool popupPaused;
        float before;
        float after;
    };
    for (const Case c : {Case{true, 0.0f, 0.0f}, Case{false, 0.25f, 1.0f}}) {
        LoadInterstitial();
        s.game->Paused.set_Value(c.popupPaused);
        s.Frames(2);
        engine::Time::set_timeScale(c.before);
        s.zel->ShowInterstitial([](bool) {}, "p");
        s.Frames(2);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
        EXPECT_TRUE(s.sound->mute);
        s.RunFor(6.0f);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.after) << c.popupPaused;
        EXPECT_EQ(s.sound->mute, Managers::AudioManager::Muted()) << c.popupPaused;
        s.game->Paused.set_Value(false);
        s.Frames(2);
    }
}

TEST_F(AdZelTest, AWatchedVideoGrantsThenClosesAndEachCallbackRunsOnce) {
    s.Ready(AdFormat::Rewarded);
    s.zel->LoadRewardedVideo();
    s.RunFor(1.5f);
    s.zel->ShowRewardedVideo([this](bool ok) { seen.push_back(ok ? "grant:true" : "grant:false"); },
                             [this](bool ok) { seen.push_back(ok ? "dismiss-cb:true" : "dismiss-cb:false"); },
                             "GetMoreBulletRewardShow");
    EXPECT_TRUE(s.manager->isGetMoreBulletRw);
    s.RunFor(6.0f);
    EXPECT_EQ(seen, (std::vector<std::string>{"grant:true", "complete", "closed", "dismiss-cb:true", "dismiss", "closed"}));
    EXPECT_FALSE(s.manager->isGetMoreBulletRw);
    // A later load failure is no outcome of that show: its callbacks stay quiet.
    seen.clear();
    sdk::ads::SimulatedMediation::LoadOutcome empty;
    empty.fill = false;
    s.ads().ScriptLoad(AdFormat::Rewarded, empty);
    s.zel->LoadRewardedVideo();
    s.RunFor(1.5f);
    EXPECT_TRUE(seen.empty());
}

TEST_F(AdZelTest, TheInterstitialCallbackAndRetryFlagEndWithTheShow) {
    int calls = 0;
    bool last = true;
    LoadInterstitial();
    // Every other load fails: the facade's own reloads and retries too.
    s.services().settings().Set("sim-ads-fill-rate", "0");
    s.zel->ShowInterstitial([&](bool ok) { ++calls; last = ok; }, "RetryLevelIntersShow");
    EXPECT_TRUE(s.manager->isRetryInters);
    s.RunFor(6.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(last);
    EXPECT_FALSE(s.manager->isRetryInters);
    sdk::ads::SimulatedMediation::LoadOutcome empty;
    empty.fill = false;
    s.ads().ScriptLoad(AdFormat::Interstitial, empty);
    s.zel->LoadInterstitial();
    s.RunFor(5.0f);
    ASSERT_FALSE(s.zel->IsInterstitialReady());
    EXPECT_EQ(calls, 1);  // the load failures do not answer the finished show again
    // A show that cannot play answers false once and clears the flag.
    s.zel->ShowInterstitial([&](bool ok) { ++calls; last = ok; }, "RetryLevelIntersShow");
    s.Frames(2);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(last);
    EXPECT_FALSE(s.manager->isRetryInters);
}

TEST_F(AdZelTest, NoAdsStopsTheBannerButNotItsHiding) {
    Datas::PlayerData::SetNoAdsPurchased(true);
    const long before = s.Calls("ShowBanner");
    s.zel->LoadBanner();
    s.zel->ShowBanner();
    EXPECT_EQ(s.Calls("ShowBanner"), before);
    s.zel->HideBanner();
    EXPECT_EQ(s.Calls("HideBanner"), 1);
}

}  // namespace
