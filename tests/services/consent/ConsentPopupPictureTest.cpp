// The consent popup from its layout, in a window on a private display: it covers the splash, and
// a tap on the terms link, found where the renderer laid the text out, opens the terms page and
// leaves the popup open.

#include <gtest/gtest.h>

#include "core/startup/GameTypes.h"
#include "core/ui/SplashUIModule.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "engine/data/Template.h"
#include "engine/platform/Application.h"
#include "engine/platform/TempDir.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/WindowFixture.h"
#include "sdk/Services.h"
#include "services/consent/GDPRPermissionView.h"
#include "services/consent/GDPRPermissionViewModel.h"

namespace {

using namespace hf::test::window;

class ConsentPopupPictureTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        engine::Application::SetPersistentDataPath(dir.path());
        Managers::RegisterGameTypes(engine::Registry::Instance());
        Kalmora::Core::SplashUIModule::ResetForTests();
    }
    void TearDown() override {
        WindowTest::TearDown();
        Kalmora::Core::SplashUIModule::ResetForTests();
        engine::Application::Reset();
    }
    engine::TempDir dir{"hoverfire-consent"};
};

TEST_F(ConsentPopupPictureTest, TheTermsLinkOpensItsPageAndThePopupStays) {
    ui::Canvas& canvas = MakeCanvas();
    engine::GameObject* popup = engine::Instantiate(engine::TemplateRef("UI/Services/ConsentPopup"), &canvas.transform());
    ASSERT_NE(popup, nullptr);
    auto* vm = popup->GetComponent<ViewModels::GDPRPermissionViewModel>();
    auto* view = popup->GetComponent<GDPRPermissionView>();
    ASSERT_TRUE(vm && view && view->consentText);
    auto module = Kalmora::Core::SplashUIModule::Instance();
    module->viewModels.push_back(engine::Ref<Kalmora::Core::ViewModel<>>(vm));
    ASSERT_TRUE(module->InitializeModule());
    vm->Open();
    world.RunFor(1.0f);
    const engine::Screenshot shot = Frame();
    ASSERT_FALSE(shot.empty());
    EXPECT_FALSE(view->closeButton->gameObject().activeSelf());

    // Where the renderer put the terms link: the first point of the text's rectangle on it.
    const Rect r = ScreenRectOf(*view->consentText);
    Vector2 onTerms(-1, -1);
    for (float y = r.y; y < r.y + r.height && onTerms.x < 0; y += 2.0f)
        for (float x = r.x; x < r.x + r.width; x += 2.0f)
            if (view->consentText->GetLinkAt(Vector2(x, y)) == "terms") {
                onTerms = Vector2(x, y);
                break;
            }
    ASSERT_GE(onTerms.x, 0.0f) << "the terms link was laid out somewhere in the text";
    ui::PointerEventData tap;
    tap.position = onTerms;
    view->OnPointerClick(tap);
    const auto opened = engine::Application::LastOpenedURLs();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], sdk::Services::Of(world).settings().GetString("terms-of-use-url"));
    world.RunFor(1.0f);
    EXPECT_TRUE(view->contentRoot->activeSelf());
}

}  // namespace
