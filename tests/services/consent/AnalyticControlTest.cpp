/*
 * Runs the launch-time consent check through its outcomes: the popup, a start without it, an
 * unreadable reply, no network and no analytics component. Reply() scripts the consent service's
 * answer, and Check() starts the control and steps until it either reports Initialized or has the
 * popup open. The analytics component and the popup's view model must be in place before the
 * control is initialized, which the fixture sees to.
 */
#include "services/consent/AnalyticControl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "core/ui/SplashUIModule.h"
#include "engine/core/Log.h"
#include "engine/data/Registry.h"
#include "engine/platform/Preferences.h"
#include "sdk/crash/CrashReport.h"
#include "services/ServicesFixture.h"
#include "services/analytics/AnalyticsTypes.h"
#include "services/analytics/AnalyticsZel.h"
#include "services/consent/AdZelHelpers.h"
#include "services/consent/GDPRConsent.h"
#include "services/consent/GDPRPermissionView.h"
#include "services/consent/GDPRPermissionViewModel.h"

namespace {

using AdSettings::AdZelHelpers;

// The splash scene's consent step: the ad-and-analytics object, the consent popup in the splash
// registry, and the consent control.
class AnalyticControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        Registration::RegisterAnalyticsTypes(engine::Registry::Instance());
        GDPRConsent::Reflect(engine::Registry::Instance());
        // Both singletons outlive a test's world; without the reset the splash module could keep
        // view models from an earlier test.
        Reset();
        sw.w().CreateGameObject("AdAndAnalytics").AddComponent<Controls::AnalyticsZel>();
        engine::GameObject& root = sw.w().CreateGameObject("GDPRPopup");
        engine::GameObject& content = sw.w().CreateGameObject("Content");
        content.transform().SetParent(&root.transform(), false);
        view = &root.AddComponent<GDPRPermissionView>();
        view->contentRoot = &content;
        engine::GameObject& agree = sw.w().CreateGameObject("Agree");
        agree.transform().SetParent(&content.transform(), false);
        view->agreeButton = &agree.AddComponent<engine::ui::Button>();
        vm = &root.AddComponent<ViewModels::GDPRPermissionViewModel>();
        vm->view = view;
        auto module = Kalmora::Core::SplashUIModule::Instance();
        // The view model has to be in the module's list before InitializeModule() runs over it.
        module->viewModels.push_back(engine::Ref<Kalmora::Core::ViewModel<>>(vm));
        ASSERT_TRUE(module->InitializeModule());
        sw.Frames(1);
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        Kalmora::Core::SplashUIModule::ResetForTests();
        AnalyticControl::ResetForTests();
    }
    // Must be called before Check(), which starts the request.
    void Reply(const std::string& text) { sw.services().settings().Set("sim-consent-reply", text); }
    // Steps until the check has ended (a real request answers on another thread).
    AnalyticControl& Check() {
        AnalyticControl& control = *AnalyticControl::Instance();
        control.Initialize();
        // Frames advance only game time, while the request thread needs real time, hence the
        // sleep. 400 rounds of 5 ms give it at least two seconds before the loop gives up, and a
        // check that never ends then fails in the test's own expectations.
        for (int i = 0; i < 400 && !control.Initialized && !PopupOpen(); ++i) {
            sw.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        sw.RunFor(1.0f);
        return control;
    }
    bool PopupOpen() const { return view->contentRoot->activeSelf(); }

    hf::test::ServicesWorld sw;
    GDPRPermissionView* view = nullptr;
    ViewModels::GDPRPermissionViewModel* vm = nullptr;
};

TEST_F(AnalyticControlTest, AFirstLaunchShowsThePopupWhateverTheRegionAndWaitsForTheAnswer) {
    // The reply places the player outside the region, yet the popup must open because no answer is
    // stored.
    Reply(R"({"is_request_in_eea_or_unknown": false})");
    AnalyticControl& control = Check();
    EXPECT_TRUE(PopupOpen());
    sw.RunFor(30.0f);  // no time-out on the player's answer
    EXPECT_FALSE(control.Initialized);
    EXPECT_FALSE(AdZelHelpers::IsGDPRApplicable());
    view->agreeButton->Press();
    sw.RunFor(1.0f);
    EXPECT_TRUE(control.Initialized);
    // The default of -1 tells a missing entry apart from a stored 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AdZelAdConsent", -1), 1);
}

TEST_F(AnalyticControlTest, ALaterLaunchRecordsTheRegionAndGoesOnWithoutThePopup) {
    // A stored answer is what makes this a later launch: the popup is skipped even though the
    // reply says the region applies.
    AdZelHelpers::SetAdConsent(true);
    Reply(R"({"is_request_in_eea_or_unknown": true})");
    AnalyticControl& control = Check();
    EXPECT_TRUE(control.Initialized);
    EXPECT_FALSE(PopupOpen());
    EXPECT_TRUE(AdZelHelpers::IsGDPRApplicable());
}

TEST_F(AnalyticControlTest, AnUnreadableReplyGoesToTheCrashLogAndStartUpGoesOn) {
    Reply("<html>Service Unavailable</html>");
    AnalyticControl& control = Check();
    EXPECT_TRUE(control.Initialized);
    EXPECT_FALSE(PopupOpen());
    const auto& lines = sw.services().crash().lines();
    ASSERT_EQ(lines.size(), 1u);
    // The reply is logged whole behind its prefix, so the cause can be read from the crash log.
    EXPECT_EQ(lines[0], "GDPR_Json: <html>Service Unavailable</html>");
    // Going on does not count as an answer, so the question remains open.
    EXPECT_FALSE(AdZelHelpers::HasAdConsentAnswer());
}

TEST_F(AnalyticControlTest, WithoutANetworkThereIsNoPopupAndTheConsentStaysUnanswered) {
    // Nothing listens on this loopback port: the request fails at once.
    sw.services().settings().Set("consent-config-url", "http://127.0.0.1:9/getconfig/pubvendors");
    AnalyticControl& control = Check();
    EXPECT_TRUE(control.Initialized);
    EXPECT_FALSE(PopupOpen());
    EXPECT_FALSE(AdZelHelpers::HasAdConsentAnswer());
    // An unanswered consent reads as refused, not as granted.
    EXPECT_FALSE(AdZelHelpers::AdConsent());
}

TEST_F(AnalyticControlTest, WithoutTheAnalyticsComponentNothingStartsAndItSaysSo) {
    // Only the static reference is cleared; the component itself still exists. Check() is not used
    // here, as neither of its end conditions would occur and it would run all its rounds.
    Controls::AnalyticsZel::Instance = nullptr;
    engine::log::Capture capture;
    AnalyticControl& control = *AnalyticControl::Instance();
    control.Initialize();
    sw.RunFor(1.0f);
    EXPECT_FALSE(control.Initialized);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "no analytics component"));
}

}  // namespace
