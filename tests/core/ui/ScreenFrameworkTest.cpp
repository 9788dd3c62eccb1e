/*
 * Drives view-models and their views through opening, closing, badly timed requests and
 * destruction, and checks the order in which things happen. The view-models, the framework's
 * Activated and Deactivated events and the callbacks passed to requests all write to one list of
 * strings, so comparing that list proves order as well as occurrence. Transitions move on as a
 * test runs frames, which lets it stop and look at a screen half-way. The last tests hand screens
 * to UIModule or SplashUIModule and check registration, lookup by type and the moment a model is
 * made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/WorldFixture.h"
#include "core/ui/SplashUIModule.h"
#include "core/ui/UIModule.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TweenHelpers.h"
#include "ScreenFixtures.h"

namespace {

using namespace hf::test::ui;
using Kalmora::Core::UIModule;
using Strings = std::vector<std::string>;

// Frames of 1/60 s: a default transition (0.12 s) ends within 10 frames.
constexpr int kTransitionFrames = 10;

class ScreenFrameworkTest : public hf::test::WorldTest {
protected:
    void SetUp() override {
        trace = &steps;
    }
    // trace is a global pointer into this fixture, so it is cleared before steps is destroyed.
    // Trace drops entries while the pointer is null.
    void TearDown() override { trace = nullptr; }

    // Makes a callback that writes name to the trace when it runs. The name is captured by value,
    // because the callback often runs frames after the caller's string is gone.
    std::function<void()> Step(std::string name) {
        return [name] { Trace(name); };
    }
    // A closed popup that has its model and is ready for requests. Tests that need several popups
    // in one world give each its own name.
    AnimatedScreen InitializedPopup(const std::string& name = "Popup") {
        AnimatedScreen s = AnimatedScreen::Make(tw, name);
        s.vm->Initialize();
        return s;
    }

    Strings steps;
    EventTrace events;
};

TEST_F(ScreenFrameworkTest, InitializeCreatesTheModelAndHidesTheScreenAtOnce) {
    AnimatedScreen s = AnimatedScreen::Make(tw);
    ASSERT_EQ(s.vm->Model(), nullptr);
    s.vm->Initialize();
    ASSERT_NE(s.vm->Model(), nullptr);
    EXPECT_FALSE(s.content->activeSelf());
    EXPECT_FALSE(s.background->activeSelf());
    EXPECT_FALSE(s.blocker->activeSelf());
    EXPECT_TRUE(s.view->CanOpen());
    EXPECT_FALSE(s.view->IsActive());
}

// An animated screen binds inside the request, while its content is still at scale zero, so the
// values are in place before anything shows. Only the callback waits for the transition.
TEST_F(ScreenFrameworkTest, AnimatedOpenAnnouncesBindsDuringTheTransitionAndCallsBackWhenItEnds) {
    AnimatedScreen s = InitializedPopup();
    s.vm->Model()->Count.set_Value(7);

    s.vm->Open(Step("opened"));
    EXPECT_EQ(steps, (Strings{"Activated", "Bind"}));
    // The value was set before the screen subscribed, so Subscribe itself must deliver the current
    // value: shown goes from -1 to 7 with no further change to Count.
    EXPECT_EQ(s.vm->shown, 7);
    EXPECT_TRUE(s.background->activeSelf());
    EXPECT_TRUE(s.blocker->activeSelf());
    EXPECT_TRUE(s.content->activeSelf());
    EXPECT_EQ(s.content->transform().localScale(), engine::Vector3(0, 0, 0));
    EXPECT_TRUE(s.view->IsOpeningOrClosing());

    // The tween clock starts in the first frame, so 10 frames play 9/60 = 0.15 s, past the 0.12 s
    // transition.
    tw.Frames(kTransitionFrames);
    EXPECT_EQ(steps, (Strings{"Activated", "Bind", "opened"}));
    EXPECT_TRUE(s.view->IsOpened());
    EXPECT_FALSE(s.view->IsOpeningOrClosing());
    EXPECT_FALSE(s.blocker->activeSelf());
    EXPECT_TRUE(s.background->activeSelf());
    EXPECT_EQ(s.content->transform().localScale(), engine::Vector3(1, 1, 1));

    tw.Frames(kTransitionFrames);
    EXPECT_EQ(steps.size(), 3u) << "the open callback runs once";
}

// The game kills all its tweens when it retries a level or closes some screens; a popup caught
// half-way must still end its transition, or it would refuse every later request.
TEST_F(ScreenFrameworkTest, AKillAllOfTheGamesTweensLetsATransitionEnd) {
    for (bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "closing" : "opening");
        // Both passes share the trace, and the first leaves its own "done" in it.
        steps.clear();
        AnimatedScreen s = InitializedPopup(closing ? "Closing" : "Opening");
        if (closing) {
            s.vm->Open();
            tw.Frames(kTransitionFrames);
            ASSERT_TRUE(s.view->IsOpened());
            s.vm->Close(Step("done"));
        } else {
            s.vm->Open(Step("done"));
        }
        float wobble = 0.0f;
        // Stands for a tween of the game itself. At 5 s it cannot end by itself within the few
        // frames of a pass, and it must be killed before the pass ends, since its lambdas refer to
        // the local wobble.
        engine::TweenHandle gameTween = engine::tween::Float([&] { return wobble; }, [&](float v) { wobble = v; }, 1.0f, 5.0f);
        // Three frames play 2/60 = 0.033 s, well inside the 0.12 s transition.
        tw.Frames(3);
        ASSERT_TRUE(s.view->IsOpeningOrClosing());

        // The count of 1 is gameTween alone: the transition still running in the view is not among
        // the tweens that KillAll reaches.
        EXPECT_EQ(engine::tween::KillAll(), 1);
        EXPECT_FALSE(gameTween.IsActive());
        tw.Frames(kTransitionFrames);
        EXPECT_EQ(std::count(steps.begin(), steps.end(), "done"), 1);
        EXPECT_FALSE(s.view->IsOpeningOrClosing());
        EXPECT_EQ(s.view->IsOpened(), !closing);
        EXPECT_EQ(s.content->activeSelf(), !closing);
        EXPECT_EQ(s.content->transform().localScale().x, closing ? 0.0f : 1.0f);
    }
}

// A simple view has no transition, so it is open before Open returns and its callback runs ahead
// of Bind, the reverse of an animated screen. Code in such a callback cannot count on bound values
// yet.
TEST_F(ScreenFrameworkTest, SimpleOpenCallsBackWithinTheRequestBeforeBinding) {
    SimpleScreen s = SimpleScreen::Make(tw);
    s.vm->Initialize();
    EXPECT_FALSE(s.content->activeSelf());

    s.vm->Open(Step("opened"));
    EXPECT_EQ(steps, (Strings{"Activated", "opened", "Bind"}));
    EXPECT_TRUE(s.content->activeSelf());
    EXPECT_TRUE(s.view->IsOpened());

    s.vm->Close(Step("closed"));
    EXPECT_EQ(steps, (Strings{"Activated", "opened", "Bind", "Unbind", "Deactivated", "closed"}));
    EXPECT_FALSE(s.content->activeSelf());
}

TEST_F(ScreenFrameworkTest, AnimatedCloseUnbindsAndAnnouncesBeforeTheCallback) {
    AnimatedScreen s = InitializedPopup();
    s.vm->Open();
    tw.Frames(kTransitionFrames);
    // Drops the steps of the opening, so that the comparisons below see those of the close alone.
    steps.clear();

    s.vm->Close(Step("closed"));
    EXPECT_TRUE(steps.empty()) << "nothing happens until the transition ends";
    EXPECT_TRUE(s.blocker->activeSelf());
    EXPECT_TRUE(s.background->activeSelf()) << "the background stays during the close transition";
    EXPECT_TRUE(s.content->activeSelf());

    tw.Frames(kTransitionFrames);
    EXPECT_EQ(steps, (Strings{"Unbind", "Deactivated", "closed"}));
    EXPECT_FALSE(s.view->IsActive());
    EXPECT_FALSE(s.content->activeSelf());
    EXPECT_FALSE(s.background->activeSelf());
    EXPECT_FALSE(s.blocker->activeSelf());

    // The model outlives the close, so it can still change; the value must no longer reach the
    // view-model.
    s.vm->Model()->Count.set_Value(3);
    EXPECT_NE(s.vm->shown, 3) << "unbound screens no longer follow their model";
}

// Requests that do not fit the view's state are dropped with their callbacks: nothing is raised,
// nothing binds, and the callback never runs, not even after the running transition ends.
TEST_F(ScreenFrameworkTest, RequestsInTheWrongStateAreDroppedWithTheirCallbacks) {
    enum class Setup { Closed, Opening, Open, Closing };
    enum class Request { Open, Close };
    struct Case {
        const char* name;
        Setup setup;
        Request request;
    };
    // Four states and two requests give eight pairs. The two left out are the ones that fit:
    // opening a closed screen and closing an open one.
    const Case cases[] = {
        {"open while open", Setup::Open, Request::Open},
        {"open while opening", Setup::Opening, Request::Open},
        {"open while closing", Setup::Closing, Request::Open},
        {"close while opening", Setup::Opening, Request::Close},
        {"close while closing", Setup::Closing, Request::Close},
        {"close while closed", Setup::Closed, Request::Close},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnimatedScreen s = InitializedPopup(c.name);
        // Builds the state in stages: Opening stops right after Open, Open also waits for the
        // transition to end, and Closing then starts a close and runs no frames.
        if (c.setup != Setup::Closed) s.vm->Open();
        if (c.setup == Setup::Open || c.setup == Setup::Closing) tw.Frames(kTransitionFrames);
        if (c.setup == Setup::Closing) s.vm->Close();
        const int bindsBefore = s.vm->binds;
        steps.clear();

        if (c.request == Request::Open) s.vm->Open(Step("dropped"));
        else s.vm->Close(Step("dropped"));
        EXPECT_TRUE(steps.empty());
        EXPECT_EQ(s.vm->binds, bindsBefore);

        // Lets a transition that was under way finish. A closing screen then rightly writes Unbind
        // and Deactivated, so the checks count single entries instead of expecting an empty trace.
        tw.Frames(kTransitionFrames);
        EXPECT_EQ(std::count(steps.begin(), steps.end(), "dropped"), 0);
        EXPECT_EQ(std::count(steps.begin(), steps.end(), "Activated"), 0);
    }
}

TEST_F(ScreenFrameworkTest, ImmediateOpenBindsFirstAndImmediateCloseAnnouncesLast) {
    AnimatedScreen s = InitializedPopup();
    bool hiddenWhenAnnounced = false;
    // The trace shows order but not the state of the screen, so this second listener notes whether
    // the content was already hidden when Deactivated was raised. It refers to locals and the
    // event is static, so it has to be removed before the test returns.
    engine::Delegate<Kalmora::Core::ViewModel<>&> check(this, [&](Kalmora::Core::ViewModel<>&) {
        hiddenWhenAnnounced = !s.content->activeSelf() && !s.view->IsOpened();
    });
    Kalmora::Core::ViewModel<>::Deactivated.Add(check);

    s.vm->OpenImmediate();
    EXPECT_EQ(steps, (Strings{"Bind", "Activated"}));
    EXPECT_TRUE(s.view->IsOpened());
    EXPECT_TRUE(s.content->activeSelf());
    EXPECT_TRUE(s.background->activeSelf());

    s.vm->OpenImmediate();
    EXPECT_EQ(steps.size(), 2u) << "an open screen does not open again";

    s.vm->CloseImmediate();
    EXPECT_EQ(steps, (Strings{"Bind", "Activated", "Unbind", "Deactivated"}));
    EXPECT_TRUE(hiddenWhenAnnounced);
    Kalmora::Core::ViewModel<>::Deactivated.Remove(check);
}

TEST_F(ScreenFrameworkTest, ToggleIsIgnoredDuringATransition) {
    AnimatedScreen s = InitializedPopup();
    s.vm->Open();
    // No frame has run since Open, so the view is still in transition and the toggle must change
    // nothing. The same call further down, on an idle view, hides it at once without frames.
    s.view->ToggleView(false);
    EXPECT_TRUE(s.content->activeSelf());
    EXPECT_TRUE(s.view->IsOpeningOrClosing());
    tw.Frames(kTransitionFrames);
    EXPECT_TRUE(s.view->IsOpened());

    s.view->ToggleView(false);
    EXPECT_FALSE(s.view->IsOpened());
    EXPECT_FALSE(s.content->activeSelf());
}

TEST_F(ScreenFrameworkTest, StoredViewCallbacksRunAtOnceWhenTheViewIsAlreadyThere) {
    AnimatedScreen s = InitializedPopup();
    int closedRuns = 0, openedRuns = 0;
    s.view->OnClosed([&] { ++closedRuns; });
    EXPECT_EQ(closedRuns, 1) << "a closed view runs a close callback at once";
    s.view->OnOpened([&] { ++openedRuns; });
    EXPECT_EQ(openedRuns, 0);
    // Opens the view directly, without its view-model. The stored callback runs once at the end of
    // the transition and is then used up: the next OnOpened raises the count from 1 to 2, not to
    // 3.
    s.view->Open();
    tw.Frames(kTransitionFrames);
    EXPECT_EQ(openedRuns, 1);
    s.view->OnOpened([&] { ++openedRuns; });
    EXPECT_EQ(openedRuns, 2) << "an open view runs an open callback at once";
}

// The game is paused (time scale 0) while popups are open: the screens' own transitions run in
// real time unless the view asks for game time.
TEST_F(ScreenFrameworkTest, TransitionsRunInRealTimeOrGameTimeAsConfigured) {
    AnimatedScreen realTime = InitializedPopup("RealTime");
    AnimatedScreen gameTime = InitializedPopup("GameTime");
    gameTime.view->openAnimation.useTimeScale = true;
    // The time scale is global, so it stops game time for both popups; only the one with
    // useTimeScale may stand still.
    engine::Time::set_timeScale(0.0f);

    realTime.vm->Open(Step("real-time opened"));
    gameTime.vm->Open(Step("game-time opened"));
    // The tweens' clock starts in the first frame (at 0), so frame n has played (n - 1) / 60 s.
    tw.Frames(7);  // 0.1 s played
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "real-time opened"), 0);
    tw.Frames(2);  // 0.133 s: past the 0.12 s transition
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "real-time opened"), 1);
    EXPECT_TRUE(realTime.view->IsOpened());

    // Two seconds of real time, many times the transition's length, must not move the popup that
    // follows game time.
    tw.Frames(120);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "game-time opened"), 0);
    EXPECT_EQ(gameTime.content->transform().localScale(), engine::Vector3(0, 0, 0));
    EXPECT_TRUE(gameTime.view->IsOpeningOrClosing());

    engine::Time::set_timeScale(1.0f);
    tw.Frames(kTransitionFrames);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "game-time opened"), 1);
}

TEST_F(ScreenFrameworkTest, AViewWithoutContentReportsItAndStillCompletes) {
    AnimatedScreen s = InitializedPopup();
    // Removed after Initialize, so that the error comes from Open. With nothing to animate the
    // view opens within the request, which puts "opened" before Bind as on a simple screen.
    s.view->contentRoot = nullptr;
    engine::log::Capture capture;
    s.vm->Open(Step("opened"));
    EXPECT_EQ(steps, (Strings{"Activated", "opened", "Bind"}));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "no content root"));
    EXPECT_TRUE(s.view->CanClose());
}

TEST_F(ScreenFrameworkTest, AScreenWithoutViewOrModelReportsItAndDropsTheRequest) {
    {
        AnimatedScreen s = InitializedPopup("NoView");
        // Cleared after Initialize, so the model exists and the missing view is the only reason to
        // refuse.
        s.vm->view = nullptr;
        engine::log::Capture capture;
        s.vm->Open(Step("opened"));
        tw.Frames(kTransitionFrames);
        EXPECT_TRUE(steps.empty());
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "has no view"));
    }
    {
        // The opposite case: the view is there, but without Initialize there is no model to bind
        // to. Both ways of opening must refuse.
        AnimatedScreen s = AnimatedScreen::Make(tw, "NotInitialized");
        engine::log::Capture capture;
        s.vm->Open(Step("opened"));
        s.vm->OpenImmediate();
        tw.Frames(kTransitionFrames);
        EXPECT_TRUE(steps.empty()) << "Bind never runs without a model";
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "before it was initialized"));
    }
}

// A view-model destroyed while its close transition runs: the transition's end finds nothing to
// unbind and runs nothing, instead of calling into a destroyed screen.
TEST_F(ScreenFrameworkTest, DestroyingAScreenDuringItsCloseRunsNothingOfIt) {
    AnimatedScreen s = InitializedPopup();
    s.vm->Open();
    tw.Frames(kTransitionFrames);
    steps.clear();
    s.vm->Close(Step("closed"));
    // Destroys the view-model component but not its game object, so the view stays valid for the
    // last check while s.vm must not be used again.
    engine::Destroy(*s.vm);
    tw.Frames(kTransitionFrames);
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(s.view->IsActive()) << "the view itself still finishes its transition";
}

// An Activated handler that opens the same screen again (a screen manager reacting to the
// announcement) must not bind it twice.
TEST_F(ScreenFrameworkTest, ReopeningFromTheAnnouncementBindsOnce) {
    AnimatedScreen s = InitializedPopup();
    bool reentered = false;
    // The nested Open takes the view first, so the outer request finds it busy and is dropped with
    // its callback. The flag keeps an Activated raised by the nested call from opening yet again
    // without end.
    engine::Delegate<Kalmora::Core::ViewModel<>&> reopen(this, [&](Kalmora::Core::ViewModel<>& vm) {
        if (reentered) return;
        reentered = true;
        vm.Open(Step("inner opened"));
    });
    Kalmora::Core::ViewModel<>::Activated.Add(reopen);
    s.vm->Open(Step("outer opened"));
    Kalmora::Core::ViewModel<>::Activated.Remove(reopen);
    tw.Frames(kTransitionFrames);
    EXPECT_EQ(s.vm->binds, 1);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "inner opened"), 1);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "outer opened"), 0);
}

// Both modules keep a static instance, so they are reset before and after each test to keep one
// test's screens out of the next.
class ScreenRegistryTest : public ScreenFrameworkTest {
protected:
    void SetUp() override {
        ScreenFrameworkTest::SetUp();
        UIModule::ResetForTests();
        Kalmora::Core::SplashUIModule::ResetForTests();
    }
    void TearDown() override {
        UIModule::ResetForTests();
        Kalmora::Core::SplashUIModule::ResetForTests();
        ScreenFrameworkTest::TearDown();
    }
};

TEST_F(ScreenRegistryTest, LooksScreensUpByTheirExactType) {
    AnimatedScreen popup = AnimatedScreen::Make(tw, "Popup");
    AnimatedScreen derived = AnimatedScreen::Make<DerivedPopupViewModel>(tw, "Derived");
    UIModule& module = tw.Make("UI").AddComponent<UIModule>();
    // The derived screen is listed first on purpose: a lookup that also accepted derived types
    // would return it for PopupViewModel.
    module.viewModels = {derived.vm, popup.vm};
    ASSERT_TRUE(module.InitializeModule());

    EXPECT_EQ(module.Get<PopupViewModel>().get(), popup.vm);
    EXPECT_EQ(module.Get<DerivedPopupViewModel>().get(), derived.vm);
    EXPECT_FALSE(module.Get<BarViewModel>()) << "an unregistered type finds nothing";
    EXPECT_FALSE(module.Get<Kalmora::Core::ViewModel<>>()) << "a base type finds nothing";
    EXPECT_NE(popup.vm->Model(), nullptr);
    EXPECT_FALSE(popup.content->activeSelf());
    EXPECT_EQ(UIModule::Instance().get(), &module);
}

// A model made by Initialize can see its own screen and the earlier ones in the registry.
struct PeekResult {
    bool own = false, later = false;
};
// Global because Initialize makes the model itself, which leaves the constructor no other way to
// report to the test.
PeekResult peeked;
class PeekingViewModel;
class PeekingModel {
public:
    // Only declared here, since the body looks up PeekingViewModel, which in turn names this class
    // as its model.
    PeekingModel();
};
class PeekingViewModel : public Kalmora::Core::ViewModel<Kalmora::Views::AnimatedView, PeekingModel> {
protected:
    void Bind() override {}
    void Unbind() override {}
};
PeekingModel::PeekingModel() {
    // Needs a live SplashUIModule instance, so this model is made through that module's
    // InitializeModule.
    Kalmora::Core::SplashUIModule* module = Kalmora::Core::SplashUIModule::Instance().get();
    peeked.own = static_cast<bool>(module->Get<PeekingViewModel>());
    peeked.later = static_cast<bool>(module->Get<PopupViewModel>());
}

TEST_F(ScreenRegistryTest, ModelsAreMadeRightAfterTheirScreenIsRegistered) {
    peeked = {};
    AnimatedScreen later = AnimatedScreen::Make(tw, "Later");
    engine::GameObject& peekingObject = tw.Make("Peeking");
    auto& peeking = peekingObject.AddComponent<PeekingViewModel>();
    peeking.view = &peekingObject.AddComponent<Kalmora::Views::AnimatedView>();
    auto& module = tw.Make("Splash").AddComponent<Kalmora::Core::SplashUIModule>();
    // The order is the point: peeking's model is made when its own screen is registered but
    // later.vm, the next entry, is not.
    module.viewModels = {&peeking, later.vm};
    ASSERT_TRUE(module.InitializeModule());
    EXPECT_TRUE(peeked.own);
    EXPECT_FALSE(peeked.later);
}

TEST_F(ScreenRegistryTest, ATypeListedTwiceStopsTheBuildThere) {
    AnimatedScreen first = AnimatedScreen::Make(tw, "First");
    AnimatedScreen second = AnimatedScreen::Make(tw, "Second");
    SimpleScreen after = SimpleScreen::Make(tw, "After");
    UIModule& module = tw.Make("UI").AddComponent<UIModule>();
    // Entry 0 is registered, entry 1 is reported and skipped, and entry 2 repeats the type of
    // entry 0 and ends the build, so entry 3 is never reached.
    module.viewModels = {first.vm, nullptr, second.vm, after.vm};

    engine::log::Capture capture;
    EXPECT_FALSE(module.InitializeModule());
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "entry 1 is empty"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "listed twice"));
    EXPECT_EQ(module.Get<PopupViewModel>().get(), first.vm);
    EXPECT_NE(first.vm->Model(), nullptr);
    // The repeated type is detected before Initialize, so the second screen gets no model, while
    // the first stays registered and usable.
    EXPECT_EQ(second.vm->Model(), nullptr);
    EXPECT_FALSE(module.Get<BarViewModel>()) << "entries after the duplicate are not registered";
    EXPECT_EQ(after.vm->Model(), nullptr);
}

}  // namespace
