/*
 * Checks what reaches the simulated analytics and attribution services when revenue steps and
 * purchases are reported, and what the log reveals about it. The fixture registers the types,
 * initializes the analytics component, which starts both services, and loads the event tables.
 * Expected tokens are looked up in those tables or in the settings, so a changed token does not
 * break a test. Table lookup and level names are tested on their own, without a world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/data/Registry.h"
#include "sdk/attribution/Attribution.h"
#include "services/ServicesFixture.h"
#include "services/analytics/AnalyticsTypes.h"
#include "services/analytics/AnalyticsZel.h"
#include "services/analytics/AnalyticsZelEvents.h"
#include "services/analytics/AttribZelControl.h"

namespace {

using Controls::AnalyticsZel;
using Controls::AnalyticsZelEvents;
using Controls::AttribZelControl;
using hf::test::ServicesWorld;

class AnalyticsAttributionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Registration::RegisterAnalyticsTypes(engine::Registry::Instance());
        // The singleton outlives a test's world, so it is reset before and after each test to keep
        // state from leaking across.
        AttribZelControl::ResetForTests();
        zel = &sw.w().CreateGameObject("AdAndAnalytics").AddComponent<AnalyticsZel>();
        // Called directly, so the services are running before a single frame has been stepped.
        zel->Initialize();
        tables = engine::Assets::Load<AnalyticsZelEvents>(AnalyticsZelEvents::AssetPath);
        ASSERT_NE(tables, nullptr);
    }
    void TearDown() override { AttribZelControl::ResetForTests(); }
    sdk::Services& services() { return sw.services(); }
    // This is the service's own growing list, so the counts in a test are cumulative.
    const std::vector<sdk::attribution::Event>& sent() { return services().attribution().events(); }

    ServicesWorld sw;
    AnalyticsZel* zel = nullptr;
    const AnalyticsZelEvents* tables = nullptr;
};

TEST_F(AnalyticsAttributionTest, StartsBothServicesWithTheAccountsSettings) {
    EXPECT_TRUE(zel->initialized);
    EXPECT_EQ(AnalyticsZel::Instance.get(), zel);
    EXPECT_TRUE(services().attribution().IsStarted());
    EXPECT_EQ(zel->config.appToken, services().settings().GetString("attribution-app-token"));
    bool ran = false;
    // Initialization is already over, so the callback has to run inside this call; a deferred one
    // would leave the flag false.
    zel->DoAfterInitialized([&] { ran = true; });
    EXPECT_TRUE(ran);
    // The push token is cleared after five seconds of game time.
    auto pushTokenLines = [&] {
        int n = 0;
        for (const auto& l : services().journal().lines()) n += l.find("SetPushToken") != std::string::npos;
        return n;
    };
    // 4.5 seconds stay short of the limit and one more makes 5.5. The journal keeps its lines, so
    // a count of 1 also shows that the clearing happened once.
    sw.RunFor(4.5f);
    EXPECT_EQ(pushTokenLines(), 0);
    sw.RunFor(1.0f);
    EXPECT_EQ(pushTokenLines(), 1);
    // A second ad-and-analytics object removes itself.
    engine::Ref<AnalyticsZel> second(sw.w().CreateGameObject("Copy").AddComponent<AnalyticsZel>());
    // The duplicate is gone within one frame; the Ref then tests false, where a raw pointer would
    // dangle.
    sw.Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(AnalyticsZel::Instance.get(), zel);
}

TEST_F(AnalyticsAttributionTest, RevenueStepsCarryCurrencyValueAndTheWholeEcpm) {
    // The value is the eCPM divided by 100000, so 1234.9 gives 0.012349. The "revenue" text drops
    // the fraction instead of rounding: "1234", not "1235".
    zel->Analytics_RevenueEvent("CPMgreaterthan10", 1234.9);
    const auto& ev = services().analytics().events().back();
    EXPECT_EQ(ev.name, "CPMgreaterthan10");
    ASSERT_EQ(ev.parameters.size(), 4u);
    EXPECT_EQ(ev.parameters[0].name, "currency");
    EXPECT_EQ(std::get<std::string>(ev.parameters[0].value), "USD");
    EXPECT_EQ(ev.parameters[1].name, "value");
    EXPECT_DOUBLE_EQ(std::get<double>(ev.parameters[1].value), 0.012349);
    EXPECT_EQ(ev.parameters[2].name, "revenue");
    EXPECT_EQ(std::get<std::string>(ev.parameters[2].value), "1234");
    EXPECT_EQ(ev.parameters[3].name, "revenue_cumulative");
    EXPECT_DOUBLE_EQ(std::get<double>(ev.parameters[3].value), 0.012349);

    // Attribution uses the same scale: 7000 / 100000 = 0.07.
    AttribZelControl::Instance()->AttribRevenueEvent("CPMgreaterthan50", 7000.0);
    ASSERT_FALSE(sent().empty());
    EXPECT_EQ(sent().back().token(), *tables->GetClickEventCode("CPMgreaterthan50"));
    EXPECT_DOUBLE_EQ(*sent().back().revenue(), 0.07);
}

TEST_F(AnalyticsAttributionTest, APurchaseIsReportedUnderItsProductAndTheGeneralPurchaseToken) {
    const std::string general = services().settings().GetString("attribution-purchase-token");
    // The 0.85 factor is a float widened to double, so it is not exactly 0.85. The exact
    // comparison below needs the same widening; the looser one checks the plain figure, 4.99 *
    // 0.85 = 4.2415.
    const double revenue = 4.99 * static_cast<double>(0.85f);
    AttribZelControl::Instance()->TriggerInAppEvent({}, "removeads", 4.99, "EUR", "tx-1", "receipt");
    // One purchase sends two events, the product's first and the general one second, both with the
    // full reduced revenue and the same transaction id.
    ASSERT_EQ(sent().size(), 2u);
    EXPECT_EQ(sent()[0].token(), *tables->GetShopEventCode("removeads"));
    EXPECT_EQ(sent()[1].token(), general);
    for (const auto& e : sent()) {
        EXPECT_NEAR(*e.revenue(), 4.2415, 1e-6);
        EXPECT_DOUBLE_EQ(*e.revenue(), revenue);
        EXPECT_EQ(e.currency(), "EUR");
        EXPECT_EQ(e.transactionId(), "tx-1");
    }
    EXPECT_EQ(AttribZelControl::Instance()->purchaseData.ProductIdentifierKey, "removeads");

    // A product without a token: one log line, and only the general event goes out.
    engine::log::Capture capture;
    // The count goes from 2 to 3: the missing product token drops its own event but must not hold
    // back the general one.
    AttribZelControl::Instance()->TriggerInAppEvent({}, "unknown_pack", 1.0f, "USD", "tx-2", "r");
    EXPECT_EQ(sent().size(), 3u);
    EXPECT_EQ(sent().back().token(), general);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "unknown_pack"));
    // This message text must not be sent in place of a token.
    for (const auto& e : sent()) EXPECT_NE(e.token(), "No other Event Found!");
}

TEST_F(AnalyticsAttributionTest, TheServiceAnswersAreLoggedWithoutTheDeviceIdOrToken) {
    engine::log::Capture capture;
    capture.Clear();
    AttribZelControl::Instance()->AttribRevenueEvent("CPMgreaterthan10", 2000.0);
    // The service answers after the call, so time has to pass. The assertion that follows makes
    // sure there is an answer in the log before its lines are searched for secrets.
    sw.RunFor(1.0f);
    ASSERT_TRUE(capture.Contains("Event tracked successfully!"));
    const std::string adid = services().attribution().GetAdid();
    const std::string token = *tables->GetClickEventCode("CPMgreaterthan10");
    for (const auto& line : capture.Lines()) {
        EXPECT_EQ(line.text.find(adid), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
    }
    EXPECT_TRUE(capture.Contains("Adid: redacted(32)"));
}

TEST(AnalyticsZelEventsTest, TheLastRowOfANameGivesTheToken) {
    AnalyticsZelEvents t;
    // "step" has two rows and the later one wins, giving "second". Click rows are invisible to the
    // shop lookup, which returns nullopt for the same name.
    t.attribClickEvents = {{"step", "i1", "first"}, {"other", "i2", "x"}, {"step", "i3", "second"}};
    EXPECT_EQ(t.GetClickEventCode("step"), "second");
    EXPECT_EQ(t.GetClickEventCode("missing"), std::nullopt);
    EXPECT_EQ(t.GetShopEventCode("step"), std::nullopt);
    // The level index counts from zero and the event name from one, so index 0 becomes
    // "level1_complete".
    EXPECT_EQ(AttribZelControl::TriggerLevelEvent("complete", 0), "level1_complete");
}

}  // namespace
