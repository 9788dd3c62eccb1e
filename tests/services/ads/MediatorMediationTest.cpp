/*
 * Runs the mediation adapter against simulated ads, header bidding and attribution, from its
 * configuration through loading and showing to the revenue report. Start() builds the adapter,
 * subscribes to its events and steps one second; the events land as strings in one list, so their
 * order across kinds can be checked. The banner is already requested during Start(), so whatever
 * is scripted for it, and any setting it depends on, must come before that call.
 */
#include "services/ads/MediatorMediation.h"

#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/data/Assets.h"
#include "sdk/attribution/Attribution.h"
#include "services/ads/AdsFixture.h"
#include "services/ads/MediatorSettings.h"
#include "services/consent/AdZelHelpers.h"

namespace {

using AdSettings::MediatorMediation;
using AdSettings::MediatorSettings;
using sdk::ads::AdFormat;
using Load = sdk::ads::SimulatedMediation::LoadOutcome;

class MediatorMediationTest : public ::testing::Test {
protected:
    // The adapter on its object, configured with RECORD, after its first frame and the SDK start.
    MediatorMediation& Start(const MediatorSettings* record) {
        auto& m = sw.w().CreateGameObject("AdZel").AddComponent<MediatorMediation>();
        // The record and the listeners go in before the first frame, because the SDK starts on
        // that frame and a later listener could miss "initialized".
        m.SetConfig(record);
        m.IInitialized.Add([this] { events.push_back("initialized"); });
        // std::to_string writes six decimals, so an eCPM of 42 is recorded as
        // "inter-ready:42.000000".
        m.IOnInterstitialReady.Add([this](const std::string&, double e) { events.push_back("inter-ready:" + std::to_string(e)); });
        m.IOnBannerReady.Add([this](const std::string&, double) { events.push_back("banner-ready"); });
        m.IOnBannerFail.Add([this](const std::string& e) { events.push_back("banner-fail:" + e); });
        m.IOnRewardedReady.Add([this](const std::string&, double) { events.push_back("rewarded-ready"); });
        sw.RunFor(1.0f);
        return m;
    }
    hf::test::AdsWorld sw;
    std::vector<std::string> events;
};

TEST_F(MediatorMediationTest, TheRecordsAndroidIdsReplaceTheDefaultsWhenSet) {
    MediatorSettings record;
    record.RewardedVideoIdAndroid = "rewarded-from-record";
    record.HBAppIdAndroid = "hb-app";
    // An empty header-bidding slot stays empty, whereas a mediation id left unset in the record
    // falls back to the settings.
    record.HBInterstitialSlotIdAndroid = "";
    record.HBRewardedVideoSlotIdAndroid = "hb-rewarded";
    auto& m = Start(&record);
    EXPECT_EQ(m.RewardedAdUnitId, "rewarded-from-record");
    EXPECT_EQ(m.InterstitialAdUnitId, sw.Setting("mediation-interstitial-unit"));
    EXPECT_EQ(m.BannerAdUnitId, sw.Setting("mediation-banner-unit"));
    EXPECT_EQ(m.AppOpenAdUnitId, sw.Setting("mediation-app-open-unit"));
    EXPECT_EQ(m.HBAppId, "hb-app");
    EXPECT_EQ(m.HBInterstitialAdUnitId, "");
    EXPECT_EQ(m.HBRewardedAdUnitId, "hb-rewarded");
    EXPECT_EQ(m._sdkKey, sw.Setting("mediation-sdk-key"));
}

TEST_F(MediatorMediationTest, StartsTheSdkWithConsentUserIdAndKeyThenRaisesInitializedLast) {
    AdSettings::AdZelHelpers::SetAdConsent(true);
    // Attribution runs before the adapter starts, since the adapter hands its device id to the ad
    // SDK as the user id.
    sw.services().attribution().Start([] {
        sdk::attribution::Config c;
        c.appToken = "apptoken1234";
        return c;
    }());
    sw.ads().ScriptConsentDialog(true);
    sw.ads().ScriptLoad(AdFormat::Banner, {});
    const MediatorSettings* record = engine::Assets::Load<MediatorSettings>(MediatorSettings::kAssetPath);
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->HBAppIdAndroid.empty());
    auto& m = Start(record);
    const auto& calls = sw.ads().calls();
    const std::string adid = sw.services().attribution().GetAdid();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "SetHasUserConsent(true)"), calls.end());
    // The simulated SDK records ids and keys in redacted form, so the expected strings go through
    // the same Redacted().
    EXPECT_NE(std::find(calls.begin(), calls.end(), "SetUserId(" + sdk::Redacted(adid) + ")"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "SetSdkKey(" + sdk::Redacted(sw.Setting("mediation-sdk-key")) + ")"),
              calls.end());
    // The banner was requested (through header bidding) before the facade hears of the start.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "initialized");
    EXPECT_EQ(sw.bidding().started().size(), 1u);
    EXPECT_EQ(sw.bidding().started()[0]->kind(), sdk::bidding::RequestKind::Banner);
    EXPECT_TRUE(AdSettings::AdZelHelpers::IsGDPRApplicable());
    sw.RunFor(2.0f);
    EXPECT_EQ(events.back(), "banner-ready");
    EXPECT_TRUE(m.IsBannerReady());
}

TEST_F(MediatorMediationTest, OnlyTheFirstRequestOfEachKindCarriesABidAndAFailedBidStillLoads) {
    MediatorSettings record;
    record.HBAppIdAndroid = "hb-app";
    auto& m = Start(&record);
    // The banner's own request may already have used a bid during Start(), so later bids are
    // counted from here.
    const std::size_t bannerBids = sw.bidding().started().size();
    // Answers are used in the order of the requests: the interstitial gets the bid of 2.0 and the
    // rewarded ad gets the failure. Swapping the two loads below would break the parameter checks.
    sw.bidding().ScriptAnswer(sdk::bidding::BidResponse{"slot", 2.0, "bid-1"});
    sw.bidding().ScriptAnswer(std::nullopt);
    sw.ads().ScriptLoad(AdFormat::Interstitial, {});
    sw.ads().ScriptLoad(AdFormat::Rewarded, {});
    m.LoadInterstitial();
    m.LoadRewarded();
    sw.RunFor(2.0f);
    EXPECT_EQ(sw.bidding().started().size(), bannerBids + 2);
    EXPECT_TRUE(m.IsInterstitialReady());
    EXPECT_TRUE(m.IsRewardedReady());  // loaded although its bid failed
    // A successful bid travels to the SDK under the response key, a failed one under the error
    // key, and the load goes ahead in both cases.
    EXPECT_NE(sw.ads().ExtraParameter(AdFormat::Interstitial, m.InterstitialAdUnitId, sdk::ads::kHeaderBiddingResponseKey), nullptr);
    EXPECT_NE(sw.ads().ExtraParameter(AdFormat::Rewarded, m.RewardedAdUnitId, sdk::ads::kHeaderBiddingErrorKey), nullptr);
    // The second interstitial request starts no bid, so its load is recorded within the call,
    // without stepping time.
    const long loads = sw.Calls("Load(interstitial)");
    m.LoadInterstitial();
    EXPECT_EQ(sw.bidding().started().size(), bannerBids + 2);
    EXPECT_EQ(sw.Calls("Load(interstitial)"), loads + 1);  // straight to the SDK
}

TEST_F(MediatorMediationTest, EventsCarryTheEcpmAndRevenueGoesToAttribution) {
    auto& m = Start(nullptr);
    Load filled;
    // The event's eCPM is this revenue times 100000: 0.00042 becomes 42.0. Attribution gets the
    // unscaled 0.00042.
    filled.revenue = 0.00042;
    sw.ads().ScriptLoad(AdFormat::Interstitial, filled);
    m.LoadInterstitial();
    sw.RunFor(2.0f);
    EXPECT_EQ(events.back(), "inter-ready:" + std::to_string(42.0));
    m.ShowInterstitial("RetryLevelIntersShow");
    // Revenue is reported once the ad is shown, with the placement name given to the show call.
    sw.Frames(2);
    const auto& revenues = sw.services().attribution().adRevenues();
    ASSERT_EQ(revenues.size(), 1u);
    EXPECT_EQ(revenues[0].source(), sdk::attribution::kAdRevenueSourceMediation);
    EXPECT_DOUBLE_EQ(revenues[0].revenue(), 0.00042);
    EXPECT_EQ(revenues[0].currency(), "USD");
    EXPECT_EQ(revenues[0].AdRevenuePlacement, "RetryLevelIntersShow");
    EXPECT_EQ(revenues[0].AdRevenueUnit, m.InterstitialAdUnitId);
    // Attribution data and purchases do not go through this adapter; both calls throw.
    EXPECT_THROW(m.SetAttributionData("id"), std::logic_error);
    EXPECT_THROW(m.TrackIAPData("t", 1.0, "USD", {}), std::logic_error);
}

TEST_F(MediatorMediationTest, ABannerLoadFailureMarksItNotReadyUntilTheNextLoad) {
    sw.services().settings().Set("sim-ads-banner-refresh", "2");
    Load empty;
    empty.fill = false;
    // Three banner answers are used in turn: the start load fills, the first refresh finds nothing
    // and the second refresh fills.
    sw.ads().ScriptLoad(AdFormat::Banner, {});
    sw.ads().ScriptLoad(AdFormat::Banner, empty);
    sw.ads().ScriptLoad(AdFormat::Banner, {});
    auto& m = Start(nullptr);
    sw.RunFor(1.5f);
    ASSERT_TRUE(m.IsBannerReady());
    m.ShowBanner();
    // 3.2 seconds cover one two-second refresh and its failed answer, but end before the following
    // refresh has filled.
    sw.RunFor(3.2f);  // the refresh fails
    EXPECT_FALSE(m.IsBannerReady());
    EXPECT_EQ(events.back(), "banner-fail:No Fill");
    sw.RunFor(2.2f);  // the next one fills
    EXPECT_TRUE(m.IsBannerReady());
}

}  // namespace
