/*
 * Drives the small UI widgets the way a player or a listener would, and checks both what they show
 * and what they announce. Taps go through the event system at the centre of an element's
 * rectangle, so hit testing and layout take part. ToggleTest adds a fully wired switch and
 * records, for each announcement, the value, the state and the knob position at that moment; most
 * of its cases turn on the order of those three. Time moves only when a test steps frames, which
 * lets a slide be caught before its middle, between middle and end, or past both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/WorldFixture.h"
#include "core/ui/CustomButtonElement.h"
#include "core/ui/LocalScaleXView.h"
#include "core/ui/ModernToggleElement.h"
#include "core/ui/OnOffIndicator.h"
#include "core/ui/SlideLoadingControl.h"
#include "core/ui/UiTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/Binding.h"
#include "engine/data/Registry.h"
#include "engine/ui/Ui.h"

namespace {

using engine::GameObject;
using engine::Vector3;
namespace ui = engine::ui;

// A root canvas with an event system, and UI elements on it that the pointer can hit.
class WidgetsTest : public hf::test::WorldTest {
protected:
    // The types are registered before any component is made, since the binding test below looks a
    // setter up by name.
    void SetUp() override {
        engine::RegisterUiTypes(engine::Registry::Instance());
        Kalmora::RegisterUiFrameworkTypes(engine::Registry::Instance());
        events = &ui::EventSystem::Install(world);
        canvas = &ui::CreateUiObject("Canvas");
        canvas->AddComponent<ui::Canvas>();
    }

    // A 100 x 100 element with an image, at the canvas's centre.
    GameObject& Element(const std::string& name) {
        GameObject& go = ui::CreateUiObject(name, &canvas->transform());
        go.AddComponent<ui::Image>();
        return go;
    }
    void Tap(GameObject& go) {
        // Layout is brought up to date first, because the tap is aimed at a screen point computed
        // from the element's rectangle.
        events->UpdateLayout();
        events->Tap(ui::RectOf(go)->screenCenter());
    }

    ui::EventSystem* events = nullptr;
    GameObject* canvas = nullptr;
};

TEST_F(WidgetsTest, AButtonTakesTapsOnlyWhileInteractable) {
    GameObject& go = Element("Buy");
    auto& button = go.AddComponent<Elements::CustomButtonElement>();
    GameObject& overlay = tw.Make("Grey", &go);
    overlay.SetActive(false);
    // The overlay is what the player sees as greyed out: on while the button refuses taps, off
    // while it accepts them.
    button.blackens = {&overlay};
    int taps = 0;
    button.onClick.Add([&] { ++taps; });

    Tap(go);
    EXPECT_EQ(taps, 1);

    button.SetInteractable(false);
    EXPECT_TRUE(overlay.activeSelf());
    Tap(go);
    EXPECT_EQ(taps, 1) << "a tap on a greyed-out button does nothing";

    // The same state again changes nothing, not even overlays changed meanwhile.
    overlay.SetActive(false);
    button.SetInteractable(false);
    EXPECT_FALSE(overlay.activeSelf());

    button.SetInteractable(true);
    EXPECT_FALSE(overlay.activeSelf());
    Tap(go);
    EXPECT_EQ(taps, 2);
}

// A switch with its knob marks 100 units apart: off at x = 0, on at x = 100.
class ToggleTest : public WidgetsTest {
protected:
    // The order matters at the end: the recorder is attached first and Set(true) announces even
    // without a change, so the three lists are cleared for the tests to start from an empty
    // record, with the switch on and the knob at x = 100.
    void SetUp() override {
        WidgetsTest::SetUp();
        object = &Element("Sound");
        toggle = &object->AddComponent<Elements::ModernToggleElement>();
        toggle->animationDuration = 0.5f;
        toggle->knob = &tw.Make("Knob", object).transform();
        toggle->closed = &tw.Make("Closed", object).transform();
        GameObject& opened = tw.Make("Opened", object);
        opened.transform().set_localPosition(Vector3(100, 0, 0));
        toggle->opened = &opened.transform();
        onFace = &tw.Make("OnFace", object);
        offFace = &tw.Make("OffFace", object);
        toggle->onKnob = onFace;
        toggle->offKnob = offFace;
        background = object->GetComponent<ui::Image>();
        // The first entry is used for on, the second for off. Both name the same image, so its
        // colour alone tells which state is shown.
        toggle->OnoffBgColors = {{background, kOnColour}, {background, kOffColour}};
        // The three lists grow together: entry i in each describes the same announcement.
        toggle->StateChanged.Add([this](bool value) {
            heard.push_back(value);
            stateWhenHeard.push_back(toggle->state);
            knobWhenHeard.push_back(KnobX());
        });
        toggle->Set(true);
        heard.clear();
        stateWhenHeard.clear();
        knobWhenHeard.clear();
    }
    float KnobX() const { return toggle->knob->localPosition().x; }

    static constexpr engine::Color kOnColour{0, 1, 0, 1};
    static constexpr engine::Color kOffColour{0.5f, 0.5f, 0.5f, 1};
    GameObject* object = nullptr;
    Elements::ModernToggleElement* toggle = nullptr;
    GameObject* onFace = nullptr;
    GameObject* offFace = nullptr;
    ui::Image* background = nullptr;
    std::vector<bool> heard, stateWhenHeard;
    std::vector<float> knobWhenHeard;
};

TEST_F(ToggleTest, SetJumpsAndAlwaysAnnounces) {
    EXPECT_EQ(KnobX(), 100.0f);
    EXPECT_TRUE(onFace->activeSelf());
    EXPECT_FALSE(offFace->activeSelf());
    EXPECT_EQ(background->color, kOnColour);

    toggle->Set(true);
    EXPECT_EQ(heard, std::vector<bool>{true}) << "raised also when the state did not change";
    toggle->Set(false);
    EXPECT_EQ(KnobX(), 0.0f);
    EXPECT_TRUE(offFace->activeSelf());
    EXPECT_EQ(background->color, kOffColour);
}

// The slide runs in real time, so the switch works over a paused game; listeners hear the new
// state half-way, while the state itself changes when the knob arrives.
TEST_F(ToggleTest, ATapAnnouncesTheNewStateHalfWayAndSetsItOnArrival) {
    engine::Time::set_timeScale(0.0f);
    Tap(*object);
    EXPECT_TRUE(toggle->sliding());
    // The middle of the 0.5 s slide lies between frame 10 and frame 20. After 10 frames the knob
    // has left x = 100 but nothing may have been announced yet.
    tw.Frames(10);
    EXPECT_TRUE(heard.empty());
    EXPECT_LT(KnobX(), 100.0f);
    // If this tap were taken, the slide would restart or turn back, and the checks below for one
    // announcement and a knob at 0 would fail.
    Tap(*object);  // ignored: a slide runs

    tw.Frames(10);
    ASSERT_EQ(heard, std::vector<bool>{false});
    EXPECT_TRUE(stateWhenHeard[0]) << "the state still reads on when the change is announced";
    EXPECT_LT(knobWhenHeard[0], 50.0f) << "announced once the knob passed the middle";
    // The lower bound catches an announcement that comes late: a knob moving from 100 to 0 should
    // be heard of just below 50, within about a frame's travel.
    EXPECT_GT(knobWhenHeard[0], 40.0f);
    EXPECT_TRUE(offFace->activeSelf());
    EXPECT_EQ(background->color, kOffColour);
    EXPECT_TRUE(toggle->state);

    // 35 frames in all, which is past the end of the slide. Only now may the state read off,
    // without a second announcement.
    tw.Frames(15);
    EXPECT_FALSE(toggle->state);
    EXPECT_FALSE(toggle->sliding());
    EXPECT_EQ(KnobX(), 0.0f);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(ToggleTest, SetDuringASlideStopsItAndJumps) {
    // After 20 frames the slide is past its middle but not at its end: off has been announced, yet
    // the state still reads on. Set(true) therefore confirms the old state and must still be
    // heard, which gives the record false, true.
    toggle->Tap();
    tw.Frames(20);
    ASSERT_EQ(heard, std::vector<bool>{false});

    toggle->Set(true);
    EXPECT_FALSE(toggle->sliding());
    EXPECT_EQ(KnobX(), 100.0f);
    EXPECT_TRUE(toggle->state);
    // Long enough for the stopped slide to have reached its end, had it gone on running.
    tw.Frames(30);
    EXPECT_EQ(heard, (std::vector<bool>{false, true})) << "the stopped slide does nothing more";
    EXPECT_EQ(KnobX(), 100.0f);
    EXPECT_TRUE(toggle->state);
}

// Frames longer than the half of the slide: the knob jumps from the start past the end, and the
// change must still be announced (once) and shown.
TEST_F(ToggleTest, ASlideThatJumpsPastTheMiddleStillAnnouncesOnce) {
    toggle->animationDuration = 0.1f;
    toggle->Tap();
    // One step of 0.3 s against a slide of 0.1 s: the middle at 0.05 s and the end at 0.1 s both
    // fall inside this single frame.
    world.Step(0.3f);
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_FALSE(toggle->state);
    EXPECT_EQ(KnobX(), 0.0f);
    EXPECT_TRUE(offFace->activeSelf());
    EXPECT_FALSE(onFace->activeSelf());
    EXPECT_EQ(background->color, kOffColour);
}

// A listener that refuses the change (answers "off" with Set(true)) stops the slide; the switch
// then shows what the listener set, whether the announcement came part-way through the slide or
// in the frame that ends it.
TEST_F(ToggleTest, AListenerThatSetsTheSwitchInAnswerWins) {
    struct Case {
        const char* name;
        float duration;
        float frameSeconds;
    };
    // With 0.5 s and sixtieths of a second, the middle is crossed many frames before the end. With
    // 0.1 s and frames of 0.3 s, the first step covers the whole slide, so the refusal arrives
    // while that last frame is still being handled.
    const Case cases[] = {
        {"announced part-way", 0.5f, 1.0f / 60.0f},
        {"announced in the last frame", 0.1f, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the switch back on for each case, then drops the announcement this makes, so that
        // the record holds just the tap and the refusal.
        toggle->Set(true);
        heard.clear();
        toggle->animationDuration = c.duration;
        bool refused = false;
        // Kept in a variable so the same delegate can be passed to Remove. It captures the
        // loop-local refused by reference, so it has to be detached before the iteration ends.
        engine::Delegate<bool> refuse(this, [&](bool value) {
            // The Set(true) below calls this listener again with true, which returns here; refused
            // also limits the answer to one, so a further off would go through and show up in the
            // record.
            if (value || refused) return;
            refused = true;
            toggle->Set(true);
        });
        toggle->StateChanged.Add(refuse);
        toggle->Tap();
        // Steps the world directly because the frame length is part of the case. Sixty steps last
        // at least a second, well past either slide, so a slide that survived the refusal would
        // have time to overwrite it.
        for (int i = 0; i < 60; ++i) world.Step(c.frameSeconds);
        toggle->StateChanged.Remove(refuse);

        EXPECT_EQ(heard, (std::vector<bool>{false, true}));
        EXPECT_TRUE(toggle->state);
        EXPECT_FALSE(toggle->sliding());
        EXPECT_EQ(KnobX(), 100.0f);
        EXPECT_TRUE(onFace->activeSelf());
        EXPECT_FALSE(offFace->activeSelf());
        EXPECT_EQ(background->color, kOnColour);
    }
}

// A popup closed while its switch slides deactivates the switch: the slide finishes at once, so
// the state matches what was announced and the switch takes taps again.
TEST_F(ToggleTest, DeactivationMidSlideFinishesTheSlide) {
    toggle->Tap();
    // Five frames are short of the middle, so nothing has been announced yet. Deactivation has to
    // make the announcement as well as set the state and place the knob, all without another
    // frame.
    tw.Frames(5);
    object->SetActive(false);
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_FALSE(toggle->state);
    EXPECT_EQ(KnobX(), 0.0f);
    EXPECT_FALSE(toggle->sliding());

    object->SetActive(true);
    // A switch still marked as sliding would ignore this tap, and the record would stay at one
    // entry.
    toggle->Tap();
    tw.Frames(40);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_TRUE(toggle->state);
}

TEST_F(WidgetsTest, IndicatorShowsItsStateAndGreysOutOnlyWithAnOverlay) {
    const engine::Color grey(50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 0.5f);
    const engine::Color tinted(0.2f, 0.4f, 0.6f, 1.0f);
    struct Case {
        bool overlay;
        bool state;
        const char* sprite;
        engine::Color colour;
    };
    // The sprite follows the state in all four rows, while the colour is touched only where an
    // overlay is set. There, not passed gives white rather than the earlier tint, and passed gives
    // grey.
    const Case cases[] = {
        {false, false, "Pin/Locked", tinted},
        {false, true, "Pin/Done", tinted},
        {true, false, "Pin/Locked", engine::Color::white},
        {true, true, "Pin/Done", grey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.overlay ? "overlay" : "no overlay") + (c.state ? ", passed" : ", not passed"));
        GameObject& go = Element("Pin");
        auto& indicator = go.AddComponent<Elements::OnOffIndicator>();
        indicator.image = go.GetComponent<ui::Image>();
        indicator.image->color = tinted;
        indicator.notPassed = "Pin/Locked";
        indicator.passed = "Pin/Done";
        GameObject* overlay = nullptr;
        if (c.overlay) {
            overlay = &Element("Dead");
            indicator.targetDeadState = overlay->GetComponent<ui::Image>();
        }
        // The opposite state is set first, so each row is reached by a real change. In the third
        // row the image turns grey and then has to come back to white.
        indicator.set_State(!c.state);
        indicator.set_State(c.state);
        EXPECT_EQ(indicator.image->sprite, c.sprite);
        EXPECT_EQ(indicator.image->color, c.colour);
        if (overlay) {
            // The overlay is shown exactly while the state is on.
            EXPECT_EQ(overlay->activeSelf(), c.state);
        }
    }
}

TEST_F(WidgetsTest, ScaleXViewReadsAndWritesOnlyTheHorizontalScale) {
    GameObject& go = tw.Make("Bar");
    go.transform().set_localScale(Vector3(0.5f, 2.0f, 3.0f));
    auto& view = go.AddComponent<Views::LocalScaleXView>();
    EXPECT_EQ(view.Value(), 0.5f);

    // Its use: a design-time binding target.
    ASSERT_TRUE(engine::Binding::To(view, "set_Value", 0.25f).Invoke());
    EXPECT_EQ(go.transform().localScale(), Vector3(0.25f, 2.0f, 3.0f));
}

TEST_F(WidgetsTest, LoadingPictureIsOneOfTheListChosenByTheSharedRandom) {
    const std::vector<std::string> pictures{"Loading/A", "Loading/B", "Loading/C"};
    engine::Random::InitState(11);
    // A private generator with the same seed predicts the pick. This holds only while the
    // control's choice is the first draw from the shared generator after InitState and uses the
    // same range of 0 to 3; an extra draw before it would shift the result.
    engine::Random::Generator expected(11);

    GameObject& go = tw.Make("Loading");
    // Kept inactive while it is put together, so the control finds its image and its list filled
    // when activation makes it choose.
    go.SetActive(false);
    go.AddComponent<ui::Image>().sprite = "Placeholder";
    go.AddComponent<Controls::SlideLoadingControl>().slideImgs = pictures;
    go.SetActive(true);
    EXPECT_EQ(go.GetComponent<ui::Image>()->sprite, pictures[static_cast<std::size_t>(expected.Range(0, 3))]);

    // Capturing starts before the control is added, because on an active object with an empty list
    // the warning comes as soon as the component is there. The placeholder sprite is left in
    // place.
    engine::log::Capture capture;
    GameObject& empty = tw.Make("Empty");
    empty.AddComponent<ui::Image>().sprite = "Placeholder";
    empty.AddComponent<Controls::SlideLoadingControl>();
    EXPECT_EQ(empty.GetComponent<ui::Image>()->sprite, "Placeholder");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "No loading pictures"));
}

}  // namespace
