// The snapping page carousel: page changes by code, buttons and swipes, in real time.

#include "UiFixture.h"

namespace hf::test::ui {
namespace {

// Drives a four-page carousel by method calls, button taps and drags, then compares three things:
// the page it reports, the page whose rectangle really sits at the screen centre, and the events
// it raised. SetUp subscribes to both events before its first Step, so an event raised while
// starting up would be counted. A change takes 0.25 s, so tests call Settle before they read where
// it ended. The started and ended records build up through a test unless it clears them.
class PageCarouselTest : public UiTest {
protected:
    // A 600 x 400 carousel at the screen centre with four 500 x 300 pages, starting on page 1,
    // and previous / next buttons below it.
    void SetUp() override {
        Canvas& canvas = MakeCanvas("Canvas");
        Image& view = MakeBox(canvas, "Carousel", Vector2::zero, Vector2(600, 400));
        view.gameObject().AddComponent<RectMask>();
        content = &MakeRect(*RectOf(view.gameObject()), "Content", Vector2::zero, Vector2::zero);
        // All four pages are made at the same spot; spreading them out is left to the carousel.
        for (int i = 0; i < 4; ++i) MakeBox(*content, "Page" + std::to_string(i), Vector2::zero, Vector2(500, 300));
        previous = &MakeBox(canvas, "Previous", Vector2(-200, -300), Vector2(100, 80)).gameObject().AddComponent<Button>();
        next = &MakeBox(canvas, "Next", Vector2(200, -300), Vector2(100, 80)).gameObject().AddComponent<Button>();
        carousel = &view.gameObject().AddComponent<PageCarousel>();
        carousel->content = Ref<RectTransform>(*content);
        carousel->previousButton = Ref<Button>(*previous);
        carousel->nextButton = Ref<Button>(*next);
        carousel->startingPage = 1;
        carousel->transitionDuration = 0.25f;
        carousel->selectionChangeStarted.Add([this] { ++started; });
        carousel->selectionChangeEnded.Add([this](int page) { ended.push_back(page); });
        world.Step();
    }
    // The page whose centre is at the viewport's centre, or -1.
    int Shown() {
        // A later match overwrites an earlier one, so pages left stacked at the centre would give
        // 3 and fail a test that expects page 1.
        int found = -1;
        for (int i = 0; i < content->childCount(); ++i) {
            const Vector2 c = RectOf(content->GetChild(i)->gameObject())->screenCenter();
            if ((c - At(0, 0)).magnitude() < 0.5f) found = i;
        }
        return found;
    }
    // Half a second is twice the transition time set in SetUp, so a change begun just before has
    // landed and reported.
    void Settle() { world.RunFor(0.5f); }

    RectTransform* content = nullptr;
    PageCarousel* carousel = nullptr;
    Button* previous = nullptr;
    Button* next = nullptr;
    int started = 0;
    std::vector<int> ended;
};

TEST_F(PageCarouselTest, StartsOnTheStartingPageWithoutEvents) {
    EXPECT_EQ(carousel->pageCount(), 4);
    EXPECT_EQ(carousel->currentPage(), 1);
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(ended.empty());
}

TEST_F(PageCarouselTest, ChangesAnimateInRealTimeAndEndOncePerChange) {
    Time::set_timeScale(0.0f);
    carousel->NextPage();
    EXPECT_EQ(carousel->currentPage(), 2) << "the target from the start";
    EXPECT_TRUE(carousel->changing());
    world.RunFrames(3);
    EXPECT_EQ(Shown(), -1) << "moving while the game is paused";
    Settle();
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(ended, (std::vector<int>{2}));

    carousel->PreviousPage();
    Settle();
    // From page 1, the request for 9 is clamped to 3. The next call asks for 3 again while it is
    // shown, which adds the second 3 to the list.
    carousel->ChangePage(9);
    Settle();
    carousel->ChangePage(3);
    Settle();
    EXPECT_EQ(ended, (std::vector<int>{2, 1, 3, 3})) << "clamped; a change to the page shown still ends once";
    EXPECT_EQ(Shown(), 3);
    carousel->NextPage();
    Settle();
    EXPECT_EQ(ended.size(), 4u) << "no page after the last: nothing happens";

    ended.clear();
    started = 0;
    carousel->ChangePage(0);
    // One frame leaves the move to page 0 under way, so the next call interrupts it: two starts,
    // but only one end.
    world.Step();
    carousel->ChangePage(2);
    Settle();
    EXPECT_EQ(started, 2);
    EXPECT_EQ(ended, (std::vector<int>{2})) << "the interrupted change does not report";
    EXPECT_EQ(Shown(), 2);
}

TEST_F(PageCarouselTest, ButtonsChangePagesAndFollowTheEnds) {
    Tap(RectOf(next->gameObject())->screenCenter());
    Settle();
    Tap(RectOf(next->gameObject())->screenCenter());
    Settle();
    EXPECT_EQ(Shown(), 3);
    EXPECT_FALSE(next->interactable()) << "no page further right";
    EXPECT_TRUE(previous->interactable());
    // The button is no longer interactable here, so this third tap must add nothing to the two
    // changes already recorded.
    Tap(RectOf(next->gameObject())->screenCenter());
    Settle();
    EXPECT_EQ(ended, (std::vector<int>{2, 3}));
    carousel->SetPageImmediate(0);
    // There is no Step or Settle before this check: an immediate change has to place the pages
    // within the call.
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(previous->interactable());
}

TEST_F(PageCarouselTest, SwipesSnapToTheNextOrBackToTheSamePage) {
    Drag(At(100, 0), At(-100, 0), 4);
    Settle();
    EXPECT_EQ(Shown(), 2) << "a long swipe left shows the next page";
    Drag(At(-100, 0), At(-30, 0), 3);
    Settle();
    EXPECT_EQ(Shown(), 2) << "a short drag snaps back";
    // The drag covers 450 pixels to the right, yet the carousel goes from page 2 to 1 and not on
    // to 0.
    Drag(At(-200, 0), At(250, 0), 3);
    Settle();
    EXPECT_EQ(Shown(), 1) << "one page per swipe, however long";
    // The second 2 comes from the short drag: snapping back to the same page also ends as a
    // change.
    EXPECT_EQ(ended, (std::vector<int>{2, 2, 1}));
}

TEST_F(PageCarouselTest, PagesAddedAndRemoved) {
    // Page 1 is shown, so taking out the page before it must lower the current index to 0 without
    // moving the view. The removed object comes back detached but alive, and the test destroys it
    // itself.
    GameObject* removed = carousel->RemovePage(0);
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->name(), "Page0");
    EXPECT_EQ(removed->transform().parent(), nullptr);
    EXPECT_EQ(carousel->pageCount(), 3);
    EXPECT_EQ(carousel->currentPage(), 0);
    EXPECT_EQ(carousel->pages()[0]->name(), "Page1") << "the same page stays shown";
    EXPECT_EQ(Shown(), 0);
    Destroy(*removed);

    carousel->ChangePage(2);
    Settle();
    EXPECT_NE(carousel->RemovePage(2), nullptr);
    EXPECT_EQ(carousel->currentPage(), 1) << "the shown page went: the nearest one";
    EXPECT_EQ(carousel->RemovePage(7), nullptr);

    GameObject& added = CreateUiObject(world, "Added");
    RectOf(added)->set_sizeDelta(Vector2(500, 300));
    carousel->AddPage(added);
    EXPECT_EQ(carousel->pageCount(), 3);
    carousel->ChangePage(2);
    Settle();
    EXPECT_EQ(content->GetChild(Shown())->gameObject().name(), "Added");

    carousel->RemoveAllPages();
    EXPECT_EQ(carousel->pageCount(), 0);
    // Cleared after the removal, so only an event from the change request on the empty carousel
    // could fail the check.
    ended.clear();
    carousel->ChangePage(1);
    Settle();
    EXPECT_TRUE(ended.empty()) << "no pages: no change";
}

}  // namespace
}  // namespace hf::test::ui
