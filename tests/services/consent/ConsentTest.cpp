/*
 * Covers the consent popup's behaviour, the strict reading of the consent service's reply and the
 * stored consent flags. The popup fixture wires view, buttons and view model by hand, registers
 * the view model with the splash module and opens the popup before each test body. Agreeing stores
 * the consent at once, while the close action runs only after the popup has finished closing, so
 * tests step time between the two.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ui/SplashUIModule.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "services/ServicesFixture.h"
#include "engine/data/Registry.h"
#include "services/consent/AdZelHelpers.h"
#include "services/consent/GDPRConsent.h"
#include "services/consent/GDPRPermissionView.h"
#include "services/consent/GDPRPermissionViewModel.h"

namespace {

using AdSettings::AdZelHelpers;

// The consent popup built in code and registered in the splash scene's screen registry.
class ConsentPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kalmora::Core::SplashUIModule::ResetForTests();
        engine::GameObject& root = sw.w().CreateGameObject("GDPRPopup");
        engine::GameObject& content = Child(root, "Content");
        view = &root.AddComponent<GDPRPermissionView>();
        // The view gets its references by assignment here, so each part that a test touches has to
        // be created and linked in this block.
        view->contentRoot = &content;
        view->agreeButton = &Child(content, "Agree").AddComponent<engine::ui::Button>();
        view->closeButton = &Child(content, "Close").AddComponent<engine::ui::Button>();
        view->consentText = &Child(content, "Text").AddComponent<engine::ui::Label>();
        vm = &root.AddComponent<ViewModels::GDPRPermissionViewModel>();
        vm->view = view;
        auto module = Kalmora::Core::SplashUIModule::Instance();
        // Registration comes before InitializeModule(), and that before Open(), so the popup opens
        // through an initialized module.
        module->viewModels.push_back(engine::Ref<Kalmora::Core::ViewModel<>>(vm));
        ASSERT_TRUE(module->InitializeModule());
        // Counts closes instead of setting a flag, so a callback that ran twice would show as 2.
        vm->Model()->CloseAction = [this] { ++closed; };
        vm->Open();
        // Lets the opening finish, so a test starts with the popup fully open.
        sw.RunFor(1.0f);
    }
    void TearDown() override { Kalmora::Core::SplashUIModule::ResetForTests(); }
    engine::GameObject& Child(engine::GameObject& parent, std::string name) {
        engine::GameObject& go = sw.w().CreateGameObject(std::move(name));
        go.transform().SetParent(&parent.transform(), false);
        return go;
    }
    hf::test::ServicesWorld sw;
    GDPRPermissionView* view = nullptr;
    ViewModels::GDPRPermissionViewModel* vm = nullptr;
    int closed = 0;
};

TEST_F(ConsentPopupTest, AgreeingIsTheOnlyWayOutAndStoresTheConsent) {
    // The close button exists and is linked, but the popup hides it, which leaves agreeing as the
    // way out.
    EXPECT_FALSE(view->closeButton->gameObject().activeSelf());
    EXPECT_FALSE(AdZelHelpers::HasAdConsentAnswer());
    EXPECT_FALSE(AdZelHelpers::AdConsent());
    view->agreeButton->Press();
    // Checked before any time passes: the consent is stored within the press itself and does not
    // wait for the closing.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AdZelAdConsent", -1), 1);
    EXPECT_TRUE(AdZelHelpers::AdConsent());
    EXPECT_EQ(closed, 0);  // the callback comes when the popup has closed
    sw.RunFor(1.0f);
    EXPECT_EQ(closed, 1);
}

TEST_F(ConsentPopupTest, TheTwoLinksOpenTheirPagesAndLeaveThePopupOpen) {
    // The reset starts the record of opened pages afresh; the data path is then pointed at the
    // test's own directory again.
    engine::Application::Reset();
    engine::Application::SetPersistentDataPath(sw.dir.path());
    view->OpenLink("terms");
    view->OpenLink("privacy");
    // An unknown link id is ignored, so three calls open two pages.
    view->OpenLink("elsewhere");
    const auto opened = engine::Application::LastOpenedURLs();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], sw.services().settings().GetString("terms-of-use-url"));
    EXPECT_EQ(opened[1], sw.services().settings().GetString("privacy-policy-url"));
    sw.RunFor(1.0f);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(view->contentRoot->activeSelf());
}

TEST(GDPRConsentTest, ReadsTheReplyStrictly) {
    GDPRConsent::Reflect(engine::Registry::Instance());
    struct Case {
        const char* text;
        bool ok;
        bool flag;
    };
    // A missing key is valid and means false, and other keys are ignored. A string "true" or a
    // number 1 is not converted but rejected, as is an array at the top level.
    const Case cases[] = {
        {R"({"is_request_in_eea_or_unknown": true})", true, true},
        {R"({"is_request_in_eea_or_unknown": false, "other": [1, 2]})", true, false},
        {R"({})", true, false},
        {R"({"is_request_in_eea_or_unknown": "true"})", false, true},
        {R"({"is_request_in_eea_or_unknown": 1})", false, true},
        {R"([true])", false, true},
        {"<html>Service Unavailable</html>", false, true},
        {"", false, true},
    };
    for (const Case& c : cases) {
        GDPRConsent out;
        // Starting from true makes both results visible: {} must turn it to false, while a
        // rejected text must leave it true.
        out.is_request_in_eea_or_unknown = true;  // a failure leaves it as it was
        std::string error;
        EXPECT_EQ(GDPRConsent::Parse(c.text, out, &error), c.ok) << c.text;
        EXPECT_EQ(out.is_request_in_eea_or_unknown, c.flag) << c.text;
        // The error text is filled exactly when parsing fails.
        EXPECT_EQ(error.empty(), c.ok) << c.text << ": " << error;
    }
    GDPRConsent out;
    // One byte over the limit is refused, and a null error pointer is accepted.
    EXPECT_FALSE(GDPRConsent::Parse(std::string(GDPRConsent::kMaxBytes + 1, ' '), out, nullptr));
}

TEST(AdZelHelpersTest, FlagsAreStoredAsOneOrZero) {
    hf::test::ServicesWorld sw;
    EXPECT_FALSE(AdZelHelpers::IsGDPRApplicable());
    AdZelHelpers::SetIsGDPRApplicable(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AdZelIsGDPRApplicable", -1), 1);
    EXPECT_TRUE(AdZelHelpers::IsGDPRApplicable());
    // The setters write 1 or 0, but reading is more lenient: a stored 7 also counts as consent.
    engine::PlayerPrefs::SetInt("AdZelAdConsent", 7);
    EXPECT_TRUE(AdZelHelpers::AdConsent());
    // A refusal is stored as 0, not removed, so AdConsent() is false while HasAdConsentAnswer() is
    // true. This keeps a refusal distinct from a question never answered.
    AdZelHelpers::SetAdConsent(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AdZelAdConsent", -1), 0);
    EXPECT_FALSE(AdZelHelpers::AdConsent());
    EXPECT_TRUE(AdZelHelpers::HasAdConsentAnswer());
}

}  // namespace
