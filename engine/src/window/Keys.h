#pragma once
// Private: SDL's events in window terms.

#include <SDL.h>

#include "engine/window/Window.h"

namespace engine::detail {

enum class Translation { Event, ToggleFullscreen, Ignore };

// The key of a physical key position (layout-independent, so W A S D stay where they are);
// Key::None for keys the engine does not know.
Key KeyOf(SDL_Scancode scancode);

// Fills OUT from E when it is something the window reports; full-screen toggles (F11,
// Alt+Enter) are kept for the window itself.
Translation Translate(const SDL_Event& e, SDL_Window* window, WindowEvent& out);

}  // namespace engine::detail
