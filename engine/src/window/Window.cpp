/*
 * Opens an SDL window with an OpenGL 3.3 core context and runs a World in it. Run alternates
 * PumpEvents and RenderFrame until a quit is requested. PumpEvents sends SDL events through
 * detail::Translate to Dispatch, whose Apply methods update the input system, the Screen size and
 * the focus, pause and quit states. RenderFrame steps the world with Impl's render system
 * attached, then presents the picture. Open also takes over process-wide settings, namely the
 * screen resolution, active input and label measurer, and Close gives them up again, so Open must
 * succeed before Run or RenderToPng.
 */
#include "engine/window/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/WorldInput.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/window/Sprite.h"
#include "window/Keys.h"
#include "window/gl/GlRenderer.h"

namespace engine {

namespace {

// The one open window of the process (SDL's video and the OpenGL context are process-wide).
Window*& OpenWindow() {
    static Window* open = nullptr;
    return open;
}

// Starts SDL's video for a real display. SDL falls back to drivers that draw nowhere (offscreen,
// dummy) when there is no display; those count as no display unless SDL_VIDEODRIVER asked for
// one by name. Without $DISPLAY or $WAYLAND_DISPLAY nothing is tried, so no driver prints
// complaints on a headless machine.
bool StartVideo(std::string& why) {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    const bool explicitDriver = chosen && *chosen;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!explicitDriver && !(x11 && *x11) && !(wayland && *wayland)) {
        why = "no display: $DISPLAY and $WAYLAND_DISPLAY are not set";
        return false;
    }
    // SDL counts these starts, so each success here has to be matched by one SDL_QuitSubSystem: in
    // DisplayAvailable, in Open's failure path or in Close.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = std::string("no display (") + SDL_GetError() + ")";
        return false;
    }
    // Copied into a string because the name is still needed for the message after the video part
    // has been shut down.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!explicitDriver && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        why = "no display (SDL found only its " + driver + " video driver)";
        return false;
    }
    return true;
}

}  // namespace

// Holds the SDL handles and what is drawn with them. A non-null window is what counts as open;
// once Open has succeeded, context and renderer are set too, and Close clears all three.
struct Window::Impl {
    // Takes part in the world's render phase: draws the world after LateUpdate, before the
    // routines waiting for the end of the frame, as the frame order wants.
    class RenderSystem final : public WorldSystem {
    public:
        explicit RenderSystem(Impl& impl) : impl_(impl) {}
        void OnRender(World& world) override { impl_.Draw(world); }

    private:
        Impl& impl_;
    };

    void Draw(World& world) {
        if (renderer) renderer->DrawWorld(world, drawableWidth, drawableHeight);
    }
    // The renderer finishes its picture first, then the swap shows it.
    void Present() {
        if (!renderer) return;
        renderer->Present(drawableWidth, drawableHeight);
        SDL_GL_SwapWindow(window);
    }
    // Keeps two sizes: drawable pixels for rendering and window points for mouse positions. They
    // must be refreshed together, as WindowToScreen uses their ratio.
    void QuerySizes() {
        SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
        SDL_GetWindowSize(window, &pointWidth, &pointHeight);
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<detail::GlRenderer> renderer;
    std::unique_ptr<detail::FontMeasurer> measurer;
    // Refers back to this very Impl, so an Impl must stay at one address; Window keeps it behind a
    // unique_ptr.
    RenderSystem system{*this};
    int drawableWidth = 0;
    int drawableHeight = 0;
    int pointWidth = 0;
    int pointHeight = 0;
    // The resolution found by Open, which Close puts back.
    int screenWidthBefore = Screen::kDefaultWidth;
    int screenHeightBefore = Screen::kDefaultHeight;
};

Window::Window() : impl_(std::make_unique<Impl>()) {}

Window::~Window() { Close(); }

// Tries a real start and undoes it at once. As SDL counts starts, asking while a window is open
// does not shut that window's video down.
bool Window::DisplayAvailable() {
    std::string why;
    if (!StartVideo(why)) return false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

bool Window::isOpen() const { return impl_->window != nullptr; }

bool Window::Open(const WindowOptions& options) {
    // Refuses both a second Open on this object and one while another Window is open.
    if (isOpen() || OpenWindow()) {
        log::Error("[Window]: a window is open already");
        return false;
    }
    if (std::string why; !StartVideo(why)) {
        log::Error("[Window]: " + why);
        return false;
    }
    Impl& im = *impl_;
    // These attributes shape the window's pixel format and the context, so they must be set before
    // either is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    // Desktop full screen keeps the desktop's video mode, so the real size can differ from
    // options; QuerySizes reads it back below.
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    im.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 std::max(1, options.width), std::max(1, options.height), flags);
    if (im.window) im.context = SDL_GL_CreateContext(im.window);
    std::string error;
    if (im.context) {
        SDL_GL_MakeCurrent(im.window, im.context);
        SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
        // epoxy reports major * 10 + minor, so 33 stands for 3.3. It asks the current context,
        // hence the call comes after SDL_GL_MakeCurrent.
        if (epoxy_gl_version() < 33) {
            error = "OpenGL 3.3 is not available";
        } else {
            im.renderer = std::make_unique<detail::GlRenderer>();
            // Dropping the renderer makes a null renderer the one sign of failure tested below,
            // whichever step went wrong.
            if (!im.renderer->Init(error)) im.renderer.reset();
        }
    } else {
        error = SDL_GetError();
    }
    if (!im.renderer) {
        log::Error("[Window]: cannot open a window with OpenGL 3.3 (" + error + ")");
        // Undoes the steps in reverse order, skipping those that never happened, so that Open can
        // be tried again.
        if (im.context) SDL_GL_DeleteContext(im.context);
        if (im.window) SDL_DestroyWindow(im.window);
        im.context = nullptr;
        im.window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    OpenWindow() = this;
    im.QuerySizes();
    // Must be saved before ApplyResize overwrites the resolution.
    im.screenWidthBefore = Screen::width();
    im.screenHeightBefore = Screen::height();
    ApplyResize(im.drawableWidth, im.drawableHeight);
    previousActiveInput_ = InputSystem::Active();
    // Makes only the window's own system active here; a chosen one that is not the world's is made
    // active by RenderFrame.
    if (&input() == &ownInput_) InputSystem::SetActive(&ownInput_);
    RegisterSpriteAssets();
    if (im.renderer->fonts().ok()) {
        im.measurer = std::make_unique<detail::FontMeasurer>(im.renderer->fonts());
        ui::Label::SetTextMeasurer(im.measurer.get());
    }
    // Clears what an earlier opening left behind; otherwise a window reopened after a quit would
    // end Run at once.
    quitRequested_ = quitNotified_ = minimized_ = secondFinger_ = false;
    focused_ = true;
    log::Info("[Window]: " + std::to_string(im.drawableWidth) + " x " + std::to_string(im.drawableHeight) +
              " pixels, OpenGL on " + rendererName());
    return true;
}

void Window::Close() {
    Impl& im = *impl_;
    // Makes Close repeatable, so the destructor can call it after an explicit Close.
    if (!im.window) return;
    // Labels must stop using the measurer before it is destroyed below; one installed by someone
    // else since is left in place.
    if (im.measurer && &ui::Label::measurer() == im.measurer.get()) ui::Label::SetTextMeasurer(nullptr);
    // Another context may be current by now, and the renderer's objects must be released in their
    // own.
    SDL_GL_MakeCurrent(im.window, im.context);
    // GPU objects go while their context lives.
    im.renderer.reset();
    im.measurer.reset();
    SDL_GL_DeleteContext(im.context);
    SDL_DestroyWindow(im.window);
    im.context = nullptr;
    im.window = nullptr;
    // Only the video part: the audio module may be playing through SDL's mixer.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Restores the earlier system only if ours is still active, so a later choice by other code
    // survives.
    if (InputSystem::Active() == &ownInput_) InputSystem::SetActive(previousActiveInput_);
    previousActiveInput_ = nullptr;
    Screen::SetResolution(im.screenWidthBefore, im.screenHeightBefore);
    im.drawableWidth = im.drawableHeight = im.pointWidth = im.pointHeight = 0;
    if (OpenWindow() == this) OpenWindow() = nullptr;
}

int Window::width() const { return impl_->drawableWidth; }
int Window::height() const { return impl_->drawableHeight; }

bool Window::fullscreen() const {
    // The desktop flag contains SDL's plain full-screen bit, so a nonzero result covers both kinds
    // of full screen.
    return impl_->window && (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::SetFullscreen(bool on) {
    if (!impl_->window || on == fullscreen()) return;
    if (SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log::Warning(std::string("[Window]: full screen refused (") + SDL_GetError() + ")");
        return;
    }
    // Applies the new size at once, without waiting for SDL's resize event to be pumped.
    impl_->QuerySizes();
    ApplyResize(impl_->drawableWidth, impl_->drawableHeight);
}

std::string Window::rendererName() const {
    if (!impl_->renderer) return "";
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

// A system chosen with SetInput comes first, then the current world's, then the window's own. The
// choice is made anew on each call, so it can change when the current world does.
InputSystem& Window::input() {
    if (chosenInput_) return *chosenInput_;
    if (const World* world = World::CurrentOrNull())
        if (InputSystem* own = InputOf(*world)) return *own;
    return ownInput_;
}

void Window::SetInput(InputSystem* input) {
    // Null goes back to the automatic choice.
    chosenInput_ = input;
    // The newly chosen system may have missed earlier resizes, so it is told the size now.
    if (isOpen()) this->input().SetScreenSize(impl_->drawableWidth, impl_->drawableHeight);
}

// Empties SDL's queue and returns false once a quit has been requested. Without a window it reads
// no events but still reports that state.
bool Window::PumpEvents() {
    if (!impl_->window) return !quitRequested_;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // A fresh event each turn keeps fields of an earlier one from leaking into the next.
        WindowEvent event;
        switch (detail::Translate(e, impl_->window, event)) {
            case detail::Translation::Event: Dispatch(event); break;
            case detail::Translation::ToggleFullscreen: ToggleFullscreen(); break;
            case detail::Translation::Ignore: break;
        }
    }
    return !quitRequested_;
}

void Window::Dispatch(const WindowEvent& event) {
    using Kind = WindowEvent::Kind;
    switch (event.kind) {
        case Kind::PointerDown:
        case Kind::PointerMove:
        case Kind::PointerUp: ApplyPointer(event); break;
        case Kind::KeyDown:
        case Kind::KeyUp: ApplyKey(event); break;
        case Kind::Text:
            // Typed text goes to the UI, not to the input system, and is dropped when no event
            // system is current.
            if (ui::EventSystem* events = ui::EventSystem::current()) events->TypeText(event.text);
            break;
        case Kind::FocusGained: ApplyFocus(true); break;
        case Kind::FocusLost: ApplyFocus(false); break;
        case Kind::Minimized: ApplyMinimized(true); break;
        case Kind::Restored: ApplyMinimized(false); break;
        case Kind::Resized:
            // The event carries only the pixel size, so the size in points is read again here for
            // later pointer events.
            if (impl_->window) impl_->QuerySizes();
            ApplyResize(event.width, event.height);
            break;
        case Kind::CloseRequested: ApplyQuit(); break;
    }
}

Vector2 Window::WindowToScreen(Vector2 p) {
    // Window points to drawable pixels (they differ on high-density displays), then flipped to
    // the screen's bottom-left origin.
    const Impl& im = *impl_;
    // The sizes are zero without a window, so the point then passes unscaled and no division by
    // zero occurs. With 800 points over 1600 pixels, x = 400 becomes 800.
    if (im.pointWidth > 0 && im.pointHeight > 0) {
        p.x *= static_cast<float>(im.drawableWidth) / static_cast<float>(im.pointWidth);
        p.y *= static_cast<float>(im.drawableHeight) / static_cast<float>(im.pointHeight);
    }
    return input().WindowToScreen(p);
}

void Window::ApplyPointer(const WindowEvent& event) {
    const Vector2 p = WindowToScreen(event.position);
    InputSystem& in = input();
    if (event.kind == WindowEvent::Kind::PointerDown) in.PointerDown(p);
    else if (event.kind == WindowEvent::Kind::PointerUp) in.PointerUp(p);
    else in.PointerMove(p);
}

void Window::ApplyKey(const WindowEvent& event) {
    const bool down = event.kind == WindowEvent::Kind::KeyDown;
    if (event.key == Key::None) return;
    InputSystem& in = input();
    if (down) in.KeyDown(event.key);
    else in.KeyUp(event.key);
    // Holding Ctrl holds a second finger on the screen (two-finger gestures with a mouse).
    if (event.key == Key::LeftControl && down != secondFinger_) {
        // Remembering the state pairs each finger press with one release. After a focus loss has
        // cleared it, a late Ctrl release lifts no finger.
        secondFinger_ = down;
        if (down) in.SecondFingerDown();
        else in.SecondFingerUp();
    }
}

void Window::ApplyFocus(bool focused) {
    // Repeated events with the same state stop here, so the world hears only of changes.
    if (focused == focused_) return;
    focused_ = focused;
    // Whatever was held when the focus went is let go: its release will never arrive here.
    if (!focused) {
        input().Reset();
        secondFinger_ = false;
    }
    Application::SetFocused(focused);
    if (World* world = World::CurrentOrNull()) world->NotifyApplicationFocus(focused);
}

void Window::ApplyMinimized(bool minimized) {
    // Also silences the Restored event that comes from maximizing a window that was never
    // minimized.
    if (minimized == minimized_) return;
    minimized_ = minimized;
    Application::SetPaused(minimized);
    if (World* world = World::CurrentOrNull()) world->NotifyApplicationPause(minimized);
}

void Window::ApplyResize(int width, int height) {
    // A size without area is ignored, and the last usable resolution stays in force.
    if (width < 1 || height < 1) return;
    Screen::SetResolution(width, height);
    input().SetScreenSize(width, height);
}

void Window::ApplyQuit() {
    quitRequested_ = true;
    // Each request sets quitRequested_, but the application and the world are told once per
    // opening.
    if (quitNotified_) return;
    quitNotified_ = true;
    Application::SetQuitting(true);
    if (World* world = World::CurrentOrNull()) world->NotifyApplicationQuit();
}

void Window::RenderFrame(World& world) {
    // The world latches its own input system in its frame; any other is latched here, at the
    // start of the frame, and is the one the game reads.
    InputSystem& in = chosenInput_ ? *chosenInput_ : (InputOf(world) ? *InputOf(world) : ownInput_);
    if (&in != InputOf(world)) {
        in.BeginFrame();
        InputSystem::SetActive(&in);
    }
    Impl& im = *impl_;
    // The system in use may have changed since the last resize, so its size is compared every
    // frame.
    if (im.window && (in.screenWidth() != im.drawableWidth || in.screenHeight() != im.drawableHeight))
        in.SetScreenSize(im.drawableWidth, im.drawableHeight);
    // Without a window the world still advances, just undrawn.
    if (!im.window) {
        world.Step();
        return;
    }
    SDL_GL_MakeCurrent(im.window, im.context);
    // Added for this frame only, so the world never holds a pointer to a window that is gone.
    world.AddSystem(&im.system);
    world.Step();
    world.RemoveSystem(&im.system);
    // Comes after the whole step, so work the world does behind its render phase is finished
    // before the swap.
    im.Present();
}

// Returns 1 without an open window and 0 after a quit request.
int Window::Run(World& world) {
    if (!isOpen()) {
        log::Error("[Window]: Run needs an open window");
        return 1;
    }
    // A world with another kind of driver gets a realtime one and a system clock, and keeps both
    // after Run returns.
    if (!world.driver().realtime()) {
        world.SetDriver(std::make_unique<RealtimeDriver>());
        world.SetWallClock(std::make_unique<SystemWallClock>());
    }
    while (PumpEvents()) {
        // A minimized game is paused, as a phone's is: no frames until it comes back.
        if (minimized_) {
            // With a null event SDL waits without taking anything from the queue, so PumpEvents
            // still sees what ended the wait. The 100 ms limit keeps the loop from spinning.
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        RenderFrame(world);
    }
    return 0;
}

// Steps the world for the given number of frames and saves the result. With zero or fewer, it
// draws the world as it stands, without advancing it.
bool Window::RenderToPng(World& world, const std::string& path, int frames) {
    Impl& im = *impl_;
    if (!im.window) {
        log::Error("[Window]: no window to take a screenshot of " + path);
        return false;
    }
    for (int i = 0; i < frames; ++i) RenderFrame(world);
    if (frames <= 0) {
        SDL_GL_MakeCurrent(im.window, im.context);
        im.Draw(world);
        im.Present();
    }
    return Capture().SavePng(path);
}

Screenshot Window::Capture() const {
    // An empty Screenshot is a usable answer: SavePng refuses it with a logged error, and At gives
    // a default colour.
    if (!impl_->renderer) return Screenshot{};
    SDL_GL_MakeCurrent(impl_->window, impl_->context);
    return impl_->renderer->Read();
}

}  // namespace engine
