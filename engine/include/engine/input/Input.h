#pragma once
// Input: the pointer as a touch screen (one finger, with a second finger for the touch count),
// and the keyboard. The window, the autoplay player and test scripts feed events into an
// InputSystem; the game reads it through the static Input facade.
//
// Frames: events fed between two frames are latched by BeginFrame(), which the World calls at
// the start of every frame. A press is "down" in exactly one frame and a release "up" in exactly
// one frame, even when both arrive in the same gap between frames: then the press shows in this
// frame and the release in the next, so no press is ever lost.
//
// Coordinates: screen pixels with the origin at the bottom-left corner, for feeding and for
// queries alike (WindowToScreen converts from a window's top-left origin).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class Key : std::uint8_t {
    None = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Escape, Space, Return, Tab, Backspace,
    ArrowUp, ArrowDown, ArrowLeft, ArrowRight,
    LeftShift, LeftControl,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count,
};

const char* ToString(Key key);

class InputSystem {
public:
    InputSystem();

    // The system the Input facade reads; null means none (queries then answer "nothing held").
    static void SetActive(InputSystem* system);
    static InputSystem* Active();

    // Feeding, between frames. Positions in pixels, origin bottom-left. A press while the finger
    // is already down, or a release while it is up, is ignored.
    void PointerDown(Vector2 screenPos);
    void PointerMove(Vector2 screenPos);
    void PointerUp(Vector2 screenPos);
    void SecondFingerDown();
    void SecondFingerUp();
    void KeyDown(Key key);
    void KeyUp(Key key);
    // Default 1920 x 1080.
    void SetScreenSize(int width, int height);
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    // A window position (origin top-left, y down) as a screen position.
    Vector2 WindowToScreen(Vector2 windowPos) const;

    // Latches the events fed since the last call; the start of every frame.
    void BeginFrame();

    // Button 0 is the finger (the left mouse button); other buttons never press.
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButton(int button) const;
    bool GetMouseButtonUp(int button) const;
    // Pixels, origin bottom-left, z = 0. Follows the pointer also while nothing is pressed.
    Vector3 mousePosition() const;
    // "Mouse X" / "Mouse Y": this frame's drag of the finger in pixels times the axis
    // sensitivity. As on a touch screen, only movement while the finger is down counts, and a
    // press never jumps from the last position. "Horizontal" / "Vertical": -1, 0 or 1 from the
    // arrow keys and A/D, S/W. Any other name logs an error once and reads 0.
    float GetAxis(std::string_view name) const;
    // Fingers down this frame: 0, 1 or 2.
    int touchCount() const;
    bool GetKey(Key key) const;
    bool GetKeyDown(Key key) const;
    bool GetKeyUp(Key key) const;

    // Multiplies pointer deltas for the mouse axes; default 0.1.
    void SetAxisSensitivity(float sensitivity) { sensitivity_ = sensitivity; }
    float axisSensitivity() const { return sensitivity_; }

    // Releases everything and drops pending events (the window lost focus, a test starts over).
    void Reset();

private:
    enum class EventKind : std::uint8_t { Down, Move, Up, SecondDown, SecondUp, KeyDown, KeyUp };
    struct Event {
        EventKind kind;
        Vector2 pos;
        Key key;
    };
    struct ButtonState {
        bool held = false;
        bool down = false;
        bool up = false;
        bool changed = false;  // a transition already latched in this frame
    };
    // Applies one pending event; false when it must wait for the next frame.
    bool Latch(const Event& event);
    // Presses or releases STATE; false when STATE already changed in this frame.
    static bool Transition(ButtonState& state, bool press);
    void MoveTo(Vector2 pos);

    std::vector<Event> pending_;
    ButtonState finger_;
    ButtonState second_;
    ButtonState keys_[static_cast<int>(Key::Count)];
    Vector2 position_{0.0f, 0.0f};
    Vector2 delta_{0.0f, 0.0f};  // this frame's movement of the held finger
    float sensitivity_ = 0.1f;
    int screenWidth_ = 1920;
    int screenHeight_ = 1080;
    mutable std::vector<std::string> unknownAxes_;
};

// The game's view of the active InputSystem.
class Input {
public:
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static float GetAxis(std::string_view name);
    static int touchCount();
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
};

// Timed input for tests and the autoplay: actions that fire at a frame index or once a time is
// reached, fed into an InputSystem by Apply(), which the caller runs before BeginFrame() with its
// own frame counter and clock. Actions fire in the order they were added.
class InputScript {
public:
    struct When {
        static When Frame(int frame) { return When{frame, -1.0}; }
        static When Seconds(double seconds) { return When{-1, seconds}; }
        int frame = -1;
        double seconds = -1.0;
    };

    InputScript& Down(When when, Vector2 pos);
    InputScript& Move(When when, Vector2 pos);
    InputScript& Up(When when, Vector2 pos);
    // Press and release in the same gap: down in that frame, up in the next.
    InputScript& Tap(When when, Vector2 pos);
    // Press at FROM, then one even step towards TO each frame; the release at TO comes FRAMES
    // frames after the press (FRAMES >= 1).
    InputScript& Drag(When when, Vector2 from, Vector2 to, int frames);
    // Key pressed and released in the same gap.
    InputScript& KeyPress(When when, Key key);
    InputScript& KeyDown(When when, Key key);
    InputScript& KeyUp(When when, Key key);

    void Apply(InputSystem& input, int frameIndex, double timeSeconds);
    // True when every action has fired and every drag has ended.
    bool Finished() const;
    void Clear() { actions_.clear(); }

private:
    enum class Kind : std::uint8_t { Down, Move, Up, Tap, Drag, KeyPress, KeyDown, KeyUp };
    struct Action {
        Kind kind;
        When when;
        Vector2 from;
        Vector2 to;
        int frames = 0;
        Key key = Key::None;
        int step = -1;  // -1 not started; a drag counts its frames here
        bool done = false;
    };
    InputScript& Add(Action action);
    static void Step(Action& action, InputSystem& input);

    std::vector<Action> actions_;
};

}  // namespace engine
