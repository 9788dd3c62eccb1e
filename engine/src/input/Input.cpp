/*
 * Collects pointer and key events as they arrive and turns them, once a frame, into the held, down
 * and up flags that game code polls. The feed methods only append to pending_; BeginFrame clears
 * last frame's edges and replays the queue through Latch, which lets a button change at most once
 * per frame. What has to wait stays queued, so a press and release fed between two frames show up
 * in two frames. The static Input calls forward to the active InputSystem.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The system the static facade reads; set by the World (or a test), main thread only.
InputSystem*& ActiveSystem() {
    // A borrowed pointer: whoever sets it must clear it before the system is destroyed.
    static InputSystem* active = nullptr;
    return active;
}

// Indexed by the numeric value of Key, so the order must follow the enum. The assert below catches
// a missing name but not two swapped ones.
const char* const kKeyNames[] = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Escape", "Space", "Return", "Tab", "Backspace",
    "ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight",
    "LeftShift", "LeftControl",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};
static_assert(std::size(kKeyNames) == static_cast<std::size_t>(Key::Count));

}  // namespace

const char* ToString(Key key) {
    auto i = static_cast<std::size_t>(key);
    return i < std::size(kKeyNames) ? kKeyNames[i] : "?";
}

InputSystem::InputSystem() = default;

void InputSystem::SetActive(InputSystem* system) { ActiveSystem() = system; }

InputSystem* InputSystem::Active() { return ActiveSystem(); }

void InputSystem::PointerDown(Vector2 pos) { pending_.push_back({EventKind::Down, pos, Key::None}); }

void InputSystem::PointerMove(Vector2 pos) { pending_.push_back({EventKind::Move, pos, Key::None}); }

void InputSystem::PointerUp(Vector2 pos) { pending_.push_back({EventKind::Up, pos, Key::None}); }

void InputSystem::SecondFingerDown() {
    pending_.push_back({EventKind::SecondDown, position_, Key::None});
}

void InputSystem::SecondFingerUp() {
    pending_.push_back({EventKind::SecondUp, position_, Key::None});
}

// None and out-of-range keys are dropped here because Latch and BeginFrame index their per-key
// arrays without a check of their own.
void InputSystem::KeyDown(Key key) {
    if (key != Key::None && key < Key::Count) pending_.push_back({EventKind::KeyDown, {}, key});
}

void InputSystem::KeyUp(Key key) {
    if (key != Key::None && key < Key::Count) pending_.push_back({EventKind::KeyUp, {}, key});
}

void InputSystem::SetScreenSize(int width, int height) {
    screenWidth_ = std::max(1, width);
    screenHeight_ = std::max(1, height);
}

Vector2 InputSystem::WindowToScreen(Vector2 windowPos) const {
    // Flips y and keeps x: at height 720 a window y of 700 becomes 20.
    return Vector2(windowPos.x, static_cast<float>(screenHeight_) - windowPos.y);
}

// Sets the new level and its edge flag together, at most once per frame. False means the button
// already changed this frame and nothing was touched, so the caller can queue the event again.
bool InputSystem::Transition(ButtonState& state, bool press) {
    if (state.changed) return false;
    state.held = press;
    state.down = press;
    state.up = !press;
    state.changed = true;
    return true;
}

void InputSystem::MoveTo(Vector2 pos) {
    // Only a held finger drags, as on a touch screen.
    if (finger_.held) {
        // Adds up, because several moves can be replayed in one frame: 10 to 14 to 17 gives a
        // delta of 7.
        delta_.x += pos.x - position_.x;
        delta_.y += pos.y - position_.y;
    }
    position_ = pos;
}

// Applies one event to the state, or returns false when it has to wait for the next frame. Events
// that change nothing also return true, since queueing them again would block their channel.
bool InputSystem::Latch(const Event& e) {
    switch (e.kind) {
        case EventKind::Down:
            // A second Down without an Up counts as a move and yields no new down edge.
            if (finger_.held) {
                MoveTo(e.pos);
                return true;
            }
            if (finger_.changed) return false;  // released in this frame: press again in the next
            Transition(finger_, true);
            // A press lands where the finger lands, with no drag from the last position.
            position_ = e.pos;
            return true;
        case EventKind::Move: MoveTo(e.pos); return true;
        case EventKind::Up:
            if (!finger_.held) {
                position_ = e.pos;
                return true;
            }
            if (finger_.changed) return false;  // pressed in this frame: release in the next
            MoveTo(e.pos);
            Transition(finger_, false);
            return true;
        case EventKind::SecondDown:
        case EventKind::SecondUp: {
            bool press = e.kind == EventKind::SecondDown;
            // A repeat of the current level, such as keyboard auto-repeat, is used up here without
            // a new edge; only a real change reaches Transition.
            return second_.held == press || Transition(second_, press);
        }
        case EventKind::KeyDown:
        case EventKind::KeyUp: {
            bool press = e.kind == EventKind::KeyDown;
            ButtonState& key = keys_[static_cast<int>(e.key)];
            return key.held == press || Transition(key, press);
        }
    }
    return true;
}

void InputSystem::BeginFrame() {
    // Only the edges and the changed marks are cleared; held carries over until a release is
    // latched. This has to happen before the replay, or Transition would still see last frame's
    // marks.
    for (ButtonState* state : {&finger_, &second_}) state->down = state->up = state->changed = false;
    for (ButtonState& key : keys_) key.down = key.up = key.changed = false;
    delta_ = Vector2(0.0f, 0.0f);

    // Events apply in the order fed. Once one of a channel (the finger, the second finger, one
    // key) has to wait for the next frame, every later event of that channel waits behind it, so
    // a release never overtakes its press and moves stay on the right side of a release.
    std::vector<Event> later;
    bool fingerWaits = false;
    bool secondWaits = false;
    bool keyWaits[static_cast<int>(Key::Count)] = {};
    for (const Event& e : pending_) {
        bool* waits = (e.kind == EventKind::Down || e.kind == EventKind::Move || e.kind == EventKind::Up) ? &fingerWaits
                      : (e.kind == EventKind::SecondDown || e.kind == EventKind::SecondUp)
                          ? &secondWaits
                          : &keyWaits[static_cast<int>(e.key)];
        // Latch isn't called once the channel waits. For Down, Up, Move in one gap, Down latches
        // now, Up is refused and Move queues behind it; the next frame latches Up, then moves the
        // pointer without a drag.
        if (*waits || !Latch(e)) {
            *waits = true;
            later.push_back(e);
        }
    }
    pending_ = std::move(later);
}

// Drops held buttons without an up edge and forgets queued events, while the pointer position
// stays where it was.
void InputSystem::Reset() {
    pending_.clear();
    finger_ = second_ = ButtonState{};
    for (ButtonState& key : keys_) key = ButtonState{};
    delta_ = Vector2(0.0f, 0.0f);
}

bool InputSystem::GetMouseButtonDown(int button) const { return button == 0 && finger_.down; }

bool InputSystem::GetMouseButton(int button) const { return button == 0 && finger_.held; }

bool InputSystem::GetMouseButtonUp(int button) const { return button == 0 && finger_.up; }

Vector3 InputSystem::mousePosition() const { return Vector3(position_.x, position_.y, 0.0f); }

// Mouse axes return the drag gathered in this frame, already a per-frame amount. Key axes are -1,
// 0 or 1: opposite keys cancel out, and holding both D and ArrowRight still gives 1.
float InputSystem::GetAxis(std::string_view name) const {
    auto held = [this](Key a, Key b) { return GetKey(a) || GetKey(b); };
    if (name == "Mouse X") return delta_.x * sensitivity_;
    if (name == "Mouse Y") return delta_.y * sensitivity_;
    if (name == "Horizontal")
        return (held(Key::ArrowRight, Key::D) ? 1.0f : 0.0f) -
               (held(Key::ArrowLeft, Key::A) ? 1.0f : 0.0f);
    if (name == "Vertical")
        return (held(Key::ArrowUp, Key::W) ? 1.0f : 0.0f) -
               (held(Key::ArrowDown, Key::S) ? 1.0f : 0.0f);
    if (std::find(unknownAxes_.begin(), unknownAxes_.end(), name) == unknownAxes_.end()) {
        unknownAxes_.emplace_back(name);
        log::Error("Input: unknown axis '" + std::string(name) + "'");
    }
    return 0.0f;
}

int InputSystem::touchCount() const { return (finger_.held ? 1 : 0) + (second_.held ? 1 : 0); }

bool InputSystem::GetKey(Key key) const {
    // The range test guards the array index and makes None read as not held.
    return key > Key::None && key < Key::Count && keys_[static_cast<int>(key)].held;
}

bool InputSystem::GetKeyDown(Key key) const {
    return key > Key::None && key < Key::Count && keys_[static_cast<int>(key)].down;
}

bool InputSystem::GetKeyUp(Key key) const {
    return key > Key::None && key < Key::Count && keys_[static_cast<int>(key)].up;
}

// With no active system nothing is held and the pointer rests at the origin.
bool Input::GetMouseButtonDown(int button) {
    InputSystem* s = InputSystem::Active();
    return s && s->GetMouseButtonDown(button);
}

bool Input::GetMouseButton(int button) {
    InputSystem* s = InputSystem::Active();
    return s && s->GetMouseButton(button);
}

bool Input::GetMouseButtonUp(int button) {
    InputSystem* s = InputSystem::Active();
    return s && s->GetMouseButtonUp(button);
}

Vector3 Input::mousePosition() {
    InputSystem* s = InputSystem::Active();
    return s ? s->mousePosition() : Vector3(0.0f, 0.0f, 0.0f);
}

float Input::GetAxis(std::string_view name) {
    InputSystem* s = InputSystem::Active();
    return s ? s->GetAxis(name) : 0.0f;
}

int Input::touchCount() {
    InputSystem* s = InputSystem::Active();
    return s ? s->touchCount() : 0;
}

bool Input::GetKey(Key key) {
    InputSystem* s = InputSystem::Active();
    return s && s->GetKey(key);
}

bool Input::GetKeyDown(Key key) {
    InputSystem* s = InputSystem::Active();
    return s && s->GetKeyDown(key);
}

bool Input::GetKeyUp(Key key) {
    InputSystem* s = InputSystem::Active();
    return s && s->GetKeyUp(key);
}

}  // namespace engine
