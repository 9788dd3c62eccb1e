// A small screen authored as a template: it loads with every UI type registered, wires its
// references, lays out, works, and its components round-trip through JSON and cloning.

#include "UiFixture.h"

#include "engine/data/Instantiate.h"
#include "engine/data/JsonUtility.h"
#include "engine/data/Resources.h"

namespace hf::test::ui {
namespace {

// Loads a panel template and checks that what was authored became working objects: linked
// components, laid-out sizes, and controls that answer taps. SetUp registers the UI types before
// loading, and steps the world once after instantiating so that tests read settled positions.
// Tests reach elements by path through Find. The round-trip test clones the same live panel and
// compares the two, component by component, as JSON text.
class UiTemplateTest : public UiTest {
protected:
    void SetUp() override {
        RegisterUiTypes(Registry::Instance());
        RegisterUiTypes(Registry::Instance());  // harmless the second time
        const Template* t = Resources::LoadTemplate("UI/Fixtures/Panel");
        // A fatal failure in SetUp also keeps the test body from running, so the bodies can use
        // root without checking it.
        ASSERT_NE(t, nullptr);
        root = Instantiate(*t);
        ASSERT_NE(root, nullptr);
        world.Step();
    }
    template <class T>
    T* Find(const char* path) {
        // The path starts below the root and leaves out the root's own name. Null means either
        // that no object is there or that it has no T, so a caller that dereferences at once
        // relies on the template holding both.
        Transform* t = root->transform().Find(path);
        return t ? t->gameObject().GetComponent<T>() : nullptr;
    }
    GameObject* root = nullptr;
};

TEST_F(UiTemplateTest, LoadsWiresAndLaysOut) {
    EXPECT_TRUE(Registry::Instance().Validate());
    ASSERT_NE(RectOf(*root), nullptr) << "the rect transform replaced the plain one";
    EXPECT_EQ(root->layer(), kUiLayer);
    Canvas* canvas = root->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder, 3);

    RectTransform* popup = Find<RectTransform>("Popup");
    ASSERT_NE(popup, nullptr);
    // Margins of 100 at the sides and 50 above and below leave 1920 - 200 by 1080 - 100.
    EXPECT_EQ(popup->screenRect(), Rect(100, 50, 1720, 980));
    EXPECT_FLOAT_EQ(Find<CanvasGroup>("Popup")->alpha(), 0.75f);

    Label* title = Find<Label>("Popup/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->linkIds(), (std::vector<std::string>{"terms"}));
    EXPECT_EQ(title->alignment, TextAlignment::UpperCenter);
    EXPECT_FLOAT_EQ(Find<Image>("Popup/Timer")->fillAmount(), 0.4f);
    EXPECT_EQ(Find<Image>("Popup/Timer")->type, ImageType::Filled);

    Toggle* sound = Find<Toggle>("Popup/Sound");
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->isOn());
    EXPECT_EQ(sound->group(), Find<ToggleGroup>("Popup/Sound"));
    EXPECT_TRUE(Find<Image>("Popup/Sound/Check")->enabled());
    Slider* volume = Find<Slider>("Popup/Volume");
    EXPECT_FLOAT_EQ(volume->value(), 7.0f);
    // The slider must have passed its value on to the fill by now: the right anchor is what shows
    // it.
    EXPECT_FLOAT_EQ(Find<RectTransform>("Popup/Volume/Fill")->anchorMax().x, 0.7f);
    EXPECT_EQ(Find<InputField>("Popup/Name")->text(), "Pilot");
    EXPECT_EQ(Find<Label>("Popup/Name/Text")->text(), "Pilot");

    RectTransform* rows = Find<RectTransform>("Popup/List/Rows");
    // Three rows of 150, two gaps of 10 and 5 more make 475.
    EXPECT_NEAR(rows->size().y, 5 + 3 * 150 + 2 * 10, 1e-3f) << "fitted to its layout";
    EXPECT_NEAR(Find<RectTransform>("Popup/List/Rows/Row1")->size().x, 300.0f, 1e-3f) << "widened to the list";
    EXPECT_NEAR(Find<ScrollRect>("Popup/List")->verticalNormalizedPosition(), 1.0f, 1e-3f);

    PageCarousel* pages = Find<PageCarousel>("Popup/Pages");
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->pageCount(), 3);
    EXPECT_EQ(pages->currentPage(), 1);
    EXPECT_EQ(pages->transitionEase, Ease::OutBack);
    EXPECT_EQ(Find<RawImage>("Popup/Pages/Content/Sniper")->texture, "RenderTextures/Store");

    // It works: the next button turns the page, the close button's binding hides the popup.
    Tap(Find<RectTransform>("Popup/Pages/Next")->screenCenter());
    world.RunFor(0.5f);
    EXPECT_EQ(pages->currentPage(), 2);
    Tap(Find<RectTransform>("Popup/Close")->screenCenter());
    // Read straight after the tap, with no further frames: the click must reach the binding within
    // the frame of the release.
    EXPECT_FALSE(popup->gameObject().activeSelf());
}

// Every UI component's fields survive JSON and cloning unchanged.
TEST_F(UiTemplateTest, ComponentsRoundTripThroughJsonAndCloning) {
    // The copy is made from the live panel, not from the template, so it takes over the state the
    // panel has after its first frame.
    GameObject* copy = Instantiate(*root);
    ASSERT_NE(copy, nullptr);
    world.Step();
    // Both lists are filled by the same walk, inactive objects included, so index i names the same
    // component in each. A differing count would shift the pairs, hence the fatal size check
    // before the loop.
    std::vector<Component*> originals, clones;
    for (GameObject* go : {root, copy})
        for (Component* c : go->GetComponentsInChildren<Component>(true))
            (go == root ? originals : clones).push_back(c);
    ASSERT_FALSE(originals.empty());
    ASSERT_EQ(originals.size(), clones.size());
    for (std::size_t i = 0; i < originals.size(); ++i) {
        const TypeInfo* type = Registry::Instance().TypeOf(*originals[i]);
        ASSERT_NE(type, nullptr) << originals[i]->TypeName();
        const std::string json = JsonUtility::ToJson(*originals[i]);
        EXPECT_EQ(JsonUtility::ToJson(*clones[i]), json) << type->name() << " on " << originals[i]->name();
        std::string error;
        // Writing the text back over the clone and serialising again catches a field that is
        // written out but not read in correctly.
        EXPECT_TRUE(JsonUtility::FromJsonOverwrite(json, *clones[i], &error)) << error;
        EXPECT_EQ(JsonUtility::ToJson(*clones[i]), json) << type->name() << " read back";
    }
}

}  // namespace
}  // namespace hf::test::ui
