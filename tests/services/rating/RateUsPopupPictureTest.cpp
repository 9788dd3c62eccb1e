// The rating popup from its layout, in a window on a private display: after three stars are
// pressed, the first three are drawn lit and the last two as empty outlines.

#include <gtest/gtest.h>

#include "core/startup/GameTypes.h"
#include "core/ui/UIModule.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "engine/data/Template.h"
#include "engine/platform/Application.h"
#include "engine/platform/TempDir.h"
#include "engine/window/WindowFixture.h"
#include "services/rating/RateUsViewModel.h"

namespace {

using namespace hf::test::window;

class RateUsPopupPictureTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        engine::Application::SetPersistentDataPath(dir.path());
        Managers::RegisterGameTypes(engine::Registry::Instance());
        Kalmora::Core::UIModule::ResetForTests();
    }
    void TearDown() override {
        WindowTest::TearDown();
        Kalmora::Core::UIModule::ResetForTests();
        engine::Application::Reset();
    }
    engine::TempDir dir{"hoverfire-rating"};
};

TEST_F(RateUsPopupPictureTest, PressedStarsAreDrawnLitAndTheOthersEmpty) {
    ui::Canvas& canvas = MakeCanvas();
    engine::GameObject* popup = engine::Instantiate(engine::TemplateRef("UI/Services/RateUsPopup"), &canvas.transform());
    ASSERT_NE(popup, nullptr);
    auto* vm = popup->GetComponent<ViewModels::RateUsViewModel>();
    ASSERT_NE(vm, nullptr);
    auto module = Kalmora::Core::UIModule::Instance();
    module->viewModels.push_back(engine::Ref<Kalmora::Core::ViewModel<>>(vm));
    ASSERT_TRUE(module->InitializeModule());
    vm->Open();
    world.RunFor(1.0f);
    const auto& stars = vm->View()->Stars();
    ASSERT_EQ(stars.size(), 5u);
    const engine::Screenshot before = Frame();
    stars[2]->Press();
    const engine::Screenshot after = Frame();
    ASSERT_FALSE(after.empty());
    // The centre of each star: lit stars change, empty ones stay as they were drawn.
    for (std::size_t i = 0; i < stars.size(); ++i) {
        const Vector2 c = CentreOf(*stars[i]);
        const int x = static_cast<int>(c.x), y = static_cast<int>(c.y);
        const int change = Distance(before.At(x, y), after.At(x, y));
        if (i < 3) EXPECT_GT(change, 40) << "star " << i + 1 << " lights up";
        else EXPECT_LE(change, 4) << "star " << i + 1 << " stays empty";
    }
}

}  // namespace
