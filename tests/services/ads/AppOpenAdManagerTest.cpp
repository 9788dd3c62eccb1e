/*
 * Drives the app-open ad manager through the launch window, the adapter's start and returns from
 * the background, with the simulated mediation in place of the ad SDK. A test adds the manager to
 * the world, scripts the load answers, steps game time and then reads AdShown or counts recorded
 * SDK calls by prefix. Answers must be queued before the step or notification that triggers the
 * load.
 */
#include "services/ads/AppOpenAdManager.h"

#include <gtest/gtest.h>

#include "services/ads/AdsFixture.h"
#include "services/ads/MediatorMediation.h"

namespace {

using sdk::ads::AdFormat;
using Outcome = sdk::ads::SimulatedMediation::ShowOutcome;

class AppOpenAdManagerTest : public ::testing::Test {
protected:
    AppOpenAdManager& Manager() {
        auto& m = sw.w().CreateGameObject("AppOpen").AddComponent<AppOpenAdManager>();
        return m;
    }
    // The adapter as the game scene adds it: the SDK starts on its first frame and asks for an
    // app-open ad to be shown once loaded.
    void StartAdapter() { sw.w().CreateGameObject("AdZel").AddComponent<AdSettings::MediatorMediation>(); }
    hf::test::AdsWorld sw;
};

TEST_F(AppOpenAdManagerTest, WithNoAdsTheLaunchPhaseIsOverOnTheFirstFrame) {
    Datas::PlayerData::SetNoAdsPurchased(true);
    AppOpenAdManager& m = Manager();
    sw.Frames(1);
    EXPECT_TRUE(m.NoAdsBought);
    EXPECT_TRUE(m.AdShown);
}

TEST_F(AppOpenAdManagerTest, TheLaunchWindowRunsOutAfterFiveSecondsOfGameTimeWithoutTheSdk) {
    AppOpenAdManager& m = Manager();
    // 4.8 seconds stay inside the window and the next 0.4 bring the total to 5.2, so the limit is
    // bracketed without relying on an exact frame.
    sw.RunFor(4.8f);
    EXPECT_FALSE(m.AdShown);
    sw.RunFor(0.4f);
    EXPECT_TRUE(m.AdShown);
    EXPECT_EQ(sw.Calls("Show("), 0);
    EXPECT_EQ(sw.Calls("Load("), 0);
}

TEST_F(AppOpenAdManagerTest, TheAdaptersStartLoadShowsOnceAndAClosePreloadsWithoutShowing) {
    AppOpenAdManager& m = Manager();
    sw.RunFor(5.5f);  // the splash's window ends without an ad
    ASSERT_TRUE(m.AdShown);
    sw.ads().ScriptLoad(AdFormat::AppOpen, {});
    sw.ads().ScriptLoad(AdFormat::AppOpen, {});
    StartAdapter();
    sw.RunFor(2.0f);
    ASSERT_NE(sw.ads().showing(), nullptr);
    EXPECT_EQ(sw.ads().showing()->format, AdFormat::AppOpen);
    sw.ads().CloseShowing();
    // Long enough for the preload to finish; if it showed itself, the count of shows below would
    // be 2.
    sw.RunFor(3.0f);
    EXPECT_EQ(sw.Calls("Show(app-open"), 1);
    EXPECT_EQ(sw.Calls("Load(app-open"), 2);  // the start load and the preload after the close
    EXPECT_EQ(sw.ads().showing(), nullptr);
    EXPECT_TRUE(sw.ads().IsAppOpenAdReady(AppOpenAdManager::AD_UNIT_ID()));
}

TEST_F(AppOpenAdManagerTest, ReturnsToTheForegroundAskForAnAdThatShowsOnce) {
    AppOpenAdManager& m = Manager();
    sdk::ads::SimulatedMediation::LoadOutcome empty;
    empty.fill = false;
    // The empty answer makes the start load fail, so the launch window ends with no ad on screen.
    sw.ads().ScriptLoad(AdFormat::AppOpen, empty);
    StartAdapter();
    sw.RunFor(6.0f);
    ASSERT_TRUE(m.AdShown);
    const long loads = sw.Calls("Load(app-open");
    const long shows = sw.Calls("Show(app-open");
    sw.ads().ScriptLoad(AdFormat::AppOpen, {});
    // Two returns with no frame between them each send a load, yet only one show may come of them.
    sw.w().NotifyApplicationPause(true);
    sw.w().NotifyApplicationPause(false);
    sw.w().NotifyApplicationPause(true);
    sw.w().NotifyApplicationPause(false);
    EXPECT_EQ(sw.Calls("Load(app-open"), loads + 2);
    sw.RunFor(2.0f);
    sw.ads().CloseShowing();
    sw.RunFor(4.0f);
    EXPECT_EQ(sw.Calls("Show(app-open"), shows + 1);

    // After the no-ads purchase a return asks for nothing.
    m.NoAdsBought = true;
    // Counted afresh, because the close may itself have started a preload.
    const long afterClose = sw.Calls("Load(app-open");
    sw.w().NotifyApplicationPause(true);
    sw.w().NotifyApplicationPause(false);
    EXPECT_EQ(sw.Calls("Load(app-open"), afterClose);
}

}  // namespace
