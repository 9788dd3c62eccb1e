/*
 * Checks how the ad manager turns callbacks from the ad layer into analytics and attribution
 * events, and when it accepts load and show requests. Most tests call the manager's handlers
 * directly and then read the events recorded by the simulated services. Revenue is the shared
 * thread: an eCPM divided by 100000 gives US dollars, which are added to a running total kept in
 * the preferences. Steps of a single impression and thresholds of that total are reported
 * separately, so tests set the stored total first when it matters.
 */
#include "services/ads/AdManager.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "core/startup/AppSettings.h"
#include "engine/platform/Preferences.h"
#include "services/ads/AdStackFixture.h"
#include "services/analytics/AnalyticsZelEvents.h"

namespace {

using Managers::AdManager;
using sdk::ads::AdFormat;

class AdManagerTest : public ::testing::Test {
protected:
    void SetUp() override { s.StartSdk(); }
    // The switch is static and would stay off for later tests if the gate test's change were not
    // undone.
    void TearDown() override { Utilities::AppSettings::InterstitialAdEnabled = true; }
    // The steps of the eCPM ladder sent to analytics since the last call.
    std::vector<std::string> Ladder() {
        std::vector<std::string> steps;
        const auto& events = s.services().analytics().events();
        // The "CPM" prefix also matches the CPMCumulative events, so a test that wants ladder
        // steps alone must keep the running total from crossing a threshold.
        for (std::size_t i = seen_; i < events.size(); ++i)
            if (events[i].name.starts_with("CPM") || events[i].name == "retryinters_getmorebulletrw")
                steps.push_back(events[i].name);
        seen_ = events.size();
        return steps;
    }
    hf::test::AdStack s;
    std::size_t seen_ = 0;
};

// A threshold must be exceeded, not just reached: 1000.0 gives no step and 1000.5 gives one. At
// the top, 250000 still reports six steps while 250001 reports none and leaves the total alone, as
// does -5.
TEST_F(AdManagerTest, TheLadderReportsEachThresholdTheEcpmExceeds) {
    struct Case {
        double ecpm;
        std::size_t steps;
    };
    const Case cases[] = {{1000.0, 0}, {1000.5, 1}, {5001.0, 2}, {99999.0, 5}, {250000.0, 6}, {250001.0, 0}, {-5.0, 0}};
    for (const Case& c : cases) {
        engine::PlayerPrefs::SetFloat(AdManager::kCumulativeKey, 100.0f);  // thresholds long crossed
        // The result is dropped on purpose; the call moves seen_ past the events of earlier cases.
        Ladder();
        const std::size_t attribBefore = s.services().attribution().events().size();
        s.manager->OnBannerReady("net", c.ecpm);
        const auto steps = Ladder();
        ASSERT_EQ(steps.size(), c.steps) << c.ecpm;
        for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i], AdManager::Ladder()[i].second) << c.ecpm;
        // Each step goes to attribution first, under its click-table token.
        EXPECT_EQ(s.services().attribution().events().size(), attribBefore + c.steps) << c.ecpm;
        // Being reported and earning a step are different things: 1000.0 earns no step but still
        // adds 0.01 to the total, making it 100.01.
        const bool reported = c.ecpm > 0.0 && c.ecpm <= AdManager::kMaxReportedEcpm;
        EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(AdManager::kCumulativeKey, 0.0f),
                        reported ? 100.0f + static_cast<float>(c.ecpm / 100000.0) : 100.0f)
            << c.ecpm;
    }
}

TEST_F(AdManagerTest, CumulativeRevenueCrossesEachThresholdOncePerInstallation) {
    engine::PlayerPrefs::SetFloat(AdManager::kCumulativeKey, 0.4f);
    s.manager->OnBannerReady("net", 70000.0);  // 0.7 USD
    const auto& events = s.services().analytics().events();
    std::vector<std::string> cumulative;
    for (const auto& e : events)
        if (e.name.starts_with("CPMCumulative")) {
            cumulative.push_back(e.name);
            EXPECT_NEAR(std::get<double>(e.parameters[1].value), 1.1, 1e-6);
        }
    EXPECT_EQ(cumulative, (std::vector<std::string>{"CPMCumulativeGreaterthan05", "CPMCumulativeGreaterthan1"}));
    // Then the attribution events of the same thresholds, before the impression's ladder steps.
    const auto& cfg = s.services().settings();
    std::vector<std::string> tokens;
    // Cumulative events are picked out by their revenue of 1.1, since the ladder steps go to
    // attribution too. The tolerance is needed because the total is stored as a float.
    for (const auto& e : s.services().attribution().events())
        if (e.revenue() && std::abs(*e.revenue() - 1.1) < 1e-6) tokens.push_back(e.token());
    EXPECT_EQ(tokens, (std::vector<std::string>{cfg.GetString("attribution-cumulative-token-05"),
                                                cfg.GetString("attribution-cumulative-token-1")}));
    // Two cumulative events plus the five ladder steps that an eCPM of 70000 exceeds.
    EXPECT_EQ(s.services().attribution().events().size(), 2u + 5u);
}

TEST_F(AdManagerTest, FailuresAndClicksSendNormalizedParametersOnlyWhenGiven) {
    s.manager->OnInterstitialFail("No Fill Today");
    s.manager->OnVideoFail("");
    s.manager->OnBannerClick("BigNet");
    const auto& e = s.services().analytics().events();
    ASSERT_GE(e.size(), 5u);
    // Counted from the end because start-up has already recorded events. The last five are two for
    // the interstitial failure, one for the video failure, whose empty message sends no second
    // event, and two for the click.
    const std::size_t n = e.size();
    EXPECT_EQ(e[n - 5].name, "Interstitial_Sdk_Fail");
    EXPECT_EQ(e[n - 4].name, "Interstitial_Fail");
    EXPECT_EQ(std::get<std::string>(e[n - 4].parameters[0].value), "no_fill_today");
    EXPECT_EQ(e[n - 3].name, "Rewarded_Sdk_Fail");
    EXPECT_EQ(e[n - 2].name, "Banner_Click");
    EXPECT_EQ(e[n - 1].name, "Banner_Clicked_Network");
    EXPECT_EQ(std::get<std::string>(e[n - 1].parameters[0].value), "bignet");
    EXPECT_FALSE(s.manager->adStatus[AdManager::AdType::Interstitial]);
}

TEST_F(AdManagerTest, LoadGatesFollowTheNetworkTheSwitchesAndWhatIsPending) {
    // Drops whatever start-up left pending, so the list holds just this test's requests. No time
    // runs afterwards, so accepted requests stay pending.
    s.manager->adRequests.clear();
    s.manager->LoadInterstitial();
    s.manager->LoadInterstitial();
    s.manager->LoadBanner();
    s.manager->LoadBanner();
    using T = AdManager::AdType;
    // A second interstitial request is accepted while its switch is on, but a second banner
    // request is refused while one is pending.
    EXPECT_EQ(s.manager->adRequests, (std::vector<T>{T::Interstitial, T::Interstitial, T::Banner}));
    Utilities::AppSettings::InterstitialAdEnabled = false;
    s.manager->LoadInterstitial();  // switched off and one pending: refused
    EXPECT_EQ(s.manager->adRequests.size(), 3u);
    Managers::AppManager::Instance()->SetState(Utilities::AppState::OFFLINE);
    s.manager->LoadRewardedVideo();
    EXPECT_EQ(s.manager->adRequests.size(), 3u);
}

// Nothing is ready, so both rewarded callbacks run with false, grant before dismiss, and the
// interstitial's runs once. The answers are checked without advancing time, so they must arrive
// during the show calls.
TEST_F(AdManagerTest, AShowThatCannotHappenAnswersWithTheEditorFlagWhichIsAlwaysFalse) {
    std::vector<std::string> answers;
    s.manager->ShowRewardedVideo([&](bool v) { answers.push_back(v ? "grant:true" : "grant:false"); },
                                 [&](bool v) { answers.push_back(v ? "dismiss:true" : "dismiss:false"); }, "p");
    s.manager->ShowInterstitial([&](bool v) { answers.push_back(v ? "inter:true" : "inter:false"); }, "p");
    EXPECT_EQ(answers, (std::vector<std::string>{"grant:false", "dismiss:false", "inter:false"}));
    const auto names = s.AnalyticsNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "Rewarded_Ready_Fail"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Interstitial_Ready_Fail"), names.end());
}

// The revenue is remembered from the load and used up by the first display. An eCPM of 1200
// exceeds just the 1000 threshold, hence one ladder step, with the retry event sent ahead of it.
TEST_F(AdManagerTest, ADisplayReportsTheRevenueOfItsLoadOnce) {
    s.Ready(AdFormat::Interstitial, 0.012);  // eCPM 1200
    s.manager->LoadInterstitial();
    s.RunFor(1.5f);
    s.manager->isRetryInters = true;
    s.manager->OnInterstitialShow();
    EXPECT_EQ(Ladder(), (std::vector<std::string>{"retryinters_getmorebulletrw", "CPMgreaterthan10"}));
    // The second display still logs a total, but with 0.0, and repeats neither the ladder step nor
    // the retry event.
    s.manager->OnInterstitialShow();  // no new load: reports 0
    EXPECT_TRUE(Ladder().empty());
    std::vector<double> totals;
    for (const auto& e : s.services().analytics().events())
        if (e.name == "AdRevenue_Total") totals.push_back(std::get<double>(e.parameters[1].value));
    EXPECT_EQ(totals, (std::vector<double>{0.012, 0.0}));
}

}  // namespace
