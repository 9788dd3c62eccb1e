// Opening and closing the window: what it installs into the engine and gives back, its frame loop,
// and sound playing on beside it.

#include <cstdlib>
#include <string>

#include "WindowFixture.h"
#include "engine/audio/AudioOutput.h"
#include "engine/platform/Application.h"
#include "engine/platform/TempDir.h"

namespace hf::test::window {
namespace {

// Asks the window to close from inside the frame, as a quit button would.
class QuitAfter : public Component {
public:
    // Not owned. It must be set before the third Update, which uses it without a null check.
    Window* window = nullptr;
    int frames = 3;
    int updates = 0;
    int quits = 0;
    void Update() override {
        // Equality makes the request happen once: with frames at 3, the third Update asks and
        // later ones would not.
        if (++updates == frames) window->RequestQuit();
    }
    void OnApplicationQuit() override { ++quits; }
};

// Goes through whichever measurer labels have at the moment of the call, so the same call before,
// during and after a window's life tells which one is installed.
float Advance(char32_t c) {
    ui::TextStyle style;
    style.size = 100.0f;
    return ui::Label::measurer().Advance(c, style);
}

TEST(WindowLifecycleTest, OpenInstallsScreenInputAndFontMetricsAndCloseGivesThemBack) {
    HF_REQUIRE_DISPLAY();
    // Differs from the 800 x 600 asked for below, so a size that was not given back would show.
    Screen::SetResolution(1920, 1080);
    InputSystem other;
    InputSystem::SetActive(&other);
    // Without a window both letters measure the same; the matching check after the block uses this
    // to prove that the earlier measurer is back.
    EXPECT_FLOAT_EQ(Advance(U'i'), Advance(U'W'));
    {
        // Nothing calls Close on this window: the checks after the block rely on its destructor to
        // give everything back.
        Window window;
        WindowOptions options;
        options.width = 800;
        options.height = 600;
        options.hidden = true;
        ASSERT_TRUE(window.Open(options));
        // Compared with the window's own size, not with 800, so the check holds if the display
        // grants another size.
        EXPECT_EQ(Screen::width(), window.width());
        EXPECT_EQ(Screen::height(), window.height());
        EXPECT_EQ(window.input().screenHeight(), window.height());
        EXPECT_EQ(InputSystem::Active(), &window.input());
        // Real glyph metrics: a narrow letter is narrower than a wide one.
        EXPECT_LT(Advance(U'i') * 2.0f, Advance(U'W'));
        EXPECT_FALSE(window.rendererName().empty());

        // This refused window also dies at the end of the block, so the checks after it cover its
        // destruction too.
        Window second;
        log::Capture capture;
        EXPECT_FALSE(second.Open(options));
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "open already"));
    }
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_EQ(InputSystem::Active(), &other);
    EXPECT_FLOAT_EQ(Advance(U'i'), Advance(U'W'));
    // Drops the pointer to the local input system before that object goes out of scope.
    InputSystem::SetActive(nullptr);
}

TEST(WindowLifecycleTest, RunLoopsOnRealTimeUntilTheWindowIsClosed) {
    HF_REQUIRE_DISPLAY();
    TestWorld tw;
    Window window;
    WindowOptions options;
    options.vsync = false;
    ASSERT_TRUE(window.Open(options));
    auto& quitter = tw.world.CreateGameObject("Quit").AddComponent<QuitAfter>();
    quitter.window = &window;
    // Blocks until the quit request made in the third Update. That frame still completes and no
    // fourth starts, hence three updates, a frame count of 3 and one quit notification.
    EXPECT_EQ(window.Run(tw.world), 0);
    EXPECT_TRUE(tw.world.driver().realtime());
    EXPECT_EQ(quitter.updates, 3);
    EXPECT_EQ(quitter.quits, 1);
    EXPECT_EQ(tw.world.time().frameCount, 3);
    window.Close();
    // The quitting state belongs to the whole process, so it is cleared for the tests that follow.
    Application::Reset();
}

TEST(WindowLifecycleTest, ScreenshotsNeedAnOpenWindowAndMayDrawWithoutAFrame) {
    HF_REQUIRE_DISPLAY();
    TestWorld tw;
    TempDir dir("hf-window-shot");
    Window window;
    log::Capture capture;
    EXPECT_FALSE(window.RenderToPng(tw.world, dir.path() + "/closed.png", 1));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "closed.png"));
    EXPECT_TRUE(window.Capture().empty());

    WindowOptions options;
    options.hidden = true;
    ASSERT_TRUE(window.Open(options));
    GameObject& go = tw.world.CreateGameObject("Camera");
    auto& camera = go.AddComponent<Camera>();
    camera.set_clearFlags(CameraClearFlags::SolidColor);
    camera.set_backgroundColor(Color(0.0f, 1.0f, 0.0f, 1.0f));
    // Zero frames draws the world as it stands: the picture is written while frameCount stays 0.
    ASSERT_TRUE(window.RenderToPng(tw.world, dir.path() + "/still.png", 0));
    EXPECT_EQ(tw.world.time().frameCount, 0);
    Screenshot read;
    ASSERT_TRUE(Screenshot::LoadPng(dir.path() + "/still.png", read));
    // Read back from the file, so the check covers the drawing and the PNG round trip: green 1.0
    // becomes 255.
    EXPECT_EQ(read.At(10, 10), Color32(0, 255, 0, 255));
}

// A machine without a display has no window, even though SDL would start a driver that shows
// nothing: the program is to run headless there instead.
TEST(WindowLifecycleTest, NoDisplayMeansNoWindow) {
    const char* display = std::getenv("DISPLAY");
    // Copied because the pointer from getenv may no longer be valid once the environment changes.
    // An unset variable is kept as an empty string and is left unset at the end.
    const std::string saved = display ? display : "";
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const std::string savedDriver = driver ? driver : "";
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const std::string savedWayland = wayland ? wayland : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    EXPECT_FALSE(Window::DisplayAvailable());
    Window window;
    log::Capture capture;
    // EXPECT rather than ASSERT here, since an early return would skip restoring the environment.
    EXPECT_FALSE(window.Open());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "no display"));
    // The environment is shared by the whole program, and later tests need the display again.
    if (!saved.empty()) setenv("DISPLAY", saved.c_str(), 1);
    if (!savedDriver.empty()) setenv("SDL_VIDEODRIVER", savedDriver.c_str(), 1);
    if (!savedWayland.empty()) setenv("WAYLAND_DISPLAY", savedWayland.c_str(), 1);
}

// The window shuts only SDL's video down: sound opened before or after it keeps playing.
TEST(WindowLifecycleTest, AudioOutputOutlivesTheWindow) {
    HF_REQUIRE_DISPLAY();
    // SDL's dummy driver plays to no device, so the test needs no sound hardware. It is set before
    // Open, which is when a driver gets chosen.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("HF_AUDIO", "on", 1);
    AudioOutput::ForceSilent(false);
    ASSERT_TRUE(AudioOutput::Open()) << "the dummy audio driver did not open";
    {
        Window window;
        ASSERT_TRUE(window.Open(WindowOptions{.hidden = true}));
        EXPECT_TRUE(AudioOutput::active());
    }
    EXPECT_TRUE(AudioOutput::active());
    // Closed between the halves so that the second one really opens sound while a window exists,
    // the reverse of the first order.
    AudioOutput::Close();
    {
        Window window;
        ASSERT_TRUE(window.Open(WindowOptions{.hidden = true}));
        ASSERT_TRUE(AudioOutput::Open());
    }
    // The window is gone by now; had its destructor shut down all of SDL, the sound opened inside
    // the block would have stopped with it.
    EXPECT_TRUE(AudioOutput::active());
    AudioOutput::Close();
}

}  // namespace
}  // namespace hf::test::window
