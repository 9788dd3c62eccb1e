// The game manager's two ad placements on the real ad facade and its simulated network: the
// interstitial pacing at its strict boundaries, and one rewarded request at a time.

#include <gtest/gtest.h>

#include <span>
#include <string_view>

#include "common/pilot/GamePilot.h"
#include "core/data/PlayerData.h"
#include "core/flow/GameManager.h"
#include "engine/core/DateTime.h"
#include "sdk/SimulationSettings.h"
#include "services/ads/AdControls.h"

namespace hf::test {
namespace {

constexpr int kSplashFrames = 20 * 60;

class AdPlacements : public ::testing::Test {
protected:
    void SetUp() override {
        // Every request fills, so readiness never decides a case by chance.
        const std::string_view fill = "--sim-ads-fill-rate=1";
        ASSERT_TRUE(sdk::ApplySimulationFlags(std::span<const std::string_view>(&fill, 1)));
        ASSERT_TRUE(pilot.Boot());
        ASSERT_TRUE(pilot.PlayToGame(kSplashFrames));
        ASSERT_TRUE(pilot.RunUntil([] { return Ads().InterstitialReady() && Ads().RewardedVideoReady(); }, 10 * 60));
    }
    static Controls::AdControls& Ads() { return *Controls::AdControls::Instance(); }
    static Managers::GameManager& Game() { return *Managers::GameManager::Instance(); }
    engine::ManualWallClock& Clock() { return *pilot.world->manualWallClock(); }
    double SinceFirstStart() { return (engine::DateTime::Now() - *Datas::PlayerData::FirstInitDate()).TotalSeconds(); }
    // Asks for an interstitial; whether one was shown.
    bool Asked() {
        const engine::DateTime before = Game().lastInterstitialDate();
        Game().ShowInterstitial("Test Interstitial");
        return Game().lastInterstitialDate() != before;
    }
    // Waits out a shown interstitial and the next one's load, at most 20 s of frames.
    void UntilReadyAgain() {
        ASSERT_TRUE(pilot.RunUntil([] { return Ads().InterstitialReady(); }, 20 * 60));
    }

    GamePilot pilot;
};

TEST_F(AdPlacements, InterstitialsKeepTheQuietTimeAndTheGapStrictly) {
    ASSERT_TRUE(Datas::PlayerData::FirstInitDate().has_value());
    EXPECT_FALSE(Asked()) << "a few seconds after the first start";

    Clock().AdvanceSeconds(180.0 - SinceFirstStart());
    EXPECT_FALSE(Asked()) << "exactly 180 s after the first start still refuses";
    Clock().AdvanceSeconds(0.5);
    ASSERT_TRUE(Asked()) << "past the quiet time with one ready";

    UntilReadyAgain();
    const double sinceShown = (engine::DateTime::Now() - Game().lastInterstitialDate()).TotalSeconds();
    ASSERT_LT(sinceShown, 29.0);
    Clock().AdvanceSeconds(29.0 - sinceShown);
    EXPECT_FALSE(Asked()) << "29 s after the last one";
    Clock().AdvanceSeconds(1.0);
    EXPECT_FALSE(Asked()) << "exactly 30 s after the last one still refuses";
    Clock().AdvanceSeconds(1.0);
    EXPECT_TRUE(Asked()) << "31 s after the last one";
}

TEST_F(AdPlacements, ARewardedRequestWhileOneIsOutstandingFailsAtOnceAndAnyReportDelaysInterstitials) {
    Clock().AdvanceSeconds(200.0);  // past the first-start quiet time
    int successes = 0, failures = 0, secondFailures = 0;
    Game().ShowRewardedVideo([&] { ++successes; }, [&] { ++failures; }, "Test Reward");
    ASSERT_TRUE(Game().rewardedRequestOutstanding());
    Game().ShowRewardedVideo([] { ADD_FAILURE() << "a second show"; }, [&] { ++secondFailures; }, "Test Reward");
    EXPECT_EQ(secondFailures, 1) << "refused at once";

    ASSERT_TRUE(pilot.RunUntil([&] { return !Game().rewardedRequestOutstanding(); }, 20 * 60));
    pilot.Frames(60);
    EXPECT_GE(successes + failures, 1) << "the facade reported back";
    ASSERT_TRUE(pilot.RunUntil([] { return Ads().InterstitialReady(); }, 20 * 60));
    EXPECT_FALSE(Asked()) << "within 20 s of the rewarded report";
    Clock().AdvanceSeconds(21.0);
    EXPECT_TRUE(Asked());
}

}  // namespace
}  // namespace hf::test
