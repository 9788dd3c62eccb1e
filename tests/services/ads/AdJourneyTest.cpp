// The services' part of a launch, end to end on the stand-ins: the ad-and-analytics object from
// its template, the consent step, the ad stack started in the game scene, the app-open ad shown
// and closed, an interstitial and a rewarded video through the facade, and what the services log
// holds afterwards, in order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/startup/GameTypes.h"
#include "engine/core/Log.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "services/ads/AdControls.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdStackFixture.h"
#include "services/ads/AppOpenAdManager.h"
#include "services/consent/AdZelHelpers.h"
#include "services/ads/MediatorSettings.h"
#include "services/consent/AnalyticControl.h"

namespace {

using sdk::ads::AdFormat;

class AdJourneyTest : public ::testing::Test {
protected:
    void SetUp() override {
        Managers::RegisterGameTypes(engine::Registry::Instance());
        hf::test::AdStack::ResetSingletons();
        AnalyticControl::ResetForTests();
    }
    void TearDown() override {
        hf::test::AdStack::ResetSingletons();
        AnalyticControl::ResetForTests();
    }
    // "sdk call" of every services-log line, in order.
    std::vector<std::string> Journal() {
        std::vector<std::string> out;
        for (const std::string& line : sw.services().journal().lines()) {
            auto member = [&](const char* name) {
                const std::string key = std::string("\"") + name + "\": \"";
                const auto at = line.find(key);
                if (at == std::string::npos) return std::string();
                const auto start = at + key.size();
                return line.substr(start, line.find('"', start) - start);
            };
            std::string entry = member("sdk") + " " + member("call");
            if (const std::string name = member("name"); !name.empty()) entry += " " + name;
            if (const std::string format = member("format"); !format.empty()) entry += " " + format;
            out.push_back(entry);
        }
        return out;
    }
    // True when WANT appears in HAVE in this order (other lines may come between).
    static bool InOrder(const std::vector<std::string>& have, const std::vector<std::string>& want) {
        std::size_t i = 0;
        for (const std::string& line : have)
            if (i < want.size() && line == want[i]) ++i;
        return i == want.size();
    }
    hf::test::AdsWorld sw;
};

TEST_F(AdJourneyTest, ALaunchReportsConsentAdsAndRevenueInOrder) {
    AdSettings::AdZelHelpers::SetAdConsent(true);  // answered on an earlier launch
    sw.services().settings().Set("sim-consent-reply", R"({"is_request_in_eea_or_unknown": true})");
    sw.services().settings().Set("sim-ads-fill-rate", "1");

    engine::log::Capture log;
    // Splash: the ad-and-analytics object, the ad manager, the consent step.
    engine::GameObject* zel = engine::Instantiate(engine::TemplateRef("Prefabs/Services/AdAndAnalytics"));
    ASSERT_NE(zel, nullptr);
    Managers::AdManager::Instance()->Initialize();
    AnalyticControl& consent = *AnalyticControl::Instance();
    consent.Initialize();
    sw.RunFor(6.0f);
    EXPECT_TRUE(consent.Initialized);
    ASSERT_TRUE(AppOpenAdManager::Instance);
    EXPECT_TRUE(AppOpenAdManager::Instance->AdShown);  // the splash's window ends without an ad
    EXPECT_TRUE(Controls::AdControls::Instance()->Done());

    // Game scene: the facade starts the stack; the first app-open ad shows once loaded.
    Controls::AdControls& ads = *Controls::AdControls::Instance();
    ads.Initialize();
    sw.RunFor(2.5f);
    ASSERT_NE(sw.ads().showing(), nullptr);
    EXPECT_EQ(sw.ads().showing()->format, AdFormat::AppOpen);
    sw.RunFor(4.0f);
    EXPECT_EQ(sw.ads().showing(), nullptr);
    EXPECT_TRUE(ads.Done());
    ASSERT_TRUE(ads.InterstitialReady());
    ASSERT_TRUE(ads.RewardedVideoReady());

    ads.ShowInterstitial("LevelEnd");
    sw.RunFor(6.0f);
    std::vector<std::string> actions;
    ads.ShowRewardedVideo([&] { actions.push_back("success"); }, [&] { actions.push_back("failure"); },
                          "GetMoreBulletRewardShow");
    sw.RunFor(6.0f);
    EXPECT_EQ(actions, (std::vector<std::string>{"success", "failure"}));

    // The display reaches the game (analytics) before the SDK's revenue-paid callback reaches
    // attribution; the reward comes before the close.
    EXPECT_TRUE(InOrder(Journal(), {
                                       "attribution Start",
                                       "analytics SetAnalyticsCollectionEnabled",
                                       "analytics SetUserProperty sign_up_method",
                                       "ads Initialize",
                                       "ads Load app-open",
                                       "ads Impression app-open",
                                       "ads Hidden app-open",
                                       "ads Impression interstitial",
                                       "analytics LogEvent AdRevenue_Total",
                                       "analytics LogEvent Interstitial_Show",
                                       "attribution TrackAdRevenue",
                                       "ads Hidden interstitial",
                                       "ads Impression rewarded",
                                       "analytics LogEvent retryinters_getmorebulletrw",
                                       "analytics LogEvent Rewarded_Show",
                                       "attribution TrackAdRevenue",
                                       "ads Reward",
                                       "ads Hidden rewarded",
                                   }))
        << [&] {
               std::string all;
               for (const auto& l : Journal()) all += l + "\n";
               return all;
           }();

    // No key, id or token of the accounts, nor the device's ids, reached a log or the services
    // log in the clear.
    std::vector<std::string> secrets = {sw.services().attribution().GetAdid()};
    for (const auto& [key, value] : sw.services().settings().values())
        if (!key.starts_with("sim-") && !key.ends_with("-url") && value.size() >= 6) secrets.push_back(value);
    ASSERT_GT(secrets.size(), 10u);
    for (const std::string& secret : secrets) {
        for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
        for (const auto& line : sw.services().journal().lines()) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
}

}  // namespace

namespace {

// Start-up waits for the consent step, which the analytics component starts: the ad-and-analytics
// object must carry it, or start-up would wait for ever.
TEST(AdAndAnalyticsContentTest, TheObjectCarriesEveryServiceStartUpWaitsFor) {
    Managers::RegisterGameTypes(engine::Registry::Instance());
    hf::test::AdsWorld sw;
    engine::GameObject* zel = engine::Instantiate(engine::TemplateRef("Prefabs/Services/AdAndAnalytics"));
    ASSERT_NE(zel, nullptr);
    EXPECT_NE(zel->GetComponent<Controls::AnalyticsZel>(), nullptr);
    EXPECT_NE(zel->GetComponent<Controls::AdZel>(), nullptr);
    EXPECT_NE(zel->GetComponent<AppOpenAdManager>(), nullptr);
    ASSERT_NE(zel->GetComponent<Controls::AdZel>()->settings, nullptr);
    EXPECT_FALSE(zel->GetComponent<Controls::AdZel>()->settings->HBAppIdAndroid.empty());
}

}  // namespace
