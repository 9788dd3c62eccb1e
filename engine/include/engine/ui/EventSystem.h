#pragma once
// The UI event system: one per world. It routes the pointer (the finger) to UI elements, keeps
// the selected object, answers "is the pointer over a UI element", and runs the UI layout pass.
//
// Install it once per world (EventSystem::Install); the world then calls it as a WorldSystem:
//  - frame begin (phase 1, after the systems added before it, i.e. after input latching): the
//    layout pass, then the pointer of this frame: press, movement and drags, release;
//  - after LateUpdate: the layout pass again, so the renderer sees this frame's changes.
// Nothing else in the frame moves pointer state, so Update code sees the frame's UI outcome
// (a button's click has already run when Update reads Input::GetMouseButtonDown).
//
// Pointer routing rules:
//  - Hit test: the pointer hits the graphics (Graphic.h) that are enabled, active in the
//    hierarchy, raycastTarget, under an enabled root canvas, not below a canvas group that
//    blocks no raycasts, not clipped away by a RectMask, and whose rectangle as drawn contains
//    the point (and whose HitTest agrees). The topmost hit wins: root canvases by sortingOrder
//    (higher first), then creation order (later first); inside a canvas the element drawn last
//    (depth-first, sibling order: later siblings and children are on top).
//  - A hit below a canvas group that is not interactable is consumed (nothing below it gets the
//    pointer) but reaches no handler: no press, click or drag.
//  - Handlers: an event goes to the nearest object, from the hit object up through its parents,
//    that has an active and enabled component implementing that event's handler interface, and
//    to every such component on that object, in component order.
//  - Press: OnPointerDown on the nearest pointer-down handler; when there is none, the nearest
//    click handler becomes the pressed object without a call. Pressing anything other than the
//    selected object clears the selection first (selectables then select themselves).
//  - Release: OnPointerUp on the pressed object; then OnPointerClick when the nearest click
//    handler above the object under the release point is the pressed object (a click is press
//    and release on the same element) and no drag took the press away.
//  - Drag: the nearest drag handler above the pressed hit becomes the drag target; once the
//    pointer has moved dragThreshold pixels from the press, OnBeginDrag, then OnDrag for every
//    move, OnEndDrag at release (before the click test). When the drag target is not the pressed
//    object, the pressed object gets OnPointerUp at the drag's start and no click follows.
//  - Objects destroyed or deactivated in a handler are dropped silently; a handler that throws
//    is logged as "[Type]: message" and the routing goes on.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

class InputSystem;
class GameObject;

namespace ui {

class Graphic;

struct PointerEventData {
    // Screen pixels, origin bottom-left.
    Vector2 position;
    // Movement since the previous pointer event of this press.
    Vector2 delta;
    Vector2 pressPosition;
    // The topmost graphic's object under the pointer at the press and at the release (may be
    // null); drags do not update it.
    Ref<GameObject> pointerCurrentRaycast;
    // The object that took the press, and the raw hit at the press.
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    bool dragging = false;
    // Still a click candidate (no drag took the press away).
    bool eligibleForClick = false;
    // Set by a handler to stop the event from reaching the other handlers on the same object.
    bool used = false;
};

// Handler interfaces: a component class derives from the ones it needs (besides Component).
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
// The selected object changed to (OnSelect) or away from (OnDeselect) this object.
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() = 0;
};
class DeselectHandler {
public:
    virtual ~DeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

struct RaycastHit {
    Graphic* graphic = nullptr;
    GameObject* gameObject = nullptr;
    // The hit is below a canvas group that is not interactable: it blocks but takes no events.
    bool interactable = true;
};

class EventSystem final : public WorldSystem {
public:
    struct Options {
        // The pointer source; nullptr reads InputSystem::Active() at each frame.
        InputSystem* input = nullptr;
        // Latch the input system (InputSystem::BeginFrame) at the start of this system's frame
        // hook, for worlds where nothing else latches it (tests, headless runs). Leave it off
        // when an input system hook already does, or presses show up a frame late.
        bool latchInput = false;
    };

    // The world's event system, made (owned by WORLD, added as its system) on first call; a
    // second call returns the same one and applies OPTIONS to it.
    static EventSystem& Install(World& world, const Options& options);
    static EventSystem& Install(World& world);
    // The installed one, or nullptr.
    static EventSystem* Of(const World& world);
    // Of(World::Current()), nullptr without a current world.
    static EventSystem* current();

    explicit EventSystem(World& world);
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    void SetInput(InputSystem* input) { input_ = input; }
    void SetLatchInput(bool latch) { latchInput_ = latch; }
    // Pixels the pointer moves from the press before a drag begins (default 10).
    float dragThreshold = 10.0f;

    // Whether the pointer is over a UI element now: a hit (interactable or not) at the input's
    // pointer position, tested afresh. False without an input system.
    bool IsPointerOverGameObject() const;
    // The same for any screen point.
    bool IsPointOverGameObject(Vector2 screenPoint) const;

    // The selected object, nullptr when none (or destroyed). Its layer tells UI from others.
    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Changes the selection: OnDeselect on the old object's handlers, then OnSelect on the new
    // one's. The same object again does nothing; nullptr clears.
    void SetSelectedGameObject(GameObject* object);

    // Hits at SCREENPOINT, topmost first (see the routing rules). The layout pass runs first.
    std::vector<RaycastHit> RaycastAll(Vector2 screenPoint);
    // The topmost hit's object, or nullptr.
    GameObject* Raycast(Vector2 screenPoint);

    // Direct pointer input, routed at once with the rules above (the layout pass first). For
    // tests and tools that drive the UI without an input system; frames do the same from input.
    void PointerDown(Vector2 screenPoint);
    void PointerMove(Vector2 screenPoint);
    void PointerUp(Vector2 screenPoint);
    // Down and up at the same point.
    void Tap(Vector2 screenPoint);
    // True between a routed press and its release.
    bool pointerHeld() const { return held_; }
    const PointerEventData& pointerData() const { return pointer_; }

    // Text typed by a keyboard or a window's text feed (UTF-8), for the focused input field.
    void TypeText(const std::string& utf8);

    // The layout pass: root canvases follow the screen, rect transforms follow their parents,
    // layout groups and size fitters place their children. Runs in the frame hooks; call it to
    // see layout results at once outside a frame.
    void UpdateLayout();

    void OnFrameBegin(World& world) override;
    void OnLateUpdate(World& world) override;

private:
    void ProcessInput();
    void Press(Vector2 pos);
    void Move(Vector2 pos);
    void Release(Vector2 pos);
    void DeselectIfGone();

    World& world_;
    InputSystem* input_ = nullptr;
    bool latchInput_ = false;
    bool held_ = false;
    // The press came from the input system (not from PointerDown).
    bool heldByInput_ = false;
    Vector2 lastPosition_;
    PointerEventData pointer_;
    Ref<GameObject> selected_;
};

// The world-wide layout pass without an event system (EventSystem::UpdateLayout does the same).
void UpdateLayout(World& world);

}  // namespace ui
}  // namespace engine
