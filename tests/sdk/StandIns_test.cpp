// The smaller stand-ins: attribution, in-app review, header bidding, consent form, remote
// configuration, and what all of them write to the services log.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SdkFixture.h"
#include "engine/core/Log.h"
#include "sdk/ads/SimulatedMediation.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/attribution/SimulatedAttribution.h"
#include "sdk/bidding/SimulatedHeaderBidding.h"
#include "sdk/consent/SimulatedConsentForm.h"
#include "sdk/remoteconfig/RemoteConfig.h"
#include "sdk/review/SimulatedReview.h"

namespace sdk {
namespace {

using hf::test::SdkWorld;

// With answers given, both delegates write through that pointer, so the vector must live until the
// last answer has come. Without it no delegates are set.
attribution::Config ConfigWith(std::string token, std::vector<std::string>* answers = nullptr) {
    attribution::Config c;
    c.appToken = std::move(token);
    c.environment = attribution::Environment::Production;
    if (answers) {
        c.eventSuccessDelegate = [answers](const attribution::EventSuccess& s) { answers->push_back("ok:" + s.EventToken); };
        c.eventFailureDelegate = [answers](const attribution::EventFailure& f) {
            answers->push_back(std::string("fail:") + (f.WillRetry ? "retry" : "final"));
        };
    }
    return c;
}

TEST(AttributionTest, EventsBeforeStartAreSentAtStartAndAnsweredLater) {
    SdkWorld sw;
    auto& attr = static_cast<attribution::SimulatedAttribution&>(sw.services().attribution());
    std::vector<std::string> answers;
    // Tracked before any start, so it can only be held back for now.
    attr.TrackEvent(attribution::Event("early1"));
    engine::log::Capture capture;
    // An empty app token is refused with a logged error. The waiting event must survive this
    // failed start, as the check on events() after the second one shows.
    attr.Start(ConfigWith("", &answers));
    EXPECT_FALSE(attr.IsStarted());
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "app token"));
    attr.Start(ConfigWith("apptoken1234", &answers));
    ASSERT_TRUE(attr.IsStarted());
    EXPECT_EQ(attr.events().size(), 1u);
    // Set after the successful start, so the waiting event has already gone out as a success and
    // only the next one fails.
    attr.ScriptFailure(true);
    attr.TrackEvent(attribution::Event("second"));
    EXPECT_TRUE(answers.empty());
    sw.RunFor(0.5f);
    // The answers come in the order of sending, and the failed event is marked for another try.
    EXPECT_EQ(answers, (std::vector<std::string>{"ok:early1", "fail:retry"}));
}

TEST(AttributionTest, TheDeviceIdBelongsToTheInstallation) {
    SdkWorld sw;
    sw.services().attribution().Start(ConfigWith("apptoken1234"));
    const std::string id = sw.services().attribution().GetAdid();
    EXPECT_EQ(id.size(), 32u);
    // The data folder stays the same across the restart, so the new world finds the id that the
    // first one stored.
    sw.Restart();
    sw.services().attribution().Start(ConfigWith("apptoken1234"));
    EXPECT_EQ(sw.services().attribution().GetAdid(), id);
    // A damaged id file gets a new id rather than a malformed one.
    sw.Restart();
    ASSERT_TRUE(engine::files::WriteAllTextAtomic(sw.DataFile("attribution.id"), "not an id"));
    sw.services().attribution().Start(ConfigWith("apptoken1234"));
    EXPECT_EQ(sw.services().attribution().GetAdid().size(), 32u);
    EXPECT_NE(sw.services().attribution().GetAdid(), "not an id");
}

TEST(ReviewTest, EachOutcomeAnswersAtALaterFrame) {
    struct Case {
        const char* outcome;
        review::ReviewErrorCode request;
        review::ReviewErrorCode launch;
    };
    using E = review::ReviewErrorCode;
    // A failed request hands out no ticket, and launching without one is an invalid request. That
    // is why "request-error" expects an error in both columns, while "launch-error" fails only in
    // the second.
    const Case cases[] = {
        {"completed", E::NoError, E::NoError},
        {"request-error", E::StoreNotFound, E::InvalidRequest},
        {"launch-error", E::NoError, E::InternalError},
    };
    for (const Case& c : cases) {
        SdkWorld sw;
        auto& rv = static_cast<review::SimulatedReview&>(sw.services().review());
        rv.ScriptOutcome(c.outcome);
        // Empty means not answered yet, which a plain error code could not tell apart from
        // NoError.
        std::optional<E> requested, launched;
        std::shared_ptr<review::ReviewInfo> ticket;
        rv.RequestReviewFlow([&](std::shared_ptr<review::ReviewInfo> info, E e) {
            requested = e;
            ticket = std::move(info);
        });
        EXPECT_FALSE(requested);
        sw.RunFor(1.0f);
        ASSERT_TRUE(requested) << c.outcome;
        EXPECT_EQ(*requested, c.request) << c.outcome;
        EXPECT_EQ(ticket != nullptr, c.request == E::NoError) << c.outcome;
        // Called even when the ticket is null, so the launch has to answer that case too.
        rv.LaunchReviewFlow(ticket, [&](E e) { launched = e; });
        sw.RunFor(1.0f);
        ASSERT_TRUE(launched);
        EXPECT_EQ(*launched, c.launch) << c.outcome;
    }
}

TEST(HeaderBiddingTest, ARequestIsAnsweredOnceByOneListener) {
    SdkWorld sw;
    auto& hb = static_cast<bidding::SimulatedHeaderBidding&>(sw.services().bidding());
    std::vector<std::string> answers;
    // The listeners write to the shared list, so the answers of all three requests end up in one
    // sequence.
    auto listen = [&](bidding::BidRequest& r) {
        r.SetListener([&](const bidding::BidResponse& b) { answers.push_back("bid:" + b.slotId); },
                      [&](const bidding::BidError& e) { answers.push_back("error:" + e.message); });
    };
    auto early = hb.InterstitialAdRequest("slot-a");
    listen(*early);
    // The missing initialization is reported to the listener later. It uses up none of the answers
    // scripted below.
    early->Start();  // before Initialize
    hb.Initialize("app");
    // Scripted answers are handed out in the order of starting: the bid goes to r1 and the empty
    // one, meaning no bid, to r2.
    hb.ScriptAnswer(bidding::BidResponse{"slot-b", 2.0, "b1"});
    hb.ScriptAnswer(std::nullopt);
    auto r1 = hb.VideoAdRequest("slot-b", {320, 480});
    listen(*r1);
    r1->Start();
    // The repeated start brings an error of its own but no second bid, and it leaves the next
    // scripted answer for r2.
    r1->Start();  // twice
    auto r2 = hb.BannerAdRequest("slot-c", {320, 50});
    listen(*r2);
    r2->Start();
    EXPECT_TRUE(answers.empty());
    sw.RunFor(1.0f);
    EXPECT_EQ(answers, (std::vector<std::string>{"error:Not initialized", "bid:slot-b", "error:Request already started",
                                                 "error:No bid"}));
}

TEST(ConsentFormTest, ARequiredFormIsShownOnceAndThenObtained) {
    for (bool required : {false, true}) {
        SdkWorld sw;
        sw.services().settings().Set("sim-consent-required", required ? "true" : "false");
        auto& form = static_cast<consent::SimulatedConsentForm&>(sw.services().consentForm());
        bool updated = false, dismissed = false;
        // The callback gets an error or nothing, so an empty value stands for success.
        form.Update({}, [&](const std::optional<consent::FormError>& e) { updated = !e; });
        sw.RunFor(0.5f);
        ASSERT_TRUE(updated);
        // Update only finds out whether a form is needed; consent is not obtained before the form
        // has been shown.
        EXPECT_EQ(form.status(), required ? consent::ConsentStatus::Required : consent::ConsentStatus::NotRequired);
        // The callback also comes when no form is required, so a caller can wait for it in both
        // cases.
        form.LoadAndShowConsentFormIfRequired([&](const std::optional<consent::FormError>& e) { dismissed = !e; });
        sw.RunFor(1.5f);
        EXPECT_TRUE(dismissed);
        EXPECT_EQ(form.formsShown(), required ? 1 : 0);
        EXPECT_EQ(form.status(), required ? consent::ConsentStatus::Obtained : consent::ConsentStatus::NotRequired);
    }
}

TEST(RemoteConfigTest, AnswersScriptedAndConfiguredKeysAndEmptyOtherwise) {
    SdkWorld sw;
    // A setting with the "remote-" prefix answers for the key that follows the prefix.
    sw.services().settings().Set("remote-MediationTestUsers", "{\"MedTester\": []}");
    auto& rc = sw.services().remoteConfig();
    EXPECT_EQ(rc.GetValue("MediationTestUsers").StringValue, "{\"MedTester\": []}");
    // An unknown key gives an empty string, so callers have to treat empty as "not configured".
    EXPECT_EQ(rc.GetValue("ZVX301_xpromo").StringValue, "");
    // Takes effect at once, with no frame or fetch in between.
    rc.SetValue("ZVX301_xpromo", "{}");
    EXPECT_EQ(rc.GetValue("ZVX301_xpromo").StringValue, "{}");
}

// Keys, ad unit ids, tokens and device ids reach the services log only masked.
TEST(ServicesLogTest, NoSecretIsWrittenInTheClear) {
    SdkWorld sw;
    Services& s = sw.services();
    const SimulationSettings& cfg = s.settings();
    const std::string key = cfg.GetString("mediation-sdk-key");
    const std::string unit = cfg.GetString("mediation-rewarded-unit");
    const std::string appToken = cfg.GetString("attribution-app-token");
    const std::string eventToken = cfg.GetString("attribution-purchase-token");
    // Searching for an empty string succeeds at position 0, so an empty value would be reported
    // below as a leaked secret. Stopping here gives the real reason.
    ASSERT_FALSE(key.empty());
    ASSERT_FALSE(unit.empty());

    auto& ads = static_cast<ads::SimulatedMediation&>(s.ads());
    // Attribution starts first because its device id is passed to the ads as the user id, which
    // sends that id through a second service.
    s.attribution().Start(ConfigWith(appToken));
    const std::string adid = s.attribution().GetAdid();
    ads.SetUserId(adid);
    ads.SetSdkKey(key);
    ads.InitializeSdk();
    sw.RunFor(1.0f);
    ads.ScriptLoad(ads::AdFormat::Rewarded, {});
    ads.LoadRewardedAd(unit);
    sw.RunFor(2.0f);
    ads.ShowRewardedAd(unit, "placement");
    // Runs past the end of the video, so the whole show is over before the log is read.
    sw.RunFor(6.0f);
    attribution::Event e(eventToken);
    e.SetRevenue(4.2415, "USD");
    s.attribution().TrackEvent(e);
    attribution::AdRevenue rev{std::string(attribution::kAdRevenueSourceMediation)};
    // The same ad unit also goes through attribution, so its masking is tested in two services.
    rev.AdRevenueUnit = unit;
    s.attribution().TrackAdRevenue(rev);
    s.analytics().LogEvent("Rewarded_Show");
    s.bidding().Initialize("hb-app-id-1");

    // A missing file reads as empty text, which would contain no secret either. The two assertions
    // that follow make sure that real entries were written before their absence means anything.
    const std::string file = engine::files::ReadAllText(sw.DataFile("services.jsonl")).value_or("");
    ASSERT_NE(file.find("\"sdk\": \"attribution\""), std::string::npos);
    ASSERT_NE(file.find("Rewarded_Show"), std::string::npos);
    // Takes in both the values from the settings and those that arose during the run, such as the
    // device id.
    for (const std::string& secret : {key, unit, appToken, eventToken, adid, std::string("hb-app-id-1")})
        EXPECT_EQ(file.find(secret), std::string::npos) << secret;
}

}  // namespace
}  // namespace sdk
