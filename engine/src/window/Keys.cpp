/*
 * Turns SDL events into WindowEvent values and SDL scancodes into engine keys. Translate sorts an
 * event into one of three outcomes: an Event with the fields for its kind filled in, a
 * ToggleFullscreen request, or Ignore. Key events pass through KeyOf, and those it maps to
 * Key::None are dropped. No state is kept between calls, and out has meaning only when the result
 * is Event.
 */
#include "window/Keys.h"

namespace engine::detail {

// The range branches rely on Key listing its letters, digits 1 to 9 and function keys in SDL's
// order without gaps: SDL_SCANCODE_D lies 3 past A, so it becomes Key::A + 3.
Key KeyOf(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (sc - SDL_SCANCODE_A));
    // The number row runs 1..9 then 0.
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (sc - SDL_SCANCODE_1));
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (sc - SDL_SCANCODE_F1));
    switch (sc) {
        case SDL_SCANCODE_0: return Key::Digit0;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Return;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_UP: return Key::ArrowUp;
        case SDL_SCANCODE_DOWN: return Key::ArrowDown;
        case SDL_SCANCODE_LEFT: return Key::ArrowLeft;
        case SDL_SCANCODE_RIGHT: return Key::ArrowRight;
        // Left and right modifiers share one key, so the game cannot tell the sides apart.
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL: return Key::LeftControl;
        default: return Key::None;
    }
}

Translation Translate(const SDL_Event& e, SDL_Window* window, WindowEvent& out) {
    using Kind = WindowEvent::Kind;
    const Uint32 id = SDL_GetWindowID(window);
    switch (e.type) {
        // SDL_QUIT belongs to no window, so it is accepted without the window id check.
        case SDL_QUIT: out.kind = Kind::CloseRequested; return Translation::Event;
        case SDL_WINDOWEVENT:
            if (e.window.windowID != id) return Translation::Ignore;
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE: out.kind = Kind::CloseRequested; return Translation::Event;
                case SDL_WINDOWEVENT_FOCUS_GAINED: out.kind = Kind::FocusGained; return Translation::Event;
                case SDL_WINDOWEVENT_FOCUS_LOST: out.kind = Kind::FocusLost; return Translation::Event;
                case SDL_WINDOWEVENT_MINIMIZED: out.kind = Kind::Minimized; return Translation::Event;
                case SDL_WINDOWEVENT_RESTORED:
                // Maximizing also brings a minimized window back, so it counts as Restored;
                // Window::ApplyMinimized drops the event when nothing was minimized.
                case SDL_WINDOWEVENT_MAXIMIZED: out.kind = Kind::Restored; return Translation::Event;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    out.kind = Kind::Resized;
                    // Asks for the size in pixels instead of taking the event's window points: at
                    // a scale of 2, an 800 x 600 window reports 1600 x 1200.
                    SDL_GL_GetDrawableSize(window, &out.width, &out.height);
                    return Translation::Event;
                default: return Translation::Ignore;
            }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT || e.button.windowID != id) return Translation::Ignore;
            out.kind = e.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp;
            // Still in window points from the top left; Window::WindowToScreen converts them
            // later.
            out.position = Vector2(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            return Translation::Event;
        case SDL_MOUSEMOTION:
            if (e.motion.windowID != id) return Translation::Ignore;
            out.kind = Kind::PointerMove;
            out.position = Vector2(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            return Translation::Event;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Drops auto-repeat, so a held key gives one KeyDown; repeated characters still arrive
            // as SDL_TEXTINPUT.
            if (e.key.repeat) return Translation::Ignore;
            const SDL_Scancode sc = e.key.keysym.scancode;
            const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
            // The release is swallowed so that one press toggles once. Alt with the keypad's Enter
            // is not matched and goes on as Key::Return.
            if (sc == SDL_SCANCODE_F11 || (alt && sc == SDL_SCANCODE_RETURN))
                return e.type == SDL_KEYDOWN ? Translation::ToggleFullscreen : Translation::Ignore;
            out.key = KeyOf(sc);
            if (out.key == Key::None) return Translation::Ignore;
            out.kind = e.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp;
            return Translation::Event;
        }
        case SDL_TEXTINPUT:
            out.kind = Kind::Text;
            out.text = e.text.text;
            return Translation::Event;
        default: return Translation::Ignore;
    }
}

}  // namespace engine::detail
