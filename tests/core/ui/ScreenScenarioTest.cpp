/*
 * Runs one screen through its life against the real UI module: it is loaded from content, found by
 * type, opened, fed a value, closed by a tap and checked for leftover bindings. Values go from the
 * model's Progress through the view-model to the horizontal scale of the fill bar; a tap on the
 * close button goes back through the view-model to the callback stored in the model. The content
 * root, the UI module and the types in the registry are process-wide, so SetUp prepares them
 * before any screen is loaded, and TearDown resets the module and restores the root.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "common/WorldFixture.h"
#include "core/ui/AnimatedView.h"
#include "core/ui/CustomButtonElement.h"
#include "core/ui/LocalScaleXView.h"
#include "core/ui/UIModule.h"
#include "core/ui/UiTypes.h"
#include "core/ui/ViewModel.h"
#include "core/util/Subject.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/data/Content.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "engine/data/Resources.h"
#include "engine/ui/Ui.h"

namespace {

// A screen as the game's screens are made: a model of observable values and a one-shot close
// callback stored by whoever opens it; a view-model that binds a fill bar and a close button.
struct FixtureModel {
    Utilities::Subject<float> Progress{0.0f};
    std::function<void()> closeAction;
};

class FixtureScreenViewModel : public Kalmora::Core::ViewModel<Kalmora::Views::AnimatedView, FixtureModel> {
public:
    engine::Ref<Views::LocalScaleXView> fill;
    engine::Ref<Elements::CustomButtonElement> closeButton;

protected:
    // Bind and Unbind build equal delegates from the same object and method, which is how Unbind
    // finds what Bind added. A handler added to one of them needs its counterpart in the other, or
    // the checks for zero subscribers and an empty onClick at the end of the scenario fail.
    void Bind() override {
        Model()->Progress.Subscribe(engine::Delegate<bool, float>(this, &FixtureScreenViewModel::ShowProgress));
        closeButton->onClick.Add(engine::Delegate<>(this, &FixtureScreenViewModel::CloseClicked));
    }
    void Unbind() override {
        Model()->Progress.Unsubscribe(engine::Delegate<bool, float>(this, &FixtureScreenViewModel::ShowProgress));
        closeButton->onClick.Remove(engine::Delegate<>(this, &FixtureScreenViewModel::CloseClicked));
    }

private:
    void ShowProgress(bool /*init*/, float value) { fill->set_Value(value); }
    // The button is switched off before the close starts, so a second tap during the transition
    // cannot start another close. The callback is moved out and the field set to null before the
    // call: a moved-from std::function has an unspecified value, and an action that stores a new
    // closeAction must not have it wiped afterwards.
    void CloseClicked() {
        closeButton->SetInteractable(false);
        Close([model = Model()] {
            std::function<void()> action = std::move(model->closeAction);
            model->closeAction = nullptr;
            if (action) action();
        });
    }
};

class ScreenScenarioTest : public hf::test::WorldTest {
protected:
    void SetUp() override {
        engine::Registry& registry = engine::Registry::Instance();
        engine::RegisterUiTypes(registry);
        Kalmora::RegisterUiFrameworkTypes(registry);
        using VM = FixtureScreenViewModel;
        Kalmora::Core::ViewModel<Kalmora::Views::AnimatedView, FixtureModel>::ReflectFields(
            registry.Component<VM>("Tests.FixtureScreenViewModel"))
            .Field("fill", &VM::fill)
            .Field("closeButton", &VM::closeButton);

        const char* source = std::getenv("HF_SOURCE_DIR");
        // Saved before SetRoot replaces it, for TearDown to put back. Without HF_SOURCE_DIR the
        // fixtures are looked up from the working directory.
        previousRoot_ = engine::Content::Root();
        engine::Content::SetRoot(std::string(source ? source : ".") + "/tests/core/ui/fixtures");
        Kalmora::Core::UIModule::ResetForTests();
        events = &engine::ui::EventSystem::Install(world);
    }
    void TearDown() override {
        Kalmora::Core::UIModule::ResetForTests();
        engine::Content::SetRoot(previousRoot_);
    }

    engine::ui::EventSystem* events = nullptr;

private:
    std::string previousRoot_;
};

TEST_F(ScreenScenarioTest, AScreenAuthoredInContentOpensBindsClosesAndUnbinds) {
    const engine::Template* screen = engine::Resources::LoadTemplate("UI/Fixtures/KalmoraFixtureScreen");
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(engine::Instantiate(*screen), nullptr);

    // The screen manager's part: build the registry, find the screen, store the close callback.
    engine::Ref<Kalmora::Core::UIModule> module = Kalmora::Core::UIModule::Instance();
    ASSERT_TRUE(module);
    // The screen is instantiated above first, so that it exists when the module builds its
    // registry.
    ASSERT_TRUE(module->InitializeModule());
    engine::Ref<FixtureScreenViewModel> vm = module->Get<FixtureScreenViewModel>();
    ASSERT_TRUE(vm);
    Kalmora::Views::AnimatedView& view = *vm->View();
    engine::GameObject& content = *view.contentRoot;
    engine::Transform& fill = vm->fill->transform();
    EXPECT_FALSE(content.activeSelf()) << "hidden once initialized";

    int closedCalls = 0;
    vm->Model()->closeAction = [&] { ++closedCalls; };
    // Set while the screen is still closed. The bar has to pick the value up when Open binds it,
    // not from a later change.
    vm->Model()->Progress.set_Value(0.25f);

    // Over a paused game, as popups open.
    engine::Time::set_timeScale(0.0f);
    bool opened = false;
    vm->Open([&] { opened = true; });
    EXPECT_EQ(fill.localScale().x, 0.25f) << "bound at once, while the transition plays";
    tw.Frames(15);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(view.IsOpened());
    // screenBlocker must be off once the transition has ended, while backgroundBlocker stays on as
    // long as the screen is open.
    EXPECT_FALSE(view.screenBlocker->activeSelf());
    EXPECT_TRUE(view.backgroundBlocker->activeSelf());

    vm->Model()->Progress.set_Value(0.75f);
    EXPECT_EQ(fill.localScale().x, 0.75f);

    // The close button, tapped through the event system.
    engine::GameObject& close = vm->closeButton->gameObject();
    events->UpdateLayout();
    events->Tap(engine::ui::RectOf(close)->screenCenter());
    EXPECT_TRUE(view.IsOpeningOrClosing());
    EXPECT_TRUE(view.closeAnimation.duration > 0.0f);
    // The callback belongs to the end of the close, so it is counted only after the frames that
    // play the closing transition.
    tw.Frames(10);
    EXPECT_EQ(closedCalls, 1);
    EXPECT_FALSE(view.IsActive());
    EXPECT_FALSE(content.activeSelf());
    EXPECT_FALSE(view.backgroundBlocker->activeSelf());

    // Unbound: the model and the button no longer reach the screen.
    EXPECT_EQ(vm->Model()->Progress.subscriberCount(), 0u);
    EXPECT_TRUE(vm->closeButton->onClick.empty());
    // The bar keeps 0.75 from the last change made while bound; 0.1 must not arrive.
    vm->Model()->Progress.set_Value(0.1f);
    EXPECT_EQ(fill.localScale().x, 0.75f);
}

}  // namespace
