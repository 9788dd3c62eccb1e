// The snapping page carousel.

#include "engine/core/Text.h"
#include "engine/ui/PageCarousel.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "ui/Internal.h"

namespace engine {
namespace ui {

// Shows a row of equally spaced pages by sliding one content element, and snaps to a page after a
// button press, a call or a drag. A page's index is its place among the active children of the
// content, and both layout and position are derived from that index and the slot width. Relayout
// places the pages, ChangePage tweens the content to a page, and the drag handlers move it
// directly and then hand over to ChangePage. While a tween or a drag owns the content position,
// Relayout leaves it alone. The current page changes when a transition starts, whereas the nearest
// page follows the content as it moves.
int PageCarousel::pageCount() const { return static_cast<int>(pages().size()); }

std::vector<GameObject*> PageCarousel::pages() const {
    std::vector<GameObject*> out;
    const RectTransform* c = content.get();
    if (!c) return out;
    for (Transform* t : c->children())
        if (t->gameObject().activeSelf()) out.push_back(&t->gameObject());
    return out;
}

float PageCarousel::SlotWidth() const {
    const RectTransform* rt = RectOf(gameObject());
    const float w = (rt ? rt->rect().width : 0.0f) + pageSpacing;
    // NearestPage divides by this value, so a viewport without width must still give something
    // positive.
    return w > 0.0f ? w : 1.0f;
}

float PageCarousel::ContentXFor(int page) const { return -static_cast<float>(page) * SlotWidth(); }

int PageCarousel::NearestPage() const {
    const int n = pageCount();
    const RectTransform* c = content.get();
    if (n == 0 || !c) return 0;
    // With slots of 820, a content position of -1300 gives 1.59 and rounds to page 2. The clamp
    // covers content dragged beyond either end.
    return Mathf::Clamp(Mathf::RoundToInt(-c->anchoredPosition().x / SlotWidth()), 0, n - 1);
}

void PageCarousel::Relayout() {
    RectTransform* rt = RectOf(gameObject());
    RectTransform* c = content.get();
    if (!rt || !c) return;
    const Rect view = rt->rect();
    const float slot = SlotWidth();
    const std::vector<GameObject*> list = pages();
    const int n = static_cast<int>(list.size());
    // Anchoring and pivoting the content at its left middle makes x = 0 show page 0, which
    // ContentXFor relies on.
    c->SetAnchors(Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f));
    c->set_pivot(Vector2(0.0f, 0.5f));
    // The last page has no gap after it: three slots of 820 with spacing 20 give 2440.
    c->set_sizeDelta(Vector2(n > 0 ? static_cast<float>(n) * slot - pageSpacing : view.width, view.height));
    for (int i = 0; i < n; ++i) {
        RectTransform* p = RectOf(*list[static_cast<std::size_t>(i)]);
        if (!p) continue;
        p->SetAnchors(Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f));
        if (fitPagesToViewport) p->set_sizeDelta(view.size());
        const Vector2 size = p->size();
        // The slot's centre is turned into a pivot position. For page 1 with a viewport of 800 and
        // slots of 820 the centre is 1220; a page 800 wide with its pivot at the left edge goes to
        // 820.
        const float centre = static_cast<float>(i) * slot + view.width * 0.5f;
        p->set_anchoredPosition(Vector2(centre + (p->pivot().x - 0.5f) * size.x, (p->pivot().y - 0.5f) * size.y));
    }
    currentPage_ = n > 0 ? Mathf::Clamp(currentPage_, 0, n - 1) : 0;
    if (!tween_ && !dragging_) c->set_anchoredPosition(Vector2(ContentXFor(currentPage_), 0.0f));
    laidOutView_ = view.size();
    laidOutCount_ = n;
    UpdateButtons();
}

void PageCarousel::UpdateButtons() {
    const int n = pageCount();
    // Without pages both buttons are switched off, since 0 is neither above 0 nor below -1.
    if (Button* b = previousButton.get()) b->set_interactable(currentPage_ > 0);
    if (Button* b = nextButton.get()) b->set_interactable(currentPage_ < n - 1);
}

void PageCarousel::ReportNearest() {
    const int nearest = NearestPage();
    if (nearest == reportedNearest_) return;
    // Stored before the event, so a listener that moves the content again does not get the same
    // page reported twice.
    reportedNearest_ = nearest;
    pageChanged.Invoke(nearest);
}

void PageCarousel::KillTween() {
    TweenHandle t = tween_;
    // The handle is cleared first, so code reached from Kill already finds no tween running.
    tween_ = TweenHandle();
    if (t) t.Kill(false);
}

// The end event belongs to the change that settles: an interrupted tween is killed without
// completing, so it never reports.
void PageCarousel::ChangePage(int index) {
    const int n = pageCount();
    RectTransform* c = content.get();
    if (n == 0 || !c) return;
    // Out-of-range requests land on the first or last page; the drag code passes such values.
    // Asking for the current page still runs a full transition, which is how a short drag slides
    // back.
    index = Mathf::Clamp(index, 0, n - 1);
    KillTween();
    dragging_ = false;
    currentPage_ = index;
    UpdateButtons();
    selectionChangeStarted.Invoke();
    const Ref<RectTransform> target(c);
    const Ref<PageCarousel> self(this);
    tween_ = tween::To([target] { return target ? target->anchoredPosition().x : 0.0f; },
                       [target, self](float x) {
                           // The tween can outlive the content or the carousel, so both references
                           // are tested on each step.
                           if (!target) return;
                           target->set_anchoredPosition(Vector2(x, target->anchoredPosition().y));
                           if (self) self->ReportNearest();
                       },
                       ContentXFor(index), transitionDuration)
                 .SetEase(transitionEase)
                 .SetUpdate(true)
                 .SetKind(TweenKind::Transition)
                 .SetTarget(*this)
                 .OnComplete([self, index] {
                     if (!self) return;
                     // Cleared before the event, because a listener may call ChangePage and its
                     // new handle would otherwise be wiped.
                     self->tween_ = TweenHandle();
                     self->selectionChangeEnded.Invoke(index);
                 });
}

void PageCarousel::NextPage() {
    if (currentPage_ < pageCount() - 1) ChangePage(currentPage_ + 1);
}

void PageCarousel::PreviousPage() {
    if (currentPage_ > 0) ChangePage(currentPage_ - 1);
}

void PageCarousel::SetPageImmediate(int index) {
    const int n = pageCount();
    RectTransform* c = content.get();
    if (n == 0 || !c) return;
    KillTween();
    currentPage_ = Mathf::Clamp(index, 0, n - 1);
    c->set_anchoredPosition(Vector2(ContentXFor(currentPage_), 0.0f));
    // Recording the page directly keeps pageChanged from firing; this path raises no start or end
    // event either.
    reportedNearest_ = currentPage_;
    UpdateButtons();
}

void PageCarousel::AddPage(GameObject& page) {
    RectTransform* c = content.get();
    if (!c) {
        log::Error(text::Concat({"[", TypeName(), "]: '", name(), "' has no content to add pages to"}));
        return;
    }
    page.transform().SetParent(c, false);
    page.transform().SetAsLastSibling();
    const bool animating = static_cast<bool>(tween_);
    Relayout();
    // The running tween still aims at a position worked out before the new layout, so it is
    // replaced by one to the current page.
    if (animating) ChangePage(currentPage_);
}

GameObject* PageCarousel::RemovePage(int index) {
    const std::vector<GameObject*> list = pages();
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    GameObject* page = list[static_cast<std::size_t>(index)];
    page->transform().SetParent(nullptr, true);
    // Keeps the same page in view: when page 1 goes while page 3 is current, that page becomes
    // number 2. If the current page itself goes, its successor takes over, or Relayout clamps to
    // the new last page.
    if (index < currentPage_) --currentPage_;
    // Must be read before KillTween clears the handle. The restart below gives the interrupted
    // change an end event.
    const bool animating = static_cast<bool>(tween_);
    KillTween();
    Relayout();
    if (animating) ChangePage(currentPage_);
    return page;
}

void PageCarousel::RemoveAllPages() {
    for (GameObject* page : pages()) {
        // Detaching first means Relayout below no longer counts the page, whenever its destruction
        // takes effect. The loop runs over a copy of the list, so changing the parent does not
        // disturb it.
        page->transform().SetParent(nullptr, true);
        Destroy(*page);
    }
    KillTween();
    currentPage_ = 0;
    Relayout();
}

void PageCarousel::HookButtons(bool on) {
    // The member addresses serve as keys, so the empty callables below can remove the handlers
    // added under the same keys. Removing before adding keeps repeated calls from hooking a button
    // twice, and the remembered references reach the old button after a field has been reassigned.
    const void* prevKey = &previousButton;
    const void* nextKey = &nextButton;
    if (Button* b = hookedPrevious_.get()) b->onClick.Remove(Delegate<>(prevKey, [] {}));
    if (Button* b = hookedNext_.get()) b->onClick.Remove(Delegate<>(nextKey, [] {}));
    hookedPrevious_ = Ref<Button>();
    hookedNext_ = Ref<Button>();
    if (!on) return;
    const Ref<PageCarousel> self(this);
    if (Button* b = previousButton.get()) {
        b->onClick.Add(Delegate<>(prevKey, [self] {
            if (self) self->PreviousPage();
        }));
        hookedPrevious_ = previousButton;
    }
    if (Button* b = nextButton.get()) {
        b->onClick.Add(Delegate<>(nextKey, [self] {
            if (self) self->NextPage();
        }));
        hookedNext_ = nextButton;
    }
}

// The value is taken unchecked here; Relayout clamps it once there is content to count.
void PageCarousel::Awake() { currentPage_ = startingPage; }

void PageCarousel::Start() {
    Relayout();
    SetPageImmediate(startingPage);
}

void PageCarousel::OnEnable() {
    HookButtons(true);
    Relayout();
}

void PageCarousel::OnDisable() {
    HookButtons(false);
    // A drag cut off here gets no end event, and a flag left set would stop Relayout from
    // positioning the content.
    dragging_ = false;
}

void PageCarousel::OnDestroy() {
    KillTween();
    HookButtons(false);
}

void PageCarousel::LateUpdate() {
    // Buttons given by code after the carousel was enabled are hooked here.
    if (previousButton != hookedPrevious_ || nextButton != hookedNext_) HookButtons(true);
    const RectTransform* rt = RectOf(gameObject());
    if (!rt) return;
    if (!Same(rt->rect().size(), laidOutView_) || pageCount() != laidOutCount_) Relayout();
}

void PageCarousel::OnBeginDrag(PointerEventData& eventData) {
    const RectTransform* rt = RectOf(gameObject());
    const RectTransform* c = content.get();
    Vector2 local;
    if (!rt || !c || pageCount() == 0 || !rt->ScreenPointToLocal(eventData.pressPosition, local)) return;
    KillTween();
    dragging_ = true;
    // Measured in the carousel's own space rather than the content's, because the content moves
    // along with the pointer.
    dragStartPointer_ = local.x;
    dragStartContent_ = c->anchoredPosition().x;
    dragStartPage_ = currentPage_;
}

void PageCarousel::OnDrag(PointerEventData& eventData) {
    const RectTransform* rt = RectOf(gameObject());
    RectTransform* c = content.get();
    Vector2 local;
    if (!dragging_ || !rt || !c || !rt->ScreenPointToLocal(eventData.position, local)) return;
    // Computed from the start of the drag, so steps do not accumulate errors: content at -820 with
    // the pointer going from 100 to -50 ends at -970.
    c->set_anchoredPosition(Vector2(dragStartContent_ + (local.x - dragStartPointer_), c->anchoredPosition().y));
    ReportNearest();
}

void PageCarousel::OnEndDrag(PointerEventData& eventData) {
    if (!dragging_) return;
    dragging_ = false;
    const RectTransform* rt = RectOf(gameObject());
    Vector2 local;
    float moved = 0.0f;
    if (rt && rt->ScreenPointToLocal(eventData.position, local)) moved = local.x - dragStartPointer_;
    int target = NearestPage();
    // A swipe past the threshold turns one page from where the drag began and overrides the
    // nearest page. With threshold 50 and slots of 820, moving -60 from page 1 goes to page 2,
    // although page 1 is still nearest.
    if (moved <= -swipeThreshold) target = dragStartPage_ + 1;
    else if (moved >= swipeThreshold) target = dragStartPage_ - 1;
    ChangePage(target);
}

}  // namespace ui
}  // namespace engine
