#pragma once
// The desktop window: what turns a world into something a person can see, hear and touch.
//
// One window per process. Open makes an SDL2 window with an OpenGL 3.3 core context, sets
// Screen to its drawable size (so cameras and canvases lay out for it), makes its InputSystem the
// active one, installs the font measurer into the UI labels (real DejaVu metrics, so layout and
// link hits agree with what is drawn) and the sprite assets (Sprite.h). Close undoes all of that.
// Sound needs nothing from the window: the audio module opens SDL's mixer on first need, and the
// window never shuts SDL's audio down.
//
// Frames. RenderFrame(world) is one world frame (World::Step with the world's own driver) with the
// window's renderer taking part in the frame's render phase, then the picture is shown. What is
// drawn, in order: every enabled camera by depth into its render texture or the window (clear or
// sky, opaque meshes lit by the main directional light and the ambient light, transparent meshes
// back to front, particles as camera-facing billboards, line strips, outline highlights), then
// every root canvas (images, raw images, rich-text labels) back to front. The lit colour of a
// mesh is
//     albedo * (ambientLight * ambientIntensity + lightColor * intensity * max(0, dot(N, -L)))
// with albedo = material colour * main texture, N the surface normal and L the light's direction
// (its forward axis); shaders whose name contains "Unlit" draw the albedo alone. Fog follows the
// render settings. Shadows are not drawn.
//
// Input. The mouse is the finger: left button press, drag and release at the pointer's position
// (window pixels turned into screen pixels, origin bottom-left); holding Ctrl holds a second
// finger; keys go to the input system as keys (F11 and Alt+Enter toggle full screen instead).
// Text typed goes to the event system's focused input field. The input system fed is the one
// named by SetInput, else the current world's own (engine/input/WorldInput.h), else the window's
// own. The world latches its own input system at the start of each frame; any other one the
// window latches (and makes active) at the start of every frame it runs, so nothing else should.
//
// Application state. Losing focus releases every held input and reports focus false
// (Application::SetFocused and World::NotifyApplicationFocus); minimizing reports pause true,
// restoring pause false; closing the window reports quit once (Application::SetQuitting,
// World::NotifyApplicationQuit). Notifications go to the current world (World::CurrentOrNull).
//
// Without a display (DisplayAvailable false) Open fails; the program then says so in one line and
// runs headless. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/window/Screenshot.h"

namespace engine {

class World;

struct WindowOptions {
    // Window size in screen points; the drawable size may be larger on high-density displays.
    int width = 1280;
    int height = 720;
    std::string title = "Hoverfire";
    bool resizable = true;
    bool fullscreen = false;
    // No window on the screen (screenshots): frames are drawn and read back all the same.
    bool hidden = false;
    // Wait for the display's refresh when showing a frame (where the display has one).
    bool vsync = true;
};

// What the window reports, in window terms; the window's own event source makes these from
// SDL's events, and Dispatch applies them. Tests and tools may dispatch their own.
struct WindowEvent {
    enum class Kind : std::uint8_t {
        PointerDown,
        PointerMove,
        PointerUp,
        KeyDown,
        KeyUp,
        Text,
        FocusGained,
        FocusLost,
        Minimized,
        Restored,
        Resized,
        CloseRequested,
    };
    Kind kind = Kind::PointerMove;
    // Pointer events: window points, origin top-left, y down.
    Vector2 position;
    Key key = Key::None;
    // Text events: UTF-8.
    std::string text;
    // Resized: the new drawable size in pixels.
    int width = 0;
    int height = 0;
};

class Window {
public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // True when a window can be opened: there is an X or Wayland display and SDL's video starts
    // on it. SDL's drivers that show nothing (offscreen, dummy) count only when SDL_VIDEODRIVER
    // names them.
    static bool DisplayAvailable();

    // False, with an error line, when there is no display, the OpenGL 3.3 context cannot be made
    // or a window is open already (in this or another Window object).
    bool Open(const WindowOptions& options = {});
    bool isOpen() const;
    // Frees every GPU resource and the window; harmless when closed.
    void Close();

    // Drawable size in pixels (the screen of cameras and canvases); 0 when closed.
    int width() const;
    int height() const;
    bool fullscreen() const;
    void SetFullscreen(bool fullscreen);
    void ToggleFullscreen() { SetFullscreen(!fullscreen()); }
    bool minimized() const { return minimized_; }

    // Handles every pending event of the operating system (through Dispatch). False once the
    // window was asked to close (then it stays false).
    bool PumpEvents();
    void Dispatch(const WindowEvent& event);
    bool quitRequested() const { return quitRequested_; }
    // As if the window's close button was pressed.
    void RequestQuit() { Dispatch(WindowEvent{WindowEvent::Kind::CloseRequested}); }

    // One frame of WORLD drawn into the window and shown (see the header comment). Does nothing
    // but step the world when the window is closed.
    void RenderFrame(World& world);
    // The frame loop: events, then a frame, until the window is closed. The world runs on a
    // RealtimeDriver (which honours Time::targetFrameRate) and the system wall clock; a world that
    // already has a real-time driver keeps it. While minimized no frame runs. Returns 0; 1 with
    // an error line when the window is not open.
    int Run(World& world);

    // Runs FRAMES frames of WORLD with its own driver (a StepDriver in tests: exact and fast),
    // drawing each, then writes the last picture to PATH as a PNG. FRAMES 0 draws the world as it
    // stands without a frame. False, with an error line, when the window is closed or the file
    // cannot be written.
    bool RenderToPng(World& world, const std::string& path, int frames);
    // The picture of the last frame drawn (empty when closed or before the first frame).
    Screenshot Capture() const;

    // The input the window feeds now (see the header comment).
    InputSystem& input();
    // Feeds INPUT from now on; nullptr goes back to the world's or the window's own.
    void SetInput(InputSystem* input);

    // The OpenGL renderer's description ("llvmpipe (LLVM 15.0.6, 256 bits)"), "" when closed.
    std::string rendererName() const;

private:
    struct Impl;
    void ApplyPointer(const WindowEvent& event);
    void ApplyKey(const WindowEvent& event);
    void ApplyFocus(bool focused);
    void ApplyMinimized(bool minimized);
    void ApplyResize(int width, int height);
    void ApplyQuit();
    Vector2 WindowToScreen(Vector2 windowPoint);

    std::unique_ptr<Impl> impl_;
    InputSystem ownInput_;
    InputSystem* chosenInput_ = nullptr;
    InputSystem* previousActiveInput_ = nullptr;
    bool quitRequested_ = false;
    bool quitNotified_ = false;
    bool focused_ = true;
    bool minimized_ = false;
    bool secondFinger_ = false;
};

}  // namespace engine
