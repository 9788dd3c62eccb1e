// What the window makes of its events: the mouse as the finger, Ctrl as a second finger, keys,
// focus, minimizing and closing. Dispatch is the same path the window's own event source takes,
// so no display is needed here.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/WorldFixture.h"
#include "engine/input/WorldInput.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"
#include "engine/window/Window.h"

namespace hf::test::window {
namespace {

using namespace engine;
using Kind = WindowEvent::Kind;

// Records the application notifications it gets.
class AppProbe : public Component {
public:
    std::vector<std::string> calls;
    void OnApplicationFocus(bool focused) override { calls.push_back(focused ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { calls.push_back("quit"); }
};

// Records what the game reads of the finger in each Update.
class FingerProbe : public Component {
public:
    std::vector<std::string> seen;
    void Update() override {
        if (Input::GetMouseButtonDown(0)) seen.push_back("down");
        if (Input::GetMouseButtonUp(0)) seen.push_back("up");
    }
};

WindowEvent Pointer(Kind kind, float x, float y) {
    WindowEvent e{kind};
    e.position = Vector2(x, y);
    return e;
}
WindowEvent KeyEvent(Kind kind, Key key) {
    WindowEvent e{kind};
    e.key = key;
    return e;
}

class WindowInputTest : public WorldTest {
protected:
    WindowInputTest() {
        Application::Reset();
        WindowEvent resized{Kind::Resized};
        resized.width = 1280;
        resized.height = 720;
        window.Dispatch(resized);
        probe = &world.CreateGameObject("Probe").AddComponent<AppProbe>();
    }
    ~WindowInputTest() override {
        Application::Reset();
        Screen::SetResolution(Screen::kDefaultWidth, Screen::kDefaultHeight);
    }
    InputSystem& input() { return window.input(); }
    // The events, then the start of a frame (as RenderFrame latches them).
    void Feed(std::initializer_list<WindowEvent> events) {
        for (const WindowEvent& e : events) window.Dispatch(e);
        input().BeginFrame();
    }

    Window window;
    AppProbe* probe = nullptr;
};

TEST_F(WindowInputTest, MouseIsTheFingerInScreenPixelsFromTheBottomLeft) {
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(input().screenHeight(), 720);

    Feed({Pointer(Kind::PointerMove, 300, 200)});
    EXPECT_FALSE(input().GetMouseButton(0));
    EXPECT_EQ(input().mousePosition(), Vector3(300, 520, 0));

    Feed({Pointer(Kind::PointerDown, 100, 50)});
    EXPECT_TRUE(input().GetMouseButtonDown(0));
    EXPECT_EQ(input().mousePosition(), Vector3(100, 670, 0));
    EXPECT_EQ(input().touchCount(), 1);

    Feed({Pointer(Kind::PointerMove, 140, 20)});
    EXPECT_TRUE(input().GetMouseButton(0));
    EXPECT_FALSE(input().GetMouseButtonDown(0));
    EXPECT_EQ(input().mousePosition(), Vector3(140, 700, 0));
    EXPECT_FLOAT_EQ(input().GetAxis("Mouse X"), 40 * input().axisSensitivity());
    EXPECT_FLOAT_EQ(input().GetAxis("Mouse Y"), 30 * input().axisSensitivity());

    Feed({Pointer(Kind::PointerUp, 140, 20)});
    EXPECT_TRUE(input().GetMouseButtonUp(0));
    EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(WindowInputTest, CtrlHoldsASecondFingerAndKeysPassThrough) {
    Feed({Pointer(Kind::PointerDown, 10, 10), KeyEvent(Kind::KeyDown, Key::LeftControl)});
    EXPECT_EQ(input().touchCount(), 2);
    EXPECT_TRUE(input().GetKeyDown(Key::LeftControl));

    // A repeated press (both Ctrl keys map to one) does not add a third finger.
    Feed({KeyEvent(Kind::KeyDown, Key::LeftControl), KeyEvent(Kind::KeyDown, Key::Escape)});
    EXPECT_EQ(input().touchCount(), 2);
    EXPECT_TRUE(input().GetKeyDown(Key::Escape));

    Feed({KeyEvent(Kind::KeyUp, Key::LeftControl)});
    EXPECT_EQ(input().touchCount(), 1);
    EXPECT_TRUE(input().GetKeyUp(Key::LeftControl));
    EXPECT_TRUE(input().GetKey(Key::Escape));
}

TEST_F(WindowInputTest, LosingFocusReleasesInputAndReportsOnce) {
    Feed({Pointer(Kind::PointerDown, 10, 10), KeyEvent(Kind::KeyDown, Key::LeftControl),
          KeyEvent(Kind::KeyDown, Key::W)});
    ASSERT_EQ(input().touchCount(), 2);

    Feed({WindowEvent{Kind::FocusLost}, WindowEvent{Kind::FocusLost}});
    EXPECT_FALSE(input().GetMouseButton(0));
    EXPECT_FALSE(input().GetKey(Key::W));
    EXPECT_EQ(input().touchCount(), 0);
    EXPECT_FALSE(Application::isFocused());

    Feed({WindowEvent{Kind::FocusGained}});
    EXPECT_TRUE(Application::isFocused());
    // Ctrl pressed again after the focus came back holds the second finger again.
    Feed({Pointer(Kind::PointerDown, 10, 10), KeyEvent(Kind::KeyDown, Key::LeftControl)});
    EXPECT_EQ(input().touchCount(), 2);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"blur", "focus"}));
}

TEST_F(WindowInputTest, MinimizingPausesAndClosingQuitsOnce) {
    window.Dispatch(WindowEvent{Kind::Minimized});
    EXPECT_TRUE(window.minimized());
    EXPECT_TRUE(Application::isPaused());
    window.Dispatch(WindowEvent{Kind::Minimized});
    window.Dispatch(WindowEvent{Kind::Restored});
    EXPECT_FALSE(Application::isPaused());
    // Restoring a window that was not minimized (a maximize) is no resume.
    window.Dispatch(WindowEvent{Kind::Restored});

    EXPECT_FALSE(window.quitRequested());
    window.Dispatch(WindowEvent{Kind::CloseRequested});
    window.RequestQuit();
    EXPECT_TRUE(window.quitRequested());
    EXPECT_FALSE(window.PumpEvents());
    EXPECT_TRUE(Application::isQuitting());
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"pause", "resume", "quit"}));
}

// Whether the world latches its own input system or the window latches its own, a press and a
// release fed between frames show in exactly one frame each: nothing latches twice.
TEST_F(WindowInputTest, EveryPressReachesTheGameOnceWithOrWithoutTheWorldsOwnInput) {
    for (bool worldInput : {false, true}) {
        SCOPED_TRACE(worldInput ? "the world's input" : "the window's input");
        TestWorld tw2;
        InputSystem* attached = worldInput ? &AttachInput(tw2.world) : nullptr;
        auto& finger = tw2.world.CreateGameObject("Finger").AddComponent<FingerProbe>();
        EXPECT_EQ(&window.input(), worldInput ? attached : &window.input());
        window.Dispatch(Pointer(Kind::PointerDown, 10, 10));
        window.RenderFrame(tw2.world);
        window.RenderFrame(tw2.world);
        window.Dispatch(Pointer(Kind::PointerUp, 10, 10));
        window.RenderFrame(tw2.world);
        window.RenderFrame(tw2.world);
        EXPECT_EQ(finger.seen, (std::vector<std::string>{"down", "up"}));
        if (worldInput) {
            EXPECT_EQ(InputSystem::Active(), attached);
        }
        InputSystem::SetActive(nullptr);
    }
}

}  // namespace
}  // namespace hf::test::window
