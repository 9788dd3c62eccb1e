// Pointer routing, selection and the layout pass.

#include "engine/core/Text.h"
#include "engine/ui/EventSystem.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/Internal.h"

namespace engine {
namespace ui {

// Turns pointer positions and typed text into calls on UI components, keeps the one selected
// object and runs the layout pass. A press fixes its targets by raycasting and climbing the
// parents, moves become a drag past a threshold, and a release sends up, end of drag and click in
// that order. Mouse and scripted calls share one press state, pointer_ and held_, so one press
// runs at a time. Raycasts lay the canvases out first, so hits match the current rectangles.
// Handlers run through Send, which catches what they throw and logs it here, so one failing
// component does not stop the others.
void LogHandlerException(const Component& component, const char* what) {
    log::Error(text::Concat({"[", component.TypeName(), "]: ", what}));
}

namespace {

// The components of OBJECT that implement H and are active and enabled, as Refs (a handler may
// destroy or add components while the others wait).
template <class H>
std::vector<Ref<Component>> HandlersOn(const GameObject& object) {
    std::vector<Ref<Component>> out;
    for (const auto& c : object.components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) out.emplace_back(c.get());
    return out;
}

template <class H>
bool HasHandler(const GameObject& object) {
    for (const auto& c : object.components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

// The nearest object from OBJECT up through its parents with a handler of kind H.
template <class H>
GameObject* FindHandlerObject(GameObject* object) {
    // An inactive or disabled handler counts as absent, so the climb goes on past it to the next
    // parent.
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        if (HasHandler<H>(t->gameObject())) return &t->gameObject();
    return nullptr;
}

// Calls CALL on every handler of kind H on OBJECT, each inside its own error boundary. Stops when
// a handler marks the event used.
template <class H, class Call>
void Send(GameObject* object, PointerEventData* data, Call&& call) {
    if (!object || !object->IsAlive()) return;
    // The list is a snapshot, so each entry is checked again: an earlier handler may have
    // destroyed or disabled it.
    for (const Ref<Component>& ref : HandlersOn<H>(*object)) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        try {
            call(*dynamic_cast<H*>(c));
        } catch (const std::exception& e) {
            LogHandlerException(*c, e.what());
        } catch (...) {
            LogHandlerException(*c, "unknown exception");
        }
        // Select and deselect are sent with null data; they have no used flag, so no handler can
        // stop them.
        if (data && data->used) break;
    }
}

}  // namespace

EventSystem& EventSystem::Install(World& world) {
    // A second install returns the system already there, so a world gets no duplicate.
    if (EventSystem* es = Of(world)) return *es;
    EventSystem& es = world.OwnService(std::make_unique<EventSystem>(world));
    world.AddSystem(&es);
    return es;
}

EventSystem& EventSystem::Install(World& world, const Options& options) {
    EventSystem& es = Install(world);
    // Written on each call, so options given for an existing system replace its earlier ones. A
    // null input means InputSystem::Active() is asked whenever input is needed.
    es.input_ = options.input;
    es.latchInput_ = options.latchInput;
    return es;
}

EventSystem* EventSystem::Of(const World& world) { return world.GetService<EventSystem>(); }

EventSystem* EventSystem::current() {
    World* w = World::CurrentOrNull();
    return w ? Of(*w) : nullptr;
}

EventSystem::EventSystem(World& world) : world_(world) {}

EventSystem::~EventSystem() {
    world_.RemoveSystem(this);
    // Another EventSystem may hold the service slot by now, so the slot is cleared only if it
    // still names this one.
    if (world_.GetService<EventSystem>() == this) world_.SetService<EventSystem>(nullptr);
}

void EventSystem::UpdateLayout() { ui::UpdateLayout(world_); }

std::vector<RaycastHit> EventSystem::RaycastAll(Vector2 p) {
    UpdateLayout();
    std::vector<RaycastHit> hits;
    for (Canvas* canvas : Canvas::RootCanvases(world_)) {
        WalkGraphics(*canvas, [&](Graphic& g, const ElementState& s) {
            // A graphic skipped here lets the point through to whatever lies behind it.
            // Non-interactable ones are still listed, so they cover what is below them.
            if (!g.raycastTarget || !s.blocksRaycasts) return;
            if (s.clipped && !s.clip.Contains(p)) return;
            const RectTransform* rt = g.rectTransform();
            if (!rt || !rt->ContainsScreenPoint(p) || !g.HitTest(p)) return;
            hits.push_back(RaycastHit{&g, &g.gameObject(), s.interactable});
        });
    }
    // Collected back to front; the caller wants the topmost first.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

GameObject* EventSystem::Raycast(Vector2 p) {
    const std::vector<RaycastHit> hits = RaycastAll(p);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

bool EventSystem::IsPointOverGameObject(Vector2 p) const { return !const_cast<EventSystem*>(this)->RaycastAll(p).empty(); }

bool EventSystem::IsPointerOverGameObject() const {
    const InputSystem* in = input_ ? input_ : InputSystem::Active();
    if (!in) return false;
    return IsPointOverGameObject(XY(in->mousePosition()));
}

// The new selection is stored before any handler runs, so a handler that asks sees the new state,
// and one that selects something else is noticed by the check below.
void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* old = selected_.get();
    if (old == object) return;
    selected_ = Ref<GameObject>(object);
    Send<DeselectHandler>(old, nullptr, [](DeselectHandler& h) { h.OnDeselect(); });
    // A deselect handler may have changed the selection again; then that one stands.
    if (selected_.get() == object)
        Send<SelectHandler>(object, nullptr, [](SelectHandler& h) { h.OnSelect(); });
}

void EventSystem::DeselectIfGone() {
    GameObject* s = selected_.get();
    if (s && !s->activeInHierarchy()) SetSelectedGameObject(nullptr);
}

// Targets are chosen here and kept until the release, whatever the pointer passes over in between.
void EventSystem::Press(Vector2 pos) {
    held_ = true;
    lastPosition_ = pos;
    pointer_ = PointerEventData{};
    pointer_.position = pos;
    pointer_.pressPosition = pos;
    pointer_.eligibleForClick = true;
    const std::vector<RaycastHit> hits = RaycastAll(pos);
    GameObject* hit = hits.empty() ? nullptr : hits.front().gameObject;
    // A non-interactable hit swallows the press: it gets no events and nothing behind it is tried.
    const bool reachable = hit && hits.front().interactable;
    pointer_.pointerCurrentRaycast = Ref<GameObject>(hit);
    pointer_.rawPointerPress = Ref<GameObject>(hit);
    GameObject* selectable = reachable ? FindHandlerObject<SelectHandler>(hit) : nullptr;
    // Unless the press resolves to the object already selected, the selection is cleared, also on
    // empty space. Nothing new is selected here; that is left to the handlers.
    if (selectable != selected_.get()) SetSelectedGameObject(nullptr);
    if (!reachable) return;

    GameObject* press = FindHandlerObject<PointerDownHandler>(hit);
    if (press) {
        pointer_.pointerPress = Ref<GameObject>(press);
        Send<PointerDownHandler>(press, &pointer_, [this](PointerDownHandler& h) { h.OnPointerDown(pointer_); });
        // pointer_ is reused for the next event, so the flag must be lowered or Send would stop
        // after that event's first handler.
        pointer_.used = false;
    } else {
        // Without a down handler the click handler becomes the press target, so Release can still
        // match it.
        pointer_.pointerPress = Ref<GameObject>(FindHandlerObject<PointerClickHandler>(hit));
    }
    pointer_.pointerDrag = Ref<GameObject>(FindHandlerObject<DragHandler>(hit));
}

void EventSystem::Move(Vector2 pos) {
    if (!held_) return;
    // The delta is one step, not the way from the press: with a press at x 0, moves to 4 and 12
    // and a threshold of 10, the first drag reports 8.
    pointer_.delta = pos - lastPosition_;
    pointer_.position = pos;
    lastPosition_ = pos;
    GameObject* drag = pointer_.pointerDrag.get();
    if (!drag) return;
    if (!pointer_.dragging) {
        if ((pos - pointer_.pressPosition).magnitude() < dragThreshold) return;
        pointer_.dragging = true;
        Send<BeginDragHandler>(drag, &pointer_, [this](BeginDragHandler& h) { h.OnBeginDrag(pointer_); });
        pointer_.used = false;
        // The drag takes the press away from a different object: it is released, no click.
        GameObject* press = pointer_.pointerPress.get();
        if (press != drag) {
            // Only a drag on another object cancels the click; when press and drag target are the
            // same, the drag can still end in one.
            pointer_.eligibleForClick = false;
            pointer_.pointerPress = Ref<GameObject>();
            Send<PointerUpHandler>(press, &pointer_, [this](PointerUpHandler& h) { h.OnPointerUp(pointer_); });
            pointer_.used = false;
        }
    }
    // Follows the begin event within the same move. The target is read anew because a begin
    // handler may have changed it.
    Send<DragHandler>(pointer_.pointerDrag.get(), &pointer_, [this](DragHandler& h) { h.OnDrag(pointer_); });
    pointer_.used = false;
}

void EventSystem::Release(Vector2 pos) {
    if (!held_) return;
    // A release at a new position counts as a last move, so the drag ends where the pointer is,
    // and a jump past the threshold still starts one.
    if (!Same(pos, lastPosition_)) Move(pos);
    pointer_.position = pos;
    const std::vector<RaycastHit> hits = RaycastAll(pos);
    GameObject* hit = hits.empty() ? nullptr : hits.front().gameObject;
    pointer_.pointerCurrentRaycast = Ref<GameObject>(hit);
    // Found before the up handlers run, so what they change does not alter the click target.
    GameObject* clickTarget = hit && hits.front().interactable ? FindHandlerObject<PointerClickHandler>(hit) : nullptr;
    // A copy, since handlers get pointer_ by reference and may change its fields.
    const Ref<GameObject> press = pointer_.pointerPress;
    Send<PointerUpHandler>(press.get(), &pointer_, [this](PointerUpHandler& h) { h.OnPointerUp(pointer_); });
    pointer_.used = false;
    if (pointer_.dragging)
        Send<EndDragHandler>(pointer_.pointerDrag.get(), &pointer_, [this](EndDragHandler& h) { h.OnEndDrag(pointer_); });
    pointer_.used = false;
    // A click needs press and release to resolve to the same object. If a child took the down
    // event and only its parent handles clicks, the two differ and no click is sent.
    if (press && press.get() == clickTarget && pointer_.eligibleForClick)
        Send<PointerClickHandler>(press.get(), &pointer_, [this](PointerClickHandler& h) { h.OnPointerClick(pointer_); });
    // Cleared after the handlers, so a PointerDown call made from one of them is ignored.
    held_ = false;
    heldByInput_ = false;
    pointer_.dragging = false;
    pointer_.eligibleForClick = false;
    pointer_.pointerPress = Ref<GameObject>();
    pointer_.pointerDrag = Ref<GameObject>();
}

void EventSystem::PointerDown(Vector2 p) {
    if (held_) return;
    Press(p);
}

void EventSystem::PointerMove(Vector2 p) {
    // Move does no raycast of its own, so without this drag handlers could read rectangles from an
    // earlier pass.
    UpdateLayout();
    Move(p);
}

void EventSystem::PointerUp(Vector2 p) { Release(p); }

void EventSystem::Tap(Vector2 p) {
    PointerDown(p);
    PointerUp(p);
}

void EventSystem::TypeText(const std::string& utf8) {
    GameObject* s = selected_.get();
    if (!s) return;
    // Text is dropped unless the selected object has a focused field.
    if (auto* field = s->GetComponent<InputField>(); field && field->isFocused()) field->InsertText(utf8);
}

void EventSystem::ProcessInput() {
    InputSystem* in = input_ ? input_ : InputSystem::Active();
    if (!in) return;
    const Vector2 pos = XY(in->mousePosition());
    if (in->GetMouseButtonDown(0) && !held_) {
        Press(pos);
        // Marks the press as the mouse's own. One begun through PointerDown leaves this false, so
        // an idle mouse button does not end it.
        heldByInput_ = true;
    }
    if (!heldByInput_) return;
    // When the button went down and up within one frame, the release follows the press in this
    // same call.
    if (in->GetMouseButton(0)) {
        if (!Same(pos, lastPosition_)) Move(pos);
    } else {
        // Up this frame, or lost (the input system was reset): the press ends either way.
        Release(pos);
    }
}

void EventSystem::OnFrameBegin(World& /*world*/) {
    if (latchInput_) {
        if (InputSystem* in = input_ ? input_ : InputSystem::Active()) in->BeginFrame();
    }
    // The order matters: input must hit this frame's rectangles, and a selection that went
    // inactive is dropped before input can act on it.
    UpdateLayout();
    DeselectIfGone();
    ProcessInput();
}

// A second pass picks up changes made since the frame began.
void EventSystem::OnLateUpdate(World& /*world*/) { UpdateLayout(); }

namespace {

// Size fitters first, children before parents, so a group reads fitted children.
void FitTree(Transform& t) {
    if (!t.gameObject().activeInHierarchy()) return;
    // Indexed, with the size read each round, so the loop tolerates a child list that changes
    // during a fit.
    for (std::size_t i = 0; i < t.children().size(); ++i) FitTree(*t.children()[i]);
    if (auto* f = t.gameObject().GetComponent<ContentSizeFitter>(); f && f->enabled()) f->Fit();
}

// Then placement, parents before children, so a child lays out inside its final rectangle.
void PlaceTree(Transform& t) {
    if (!t.gameObject().activeInHierarchy()) return;
    for (const auto& c : t.gameObject().components())
        if (auto* g = dynamic_cast<LayoutGroup*>(c.get()); g && g->enabled()) g->RebuildIfChanged();
    for (std::size_t i = 0; i < t.children().size(); ++i) PlaceTree(*t.children()[i]);
}

}  // namespace

// Runs at the start of a frame, in late update and before each raycast, so it has to be cheap when
// there is nothing to lay out.
void UpdateLayout(World& world) {
    const CanvasList& list = CanvasList::Of(world);
    for (Canvas* canvas : Canvas::RootCanvases(world)) {
        canvas->Sync();
        Transform& root = canvas->gameObject().transform();
        if (RectTransform* rt = RectTransform::Of(&root)) rt->ResolveChanged();
        // Without an enabled fitter or group on an active object the walks would find nothing.
        if (list.enabledLayoutParts == 0) continue;
        FitTree(root);
        PlaceTree(root);
    }
}

}  // namespace ui
}  // namespace engine
