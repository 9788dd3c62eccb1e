/*
 * Presses the rating popup's buttons and checks which stars light up, when the close action runs
 * and when a rating is stored. A press goes from the star's button to the view model, which lights
 * the stars and swaps the two texts; four or five stars also run CloseAction, and five hand over
 * to the review, whose scripted outcome decides whether PlayerData records the rating. Most tests
 * use a popup wired by hand, the last one the real template. The UI module is one instance for the
 * whole process, so it is reset around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/PlayerData.h"
#include "core/startup/GameTypes.h"
#include "core/ui/UIModule.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "engine/data/Template.h"
#include "engine/ui/Graphic.h"
#include "sdk/review/SimulatedReview.h"
#include "services/ServicesFixture.h"
#include "services/rating/RateUsReviewController.h"
#include "services/rating/RateUsView.h"
#include "services/rating/RateUsViewModel.h"

namespace {

using engine::ui::Button;
using ViewModels::RateUsViewModel;

// The rating popup built in code: five stars, the two texts and a close button, registered in the
// game scene's screen registry next to the review controller.
class RateUsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kalmora::Core::UIModule::ResetForTests();
        engine::GameObject& root = sw.w().CreateGameObject("RateUs");
        auto& content = Child(root, "Content");
        view = &root.AddComponent<Views::RateUsView>();
        view->contentRoot = &content;
        view->_closeButton = &Child(content, "Close").AddComponent<Button>();
        view->_beforeEvaluationText = &Child(content, "Before").AddComponent<engine::ui::Label>();
        view->_afterEvaluationText = &Child(content, "After").AddComponent<engine::ui::Label>();
        for (int i = 0; i < 5; ++i) {
            engine::GameObject& star = Child(content, "Star" + std::to_string(i + 1));
            star.AddComponent<engine::ui::Image>();
            // The position in _stars is the rating less one, so the stars must be added from left
            // to right.
            view->_stars.push_back(&star.AddComponent<Button>());
        }
        // The view model needs its view, and must be in the module's list, before InitializeModule
        // runs over that list.
        vm = &root.AddComponent<RateUsViewModel>();
        vm->view = view;
        auto module = Kalmora::Core::UIModule::Instance();
        module->viewModels.push_back(engine::Ref<Kalmora::Core::ViewModel<>>(vm));
        ASSERT_TRUE(module->InitializeModule());
        sw.w().CreateGameObject("Review").AddComponent<Controller::RateUsReviewController>();
        sw.Frames(1);
        vm->Model()->CloseAction = [this] { ++closes; };
        vm->Open();
        sw.RunFor(1.0f);
    }
    void TearDown() override { Kalmora::Core::UIModule::ResetForTests(); }
    engine::GameObject& Child(engine::GameObject& parent, std::string name) {
        engine::GameObject& go = sw.w().CreateGameObject(std::move(name));
        go.transform().SetParent(&parent.transform(), false);
        return go;
    }
    // Takes the rating from 1 to 5, so Press(3) presses _stars[2]. A 0 would wrap to a huge index.
    void Press(int star) { view->_stars[static_cast<std::size_t>(star - 1)]->Press(); }
    // "1" for a lit star, "0" for one that is not.
    std::string Lit() const {
        std::string s;
        // Only exact opaque white counts as lit, so a star caught halfway through a colour change
        // would read as "0".
        for (const auto& star : view->_stars)
            s += star->gameObject().GetComponent<engine::ui::Image>()->color == engine::Color(1, 1, 1, 1) ? '1' : '0';
        return s;
    }
    // The cast is unchecked and holds because the services world installs the simulated review.
    int Requests() { return static_cast<sdk::review::SimulatedReview&>(sw.services().review()).requests(); }

    hf::test::ServicesWorld sw;
    // Both pointers are borrowed: the components belong to game objects in the world of sw.
    Views::RateUsView* view = nullptr;
    RateUsViewModel* vm = nullptr;
    int closes = 0;
};

TEST_F(RateUsTest, LowRatingsLightTheirStarsAndKeepThePopupOpen) {
    EXPECT_EQ(Lit(), "00000");
    EXPECT_TRUE(view->_beforeEvaluationText->gameObject().activeSelf());
    EXPECT_FALSE(view->_afterEvaluationText->gameObject().activeSelf());
    Press(3);
    EXPECT_EQ(Lit(), "11100");
    EXPECT_FALSE(view->_beforeEvaluationText->gameObject().activeSelf());
    EXPECT_TRUE(view->_afterEvaluationText->gameObject().activeSelf());
    Press(1);  // a lower second rating dims nothing
    EXPECT_EQ(Lit(), "11100");
    EXPECT_EQ(closes, 0);
    // Time passes before the count is read, so that a request made with a delay would be caught
    // too.
    sw.RunFor(2.0f);
    EXPECT_EQ(Requests(), 0);
    view->_closeButton->Press();
    EXPECT_EQ(closes, 1);
}

TEST_F(RateUsTest, FourStarsCloseAtOnceAndTheCloseActionRunsOnlyOnce) {
    Press(4);
    EXPECT_EQ(closes, 1);
    // The action was used up by the first close, so neither the close button nor another four
    // stars runs it again.
    view->_closeButton->Press();
    Press(4);
    EXPECT_EQ(closes, 1);
    sw.RunFor(2.0f);
    EXPECT_EQ(Requests(), 0);
    EXPECT_FALSE(Datas::PlayerData::RatedUs());
}

TEST_F(RateUsTest, FiveStarsHandOverToTheReviewWhichStoresTheRatingOnlyWhenItCompletes) {
    // The two failures come first: a completed review stores the rating, and a stored rating would
    // still be there to spoil a later check for false.
    for (const char* outcome : {"request-error", "launch-error", "completed"}) {
        static_cast<sdk::review::SimulatedReview&>(sw.services().review()).ScriptOutcome(outcome);
        // Each close uses the action up, so every round needs a new one.
        vm->Model()->CloseAction = [this] { ++closes; };
        const int before = closes;
        Press(5);
        // Checked before any time passes: the popup closes within the press and does not wait for
        // the review.
        EXPECT_EQ(closes, before + 1) << outcome;
        // The popup's owner closes it in its callback; the review goes on without it.
        vm->gameObject().SetActive(false);
        sw.RunFor(2.0f);
        EXPECT_EQ(Datas::PlayerData::RatedUs(), std::string(outcome) == "completed") << outcome;
        // The popup must be active again for the next round's press.
        vm->gameObject().SetActive(true);
    }
    // One request for each round, so the failed attempts count as well.
    EXPECT_EQ(Requests(), 3);
    EXPECT_EQ(Controller::RateUsReviewController::Instance->playReviewInfo, nullptr);
}

}  // namespace

namespace {

// The popup as the game scene has it: its template, registered with the scene's screens.
TEST(RateUsPopupContentTest, TheTemplatesStarsLightUpAndItsCloseButtonCloses) {
    // Types are registered before Instantiate so that the components named in the template can be
    // created.
    Managers::RegisterGameTypes(engine::Registry::Instance());
    Kalmora::Core::UIModule::ResetForTests();
    hf::test::ServicesWorld sw;
    engine::GameObject* popup = engine::Instantiate(engine::TemplateRef("UI/Services/RateUsPopup"));
    ASSERT_NE(popup, nullptr);
    auto* vm = popup->GetComponent<RateUsViewModel>();
    ASSERT_NE(vm, nullptr);
    auto module = Kalmora::Core::UIModule::Instance();
    module->viewModels.push_back(engine::Ref<Kalmora::Core::ViewModel<>>(vm));
    ASSERT_TRUE(module->InitializeModule());
    int closes = 0;
    vm->Model()->CloseAction = [&] { ++closes; };
    vm->Open();
    sw.RunFor(1.0f);
    const auto& stars = vm->View()->Stars();
    ASSERT_EQ(stars.size(), 5u);
    stars[2]->Press();
    std::string lit;
    // Here a star counts as lit by its alpha alone, as the template may tint its stars, while the
    // fixture's Lit compares the whole colour.
    for (const auto& star : stars)
        lit += star->gameObject().GetComponent<engine::ui::Image>()->color.a > 0.5f ? '1' : '0';
    EXPECT_EQ(lit, "11100");
    EXPECT_TRUE(vm->View()->AfterEvaluationText()->gameObject().activeSelf());
    vm->View()->CloseButton()->Press();
    EXPECT_EQ(closes, 1);
    Kalmora::Core::UIModule::ResetForTests();
}

}  // namespace
