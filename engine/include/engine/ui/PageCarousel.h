#pragma once
// A horizontal carousel of pages that snaps to one page at a time.
//
// The carousel's own rectangle is the viewport. Its pages are the children of `content` that
// are active themselves, in sibling order. The carousel lays them out in a row of slots one
// viewport wide (plus pageSpacing): page i's slot starts i slots to the right of the content's
// left edge; each page is centred in its slot, keeping its own size unless fitPagesToViewport is
// on. The content is anchored at the viewport's left-middle; showing page i puts its slot over
// the viewport.
//
// Changing pages: ChangePage, NextPage and PreviousPage (also the previous and next buttons'
// clicks) and swipes animate the content to the page's slot with a tween in real time
// (transitionDuration, transitionEase), so the carousel works while the game is paused. The tween
// is a TweenKind::Transition: tween::KillAll leaves it to settle and report.
// currentPage() is the target page from the moment a change starts. Each change raises
// selectionChangeStarted at its start and selectionChangeEnded(page) exactly once when it settles,
// also when the target is the page already shown; a change interrupted by another change (or by
// a drag) does not report its end, the one that settles does. A change to a page out of range is
// clamped; with no pages it does nothing.
//
// Dragging moves the content with the pointer (from the press on). At the end of a drag the
// carousel changes to the next (or previous) page when the pointer went at least swipeThreshold
// canvas units left (right) from the press, else to the page nearest the content's position; one
// page per swipe at most. The change is animated with the tween above, in the tween phase, so a
// carousel of another world than World::Current() should change pages inside its world's frame.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class GameObject;

namespace ui {

class Button;
class RectTransform;

class PageCarousel : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    Ref<RectTransform> content;
    // Their clicks change to the previous / next page; their interactable state follows whether
    // there is a page that way.
    Ref<Button> previousButton;
    Ref<Button> nextButton;
    int startingPage = 0;
    // Real-time seconds of a snap; 0 or less snaps in the next tween phase.
    float transitionDuration = 0.25f;
    Ease transitionEase = Ease::OutCubic;
    // Canvas units between slots.
    float pageSpacing = 0.0f;
    bool fitPagesToViewport = false;
    float swipeThreshold = 100.0f;

    Event<> selectionChangeStarted;
    // The page nearest the content's position changed (during drags and animations).
    Event<int> pageChanged;
    Event<int> selectionChangeEnded;

    int pageCount() const;
    // The target of the change in progress, else the page shown; 0 with no pages.
    int currentPage() const { return currentPage_; }
    // The pages in order.
    std::vector<GameObject*> pages() const;
    bool changing() const { return static_cast<bool>(tween_); }

    // Parents PAGE under the content as the last page (local values kept) and lays out again.
    void AddPage(GameObject& page);
    // Takes the page at INDEX out of the carousel: it becomes a root object (world pose kept) and
    // is returned for the caller to destroy or reuse; nullptr when out of range. The shown page
    // stays the same page where it still exists, else the nearest one.
    GameObject* RemovePage(int index);
    // Removes every page and destroys them.
    void RemoveAllPages();

    void ChangePage(int index);
    void NextPage();
    void PreviousPage();
    // Shows INDEX at once, without animation or events (clamped; nothing with no pages).
    void SetPageImmediate(int index);

    // Places the pages and the content again (after pages changed outside the calls above).
    void Relayout();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    // Lays out again when the viewport's size or the number of pages changed.
    void LateUpdate() override;

private:
    float SlotWidth() const;
    float ContentXFor(int page) const;
    int NearestPage() const;
    void KillTween();
    void UpdateButtons();
    void ReportNearest();
    void HookButtons(bool on);

    int currentPage_ = 0;
    int reportedNearest_ = -1;
    TweenHandle tween_;
    bool dragging_ = false;
    float dragStartPointer_ = 0.0f;
    float dragStartContent_ = 0.0f;
    int dragStartPage_ = 0;
    Ref<Button> hookedPrevious_;
    Ref<Button> hookedNext_;
    Vector2 laidOutView_;
    int laidOutCount_ = -1;
};

}  // namespace ui
}  // namespace engine
