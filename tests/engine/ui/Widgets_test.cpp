// Buttons, toggles, sliders and input fields, driven through the pointer and the keyboard.

#include "UiFixture.h"

#include "engine/data/Binding.h"

namespace hf::test::ui {
namespace {

// SetUp gives each test one canvas, and Make hangs widgets from it, so Make needs SetUp to have
// run first.
class WidgetsTest : public UiTest {
protected:
    void SetUp() override { canvas = &MakeCanvas("Canvas"); }
    // The widget joins the object that already carries the background Image, so
    // GetComponent<Image>() on a widget finds this box. Each box is placed at zero; a test with
    // two widgets has to move one of them.
    template <class W>
    W& Make(const std::string& name, Vector2 size = Vector2(200, 80)) {
        Image& bg = MakeBox(*canvas, name, Vector2::zero, size);
        return bg.gameObject().AddComponent<W>();
    }
    Canvas* canvas = nullptr;
};

// Supplies a receiver with a member function. Two Counters share the same member, so a delegate
// must be told apart by its receiver as well.
struct Counter {
    int clicks = 0;
    void Click() { ++clicks; }
};

TEST_F(WidgetsTest, ButtonListenersAreAddedAndRemovedByIdentity) {
    Button& button = Make<Button>("Buy");
    Counter first, second;
    int lambda = 0;
    button.onClick.Add(Delegate<>(&first, &Counter::Click));
    button.onClick.Add(Delegate<>(&second, &Counter::Click));
    // Here the address of the int serves as the delegate's key, while the lambda body counts in
    // the same int.
    button.onClick.Add(Delegate<>(&lambda, [&] { ++lambda; }));
    const Vector2 centre = button.GetComponent<Image>()->rectTransform()->screenCenter();
    Tap(centre);
    EXPECT_EQ(first.clicks + second.clicks + lambda, 3);

    button.onClick.Remove(Delegate<>(&first, &Counter::Click));
    // The lambda passed here differs from the one that was added, so a match can come only from
    // the key &lambda.
    button.onClick.Remove(Delegate<>(&lambda, [] {}));
    Tap(centre);
    EXPECT_EQ(first.clicks, 1) << "removed by receiver and member";
    EXPECT_EQ(second.clicks, 2);
    EXPECT_EQ(lambda, 1) << "removed by key";

    button.set_interactable(false);
    Tap(centre);
    // Press is called without the pointer, so the count staying at 2 shows that the interactable
    // flag also holds for direct calls.
    button.Press();
    EXPECT_EQ(second.clicks, 2) << "not interactable: no click";
    EXPECT_EQ(button.GetComponent<Image>()->tint(), button.colors.disabledColor);
    // Interactable is restored before disabling, which leaves the enabled flag as the one thing
    // that can stop the next tap.
    button.set_interactable(true);
    button.set_enabled(false);
    Tap(centre);
    EXPECT_EQ(second.clicks, 2) << "a disabled button does not click";

    // With the button enabled and interactable again, the emptied listener list alone explains a
    // count that stays at 2.
    button.set_enabled(true);
    button.onClick.Clear();
    Tap(centre);
    EXPECT_EQ(second.clicks, 2);
}

TEST_F(WidgetsTest, ButtonRunsItsAuthoredBindingsAfterTheListeners) {
    Button& button = Make<Button>("Close");
    GameObject& panel = CreateUiObject(world, "Panel", &canvas->transform());
    button.onClickBindings.push_back(Binding::To(panel, "SetActive", false));
    bool listenerSawActive = false;
    // Reading the panel's state from inside the listener reveals the order: it is still active
    // here only if the binding has not run yet.
    button.onClick.Add([&] { listenerSawActive = panel.activeSelf(); });
    Tap(RectOf(button.gameObject())->screenCenter());
    EXPECT_TRUE(listenerSawActive);
    EXPECT_FALSE(panel.activeSelf());
    button.onClick.Clear();
    // The panel is shown again first, so finding it hidden after Press proves that the binding ran
    // a second time.
    panel.SetActive(true);
    button.Press();
    EXPECT_FALSE(panel.activeSelf()) << "clearing listeners leaves the authored bindings";
}

TEST_F(WidgetsTest, TogglesFlipOnClickAndKeepAGroupToOne) {
    ToggleGroup& group = canvas->gameObject().AddComponent<ToggleGroup>();
    Toggle& sound = Make<Toggle>("Sound", Vector2(100, 50));
    Toggle& music = Make<Toggle>("Music", Vector2(100, 50));
    // Both toggles start at the same place. A shift of 200 against a height of 50 separates them,
    // so each tap reaches one toggle.
    RectOf(music.gameObject())->set_anchoredPosition(Vector2(0, 200));
    Image& check = MakeBox(*RectOf(sound.gameObject()), "Check", Vector2::zero, Vector2(20, 20));
    // The check covers the middle of the toggle, where the taps land; out of raycasts, it cannot
    // take them.
    check.raycastTarget = false;
    sound.graphic = Ref<Graphic>(check);
    std::vector<std::string> changes;
    sound.onValueChanged.Add([&](bool on) { changes.push_back(std::string("sound ") + (on ? "on" : "off")); });
    music.onValueChanged.Add([&](bool on) { changes.push_back(std::string("music ") + (on ? "on" : "off")); });

    const Vector2 soundAt = RectOf(sound.gameObject())->screenCenter();
    const Vector2 musicAt = RectOf(music.gameObject())->screenCenter();
    Tap(soundAt);
    EXPECT_TRUE(sound.isOn());
    EXPECT_TRUE(check.enabled()) << "the check shows while on";
    Tap(soundAt);
    EXPECT_FALSE(sound.isOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"sound on", "sound off"}));

    changes.clear();
    // Both toggles are off when they join the group, and joining adds nothing to the list compared
    // below.
    sound.SetGroup(&group);
    music.SetGroup(&group);
    sound.set_isOn(true);
    Tap(musicAt);
    EXPECT_EQ(changes, (std::vector<std::string>{"sound on", "sound off", "music on"})) << "the other turns off first";
    Tap(musicAt);
    EXPECT_TRUE(music.isOn()) << "the only one on stays on unless switching off is allowed";
    // The same tap on the same toggle was refused a moment ago, so this flag alone makes the
    // difference.
    group.allowSwitchOff = true;
    Tap(musicAt);
    EXPECT_FALSE(music.isOn());
    EXPECT_FALSE(group.AnyTogglesOn());

    changes.clear();
    // Both toggles are off at this point. The silent call turns sound on, and the following
    // set_isOn(true) finds the value already there.
    sound.SetIsOnWithoutNotify(true);
    sound.set_isOn(true);
    EXPECT_TRUE(changes.empty()) << "no event without notify, and none when nothing changes";
}

// One row of the table: set is the input, value is the result after clamping and rounding, and
// normalized is (value - min) / (max - min). For 150 in 100..200 that gives 0.5; for equal or
// inverted bounds 0 is expected.
struct SliderCase {
    const char* name;
    float min, max;
    bool whole;
    float set;
    float value;
    float normalized;
};

TEST_F(WidgetsTest, SliderValuesClampRoundAndNotify) {
    Slider& slider = Make<Slider>("Health", Vector2(400, 40));
    RectTransform& area = MakeRect(*RectOf(slider.gameObject()), "Fill Area", Vector2::zero, Vector2::zero);
    // Anchors from zero to one tie the area to the whole slider, so the fill's right anchor reads
    // as a fraction of the slider.
    area.SetAnchors(Vector2::zero, Vector2::one);
    RectTransform& fill = MakeRect(area, "Fill", Vector2::zero, Vector2::zero);
    fill.gameObject().AddComponent<Image>().raycastTarget = false;
    slider.fillRect = Ref<RectTransform>(fill);
    std::vector<float> changes;
    slider.onValueChanged.Add([&](float v) { changes.push_back(v); });

    // In the rounding row 2.5 lies halfway between 2 and 3 and goes to the even 2, hence 0.2 of
    // the range. With bounds 10 and 0, an input of 4 reads as 10.
    const SliderCase cases[] = {
        {"inside", 0, 10, false, 2.5f, 2.5f, 0.25f},   {"below", 0, 10, false, -3, 0, 0},
        {"above", 0, 10, false, 30, 10, 1},            {"whole numbers round half to even", 0, 10, true, 2.5f, 2, 0.2f},
        {"shifted range", 100, 200, false, 150, 150, 0.5f}, {"equal bounds", 5, 5, false, 9, 5, 0},
        {"inverted bounds read as the minimum", 10, 0, false, 4, 10, 0},
    };
    for (const SliderCase& k : cases) {
        // Rounding is switched off and the range widened first, so a row does not start from the
        // bounds of the row before, such as 100..200 ahead of 5..5. The value is set last, under
        // the row's own bounds and rounding.
        slider.set_wholeNumbers(false);
        slider.set_minValue(-1000);
        slider.set_maxValue(1000);
        slider.set_minValue(k.min);
        slider.set_maxValue(k.max);
        slider.set_wholeNumbers(k.whole);
        slider.set_value(k.set);
        EXPECT_FLOAT_EQ(slider.value(), k.value) << k.name;
        EXPECT_FLOAT_EQ(slider.normalizedValue(), k.normalized) << k.name;
        EXPECT_FLOAT_EQ(fill.anchorMax().x, k.normalized) << k.name;
    }

    slider.set_minValue(0);
    slider.set_maxValue(1);
    slider.set_wholeNumbers(false);
    slider.set_value(0.5f);
    changes.clear();
    // Setting 0.5 again changes nothing and must stay silent; the next call does move the value,
    // to 0.75, but without an event.
    slider.set_value(0.5f);
    slider.SetValueWithoutNotify(0.75f);
    EXPECT_TRUE(changes.empty());
    // Pressing a quarter of the way along, then dragging to the right end.
    Drag(At(-100, 0), At(400, 0), 2);
    // The slider is 400 wide around the centre, so x = -100 is (-100 + 200) / 400 = 0.25, and x =
    // 400 lies past the right end at 200 and clamps to 1. The assertion also guards front(), which
    // needs a non-empty vector.
    ASSERT_FALSE(changes.empty());
    EXPECT_FLOAT_EQ(changes.front(), 0.25f);
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
}

TEST_F(WidgetsTest, InputFieldTakesTypedKeysUpToItsLimit) {
    InputField& field = Make<InputField>("Name", Vector2(400, 60));
    Label& text = MakeRect(*RectOf(field.gameObject()), "Text", Vector2::zero, Vector2(380, 50)).gameObject().AddComponent<Label>();
    text.raycastTarget = false;
    field.textComponent = Ref<Label>(text);
    field.set_characterLimit(5);
    std::vector<std::string> values, ends;
    field.onValueChanged.Add([&](const std::string& s) { values.push_back(s); });
    field.onEndEdit.Add([&](const std::string& s) { ends.push_back(s); });

    input.KeyDown(Key::H);
    input.KeyUp(Key::H);
    world.Step();
    world.Step();
    EXPECT_EQ(field.text(), "") << "keys do nothing until the field is focused";

    Tap(RectOf(field.gameObject())->screenCenter());
    ASSERT_TRUE(field.isFocused());
    EXPECT_EQ(es->currentSelectedGameObject(), &field.gameObject());
    // The key is held over one step and released over another. Without the release between them,
    // the two L presses of "Hello" would not be separate presses.
    auto press = [&](Key k) {
        input.KeyDown(k);
        world.Step();
        input.KeyUp(k);
        world.Step();
    };
    // Shift is held around the H alone, which gives one capital followed by small letters.
    input.KeyDown(Key::LeftShift);
    press(Key::H);
    input.KeyUp(Key::LeftShift);
    // Five characters are in place after the O, so both digits are dropped.
    for (Key k : {Key::E, Key::L, Key::L, Key::O, Key::Digit1, Key::Digit2}) press(k);
    EXPECT_EQ(field.text(), "Hello") << "cut at five characters";
    EXPECT_EQ(text.text(), "Hello");
    press(Key::Backspace);
    // This is one character in two bytes. The result is six bytes long yet fits the limit of five,
    // so the limit counts characters.
    es->TypeText("\xC3\xA9");  // é from a window's text feed
    EXPECT_EQ(field.text(), "Hell\xC3\xA9");
    press(Key::Backspace);
    EXPECT_EQ(field.text(), "Hell") << "backspace removes a whole character";
    EXPECT_EQ(values.back(), "Hell");
    // Return ends the edit and reports the final text once through onEndEdit.
    press(Key::Return);
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Hell"}));

    Tap(RectOf(field.gameObject())->screenCenter());
    Tap(At(800, 450));
    EXPECT_FALSE(field.isFocused()) << "a press elsewhere ends the edit";
    EXPECT_EQ(ends.size(), 2u);
    // Lowering the limit also cuts text already in the field, keeping its start: "Hell" becomes
    // "He".
    field.set_characterLimit(2);
    EXPECT_EQ(field.text(), "He");
}

}  // namespace
}  // namespace hf::test::ui
