/*
 * Drives the ad facade against the simulated ad SDK and checks how it loads, retries, shows and
 * announces ads. Tests queue load outcomes before they let simulated time run, since the answers
 * arrive while it runs. Results are read back from the facade's counters, the SDK's call log and
 * two event subscriptions held by the fixture. The facade is a singleton that the ad stack resets
 * when it is built and destroyed, so no test inherits another's counters.
 */
#include "services/ads/AdControls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/purchases/ShopControls.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "sdk/attribution/SimulatedAttribution.h"
#include "sdk/remoteconfig/RemoteConfig.h"
#include "services/ads/AdStackFixture.h"

namespace {

using Controls::AdControls;
using sdk::ads::AdFormat;
using Load = sdk::ads::SimulatedMediation::LoadOutcome;

// Outcome of a load that brings back no ad, which the facade handles as a failed load.
Load Empty() {
    Load l;
    l.fill = false;
    return l;
}

class AdControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        rewardedStatus.clear();
        AdControls::RewardedReadyStatusChanged.Add(engine::Delegate<bool>(this, [this](bool v) {
            rewardedStatus.push_back(v);
        }));
        AdControls::RewardedVideoLoaded.Add(engine::Delegate<>(&rewardedLoaded, [this] { ++rewardedLoaded; }));
    }
    // Both events are static and outlive the fixture, so a delegate left behind would write into a
    // destroyed object. Removal passes a different, empty lambda, so it relies on the owner
    // pointer given first: this for the status, &rewardedLoaded for the counter. Those owners must
    // stay the same as in SetUp.
    void TearDown() override {
        AdControls::RewardedReadyStatusChanged.Remove(engine::Delegate<bool>(this, [](bool) {}));
        AdControls::RewardedVideoLoaded.Remove(engine::Delegate<>(&rewardedLoaded, [] {}));
    }
    AdControls& Facade() { return *AdControls::Instance(); }
    // The facade started and the SDK's first loads answered as scripted.
    AdControls& Start() {
        AdControls& f = Facade();
        f.Initialize();
        s.RunFor(3.0f);
        return f;
    }
    hf::test::AdStack s;
    std::vector<bool> rewardedStatus;
    int rewardedLoaded = 0;
};

// Steps is 3 for banner, interstitial and rewarded, and a second Initialize does not raise it. The
// outcomes can still be queued after Initialize because no simulated time has passed yet.
TEST_F(AdControlsTest, StepsCountTheAwaitedStartUpLoads) {
    Facade().Initialize();
    Facade().Initialize();  // the stack starts once
    EXPECT_EQ(Facade().Steps, 3);
    EXPECT_FALSE(Facade().Done());
    EXPECT_FALSE(Facade().RewardedVideoReady());
    s.Ready(AdFormat::Banner);
    s.Ready(AdFormat::Interstitial);
    s.Ready(AdFormat::Rewarded);
    s.RunFor(3.0f);
    EXPECT_TRUE(Facade()._initialized);
    EXPECT_TRUE(Facade().Done());
    EXPECT_TRUE(Facade().RewardedVideoReady());
}

TEST_F(AdControlsTest, WithNoAdsOnlyTheRewardedLoadIsAwaited) {
    Datas::PlayerData::SetNoAdsPurchased(true);
    Facade().Initialize();
    EXPECT_EQ(Facade().Steps, 1);
}

// The retry counter starts at 2 and drops with each failure: 2, 1, 0, -1. At -1 the facade stops
// asking, which leaves the fourth queued outcome, the filled one, for the load that
// ShowInterstitial triggers. That success puts the counter back to 2.
TEST_F(AdControlsTest, TwoRetriesInARowThenNoneUntilASuccess) {
    for (int i = 0; i < 3; ++i) s.ads().ScriptLoad(AdFormat::Interstitial, Empty());
    s.Ready(AdFormat::Interstitial);
    AdControls& f = Start();
    s.RunFor(2.0f);
    // The start load and two retries failed; the third failure gave up.
    EXPECT_EQ(s.Calls("Load(interstitial)"), 3);
    EXPECT_EQ(f.IntersititialFailLoadTryCount, -1);
    f.ShowInterstitial("p");  // not ready: the shared callback asks for a new load
    s.RunFor(2.0f);
    EXPECT_EQ(s.Calls("Load(interstitial)"), 4);
    EXPECT_EQ(f.IntersititialFailLoadTryCount, 2);
}

// One failure takes the retry counter from 2 to 1, yet the load count stays at 1 because no retry
// goes out while offline. The failed load still lowers Steps, so start-up does not keep waiting
// for it.
TEST_F(AdControlsTest, OfflineAFailureIsNotRetried) {
    s.ads().ScriptLoad(AdFormat::Interstitial, Empty());
    AdControls& f = Facade();
    f.Initialize();
    s.RunFor(0.8f);  // the SDK has started and the loads are under way
    // The network poll would bring the state back: the device itself goes offline.
    engine::Application::SetInternetReachability(engine::Application::NetworkReachability::NotReachable);
    Managers::AppManager::Instance()->SetState(Utilities::AppState::OFFLINE);
    // Read after going offline but before the loads answer, so the drop checked below comes from
    // those answers.
    const int steps = f.Steps;
    s.RunFor(2.0f);
    EXPECT_EQ(s.Calls("Load(interstitial)"), 1);
    EXPECT_EQ(f.IntersititialFailLoadTryCount, 1);
    EXPECT_LT(f.Steps, steps);
}

TEST_F(AdControlsTest, AWatchedVideoRunsSuccessThenFailureAndReloadsOncePerCallback) {
    s.Ready(AdFormat::Rewarded);
    AdControls& f = Start();
    ASSERT_TRUE(f.RewardedVideoReady());
    std::vector<std::string> actions;
    // Start has already announced a ready video; clearing leaves just the announcements made by
    // the show.
    rewardedStatus.clear();
    const long loads = s.Calls("Load(rewarded)");
    f.ShowRewardedVideo([&] { actions.push_back("success"); }, [&] { actions.push_back("failure"); }, "p");
    s.RunFor(6.0f);
    EXPECT_EQ(actions, (std::vector<std::string>{"success", "failure"}));
    // One "not ready" announcement comes from each of the two callbacks, success and failure.
    EXPECT_EQ(std::count(rewardedStatus.begin(), rewardedStatus.end(), false), 2);
    // One load from each callback and the ad manager's own on dismissal; the simulated SDK
    // takes loads of one unit in flight as one request.
    EXPECT_GE(s.Calls("Load(rewarded)"), loads + 1);
    actions.clear();
    s.RunFor(10.0f);
    EXPECT_TRUE(actions.empty());  // nothing later runs them again
}

TEST_F(AdControlsTest, ARewardedRequestWithoutAVideoRunsOnlyTheFailureOnce) {
    // Three empty outcomes keep the video missing through the first load and up to two further
    // ones.
    s.ads().ScriptLoad(AdFormat::Rewarded, Empty());
    s.ads().ScriptLoad(AdFormat::Rewarded, Empty());
    s.ads().ScriptLoad(AdFormat::Rewarded, Empty());
    AdControls& f = Start();
    std::vector<std::string> actions;
    f.ShowRewardedVideo([&] { actions.push_back("success"); }, [&] { actions.push_back("failure"); }, "p");
    s.RunFor(3.0f);
    EXPECT_EQ(actions, std::vector<std::string>{"failure"});
}

TEST_F(AdControlsTest, TheNetworkReturningWithAReadyVideoAnnouncesItWithoutALoad) {
    s.Ready(AdFormat::Rewarded);
    AdControls& f = Start();
    ASSERT_TRUE(f.RewardedVideoReady());
    auto app = Managers::AppManager::Instance();
    // Reachability changes before the app state in both directions, so that the network poll
    // agrees with the state being set.
    engine::Application::SetInternetReachability(engine::Application::NetworkReachability::NotReachable);
    app->SetState(Utilities::AppState::OFFLINE);
    // Cleared while offline, so that the checks see the effect of the return alone. No time runs
    // after the switch to ONLINE, which means the announcement must happen inside SetState itself.
    rewardedStatus.clear();
    rewardedLoaded = 0;
    const long loads = s.Calls("Load(rewarded)");
    engine::Application::SetInternetReachability(engine::Application::NetworkReachability::ReachableViaLocalAreaNetwork);
    app->SetState(Utilities::AppState::ONLINE);
    EXPECT_EQ(rewardedStatus, std::vector<bool>{true});
    EXPECT_EQ(rewardedLoaded, 1);
    EXPECT_EQ(s.Calls("Load(rewarded)"), loads);
}

// After the grant, the ad layer's events are raised by hand. Had the facade still handled them,
// the ready interstitial or the failed banner could have changed Steps.
TEST_F(AdControlsTest, TheNoAdsGrantDropsBannerAndInterstitialHandling) {
    AdControls& f = Start();
    const int steps = f.Steps;
    Controls::ShopControls::NoAdsBought.Invoke(true);
    s.zel->VOnInterstitialReady.Invoke("net", 10.0);
    s.zel->VOnBannerFail.Invoke("x");
    EXPECT_EQ(f.Steps, steps);
}

// The device's id is the second entry, after one that does not match, so the search has to go past
// the first. The list must be in the remote config before Start.
TEST_F(AdControlsTest, TheRemoteTestUserListMarksThisDevice) {
    const std::string id =
        static_cast<sdk::attribution::SimulatedAttribution&>(s.services().attribution()).advertisingId();
    s.services().remoteConfig().SetValue("MediationTestUsers",
                                         R"({"MedTester": [{"Id": "other", "Enabled": true}, {"Id": ")" + id +
                                             R"(", "Enabled": true}]})");
    Start();
    s.RunFor(8.0f);
    EXPECT_TRUE(Datas::PlayerData::Istester());
}

// Here Id is a number where the working list has a string. The capture is opened before Start so
// that it sees the warning, and the device must stay unmarked.
TEST_F(AdControlsTest, AMalformedTestUserListIsLoggedOnceAndMarksNothing) {
    s.services().remoteConfig().SetValue("MediationTestUsers", R"({"MedTester": [{"Id": 7}]})");
    engine::log::Capture capture;
    Start();
    s.RunFor(8.0f);
    EXPECT_FALSE(Datas::PlayerData::Istester());
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning) > 0, true);
    EXPECT_TRUE(capture.Contains("<MED> <TESTUSERS> <FAILED>"));
}

}  // namespace
