/*
 * Feeds raw pointer and key events into an InputSystem and checks the flags, positions and axes it
 * shows per frame. An event goes into a backlog first and becomes readable at a BeginFrame call,
 * so the tests feed events, begin a frame, then read. A press and its release fed together come
 * out in separate frames. The later tests reach the same state through the static Input facade,
 * which reads whichever system is active, and through an InputScript, which feeds its events just
 * before the frame begins.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The finger's three flags in one frame, as "D" (down), "H" (held), "U" (up), "-" for none.
std::string Finger(const InputSystem& in) {
    // The letters are added in a fixed order, so a press frame reads "DH": the finger is already
    // held in the frame where it goes down. A release frame reads "U" alone.
    std::string s;
    if (in.GetMouseButtonDown(0)) s += 'D';
    if (in.GetMouseButton(0)) s += 'H';
    if (in.GetMouseButtonUp(0)) s += 'U';
    return s.empty() ? "-" : s;
}

// Same letters as Finger, but for one key, so that two keys can be compared within the same frame.
std::string Keyflags(const InputSystem& in, Key key) {
    std::string s;
    if (in.GetKeyDown(key)) s += 'D';
    if (in.GetKey(key)) s += 'H';
    if (in.GetKeyUp(key)) s += 'U';
    return s.empty() ? "-" : s;
}

TEST(InputTest, EventsShowOnlyAfterTheFrameBeginsAndLastOneFrame) {
    InputSystem in;
    // With no frame begun yet, the press is only waiting; the getters still answer from the frame
    // before it.
    in.PointerDown({10, 20});
    EXPECT_EQ(Finger(in), "-") << "not before the frame latches it";
    in.BeginFrame();
    EXPECT_EQ(Finger(in), "DH");
    EXPECT_EQ(in.mousePosition().x, 10.0f);
    EXPECT_EQ(in.mousePosition().y, 20.0f);
    in.BeginFrame();
    EXPECT_EQ(Finger(in), "H");
    in.PointerUp({10, 20});
    in.BeginFrame();
    EXPECT_EQ(Finger(in), "U");
    in.BeginFrame();
    EXPECT_EQ(Finger(in), "-");
    EXPECT_FALSE(in.GetMouseButtonDown(1));
}

TEST(InputTest, PressesFedInOneGapAreSpreadOverFramesAndNeverLost) {
    struct Case {
        const char* name;
        // When true, a press is latched in a frame of its own first, so a leading 'u' is a real
        // release and not a stray one.
        bool heldBefore;
        std::vector<char> events;  // 'd' down, 'u' up, 'm' move
        // Expected Finger text after each BeginFrame; entry 0 belongs to the first frame begun
        // after all the events were fed.
        std::vector<std::string> frames;
    };
    // A frame takes in events up to the point where the finger would change twice. The double tap
    // d u d u therefore needs four frames, DH, U, DH, U, before the fifth is idle. A second press
    // while held, or a release with nothing held, changes nothing and takes no frame of its own.
    const Case cases[] = {
        {"tap", false, {'d', 'u'}, {"DH", "U", "-"}},
        {"tap with a move between", false, {'d', 'm', 'u'}, {"DH", "U", "-"}},
        {"double tap", false, {'d', 'u', 'd', 'u'}, {"DH", "U", "DH", "U", "-"}},
        {"release and press again", true, {'u', 'd'}, {"U", "DH", "H"}},
        {"repeated press", false, {'d', 'd'}, {"DH", "H"}},
        {"stray release", false, {'u'}, {"-", "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputSystem in;
        if (c.heldBefore) {
            in.PointerDown({0, 0});
            in.BeginFrame();
        }
        // No BeginFrame runs inside this loop: the whole list lands in one gap, which is what
        // builds up the backlog.
        for (char e : c.events) {
            if (e == 'd') in.PointerDown({5, 5});
            if (e == 'u') in.PointerUp({5, 5});
            if (e == 'm') in.PointerMove({6, 6});
        }
        // Nothing more is fed here, so these frames show only how the backlog drains.
        for (std::size_t f = 0; f < c.frames.size(); ++f) {
            in.BeginFrame();
            EXPECT_EQ(Finger(in), c.frames[f]) << "frame " << f;
        }
    }
}

// Events keep their order across the split. If the move overtook the waiting release, the finger
// would still be held while it jumped from 100 to 300, and the 200 px would read as a drag.
TEST(InputTest, MovesAfterAWaitingReleaseWaitWithIt) {
    InputSystem in;
    in.PointerDown({100, 100});
    in.PointerUp({100, 100});
    in.PointerMove({300, 300});  // hovering after the release
    in.BeginFrame();
    EXPECT_EQ(Finger(in), "DH");
    EXPECT_EQ(in.mousePosition().x, 100.0f);
    EXPECT_EQ(in.GetAxis("Mouse X"), 0.0f);
    in.BeginFrame();
    EXPECT_EQ(Finger(in), "U");
    EXPECT_EQ(in.mousePosition().x, 300.0f);
    EXPECT_EQ(in.GetAxis("Mouse X"), 0.0f) << "a released finger does not drag";
}

// An axis is the pixel movement of the held finger in this frame times the sensitivity, which
// starts at 0.1 and is the same for both axes.
TEST(InputTest, DragAxesAreThisFramesFingerMovementTimesSensitivity) {
    InputSystem in;
    in.PointerMove({0, 0});
    in.BeginFrame();
    in.PointerMove({40, 40});  // hover: no drag
    // The pointer jumps from 40 to 500 here, yet the drag is measured from where the finger lands,
    // so both axes stay 0.
    in.PointerDown({500, 500});  // the landing is no drag either
    in.BeginFrame();
    EXPECT_EQ(in.GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(in.GetAxis("Mouse Y"), 0.0f);

    in.PointerMove({510, 495});
    in.PointerMove({530, 490});
    in.BeginFrame();
    // Moves within a frame add up: x goes 500 to 510 to 530, so 30 px times 0.1 is 3. Likewise y
    // goes 500 to 490, which gives -1.
    EXPECT_FLOAT_EQ(in.GetAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(in.GetAxis("Mouse Y"), -1.0f);

    in.BeginFrame();
    EXPECT_EQ(in.GetAxis("Mouse X"), 0.0f) << "no movement, no drag";

    in.SetAxisSensitivity(1.0f);
    // The release carries a position of its own: from 530 to 520 is -10 px, and the sensitivity is
    // now 1.
    in.PointerUp({520, 490});  // the last stretch counts in the release frame
    in.BeginFrame();
    EXPECT_FLOAT_EQ(in.GetAxis("Mouse X"), -10.0f);
}

TEST(InputTest, TouchCountCountsHeldFingers) {
    InputSystem in;
    EXPECT_EQ(in.touchCount(), 0);
    in.PointerDown({1, 1});
    in.BeginFrame();
    EXPECT_EQ(in.touchCount(), 1);
    in.SecondFingerDown();
    in.BeginFrame();
    EXPECT_EQ(in.touchCount(), 2);
    // Both fingers lift in one gap and the count drops from 2 to 0 in one frame: neither was
    // pressed in that gap, so no release has to wait.
    in.SecondFingerUp();
    in.PointerUp({1, 1});
    in.BeginFrame();
    EXPECT_EQ(in.touchCount(), 0);
}

// Each key has its own backlog. Escape goes down and up in one gap, so its release is put off a
// frame, while Space is latched at once and is not held back by it.
TEST(InputTest, KeysLatchPerKeyAndDriveTheKeyAxes) {
    InputSystem in;
    in.KeyDown(Key::Escape);
    in.KeyUp(Key::Escape);
    in.KeyDown(Key::Space);
    in.BeginFrame();
    EXPECT_EQ(Keyflags(in, Key::Escape), "DH");
    EXPECT_EQ(Keyflags(in, Key::Space), "DH");
    in.BeginFrame();
    EXPECT_EQ(Keyflags(in, Key::Escape), "U") << "the release waits a frame, the other key does not";
    EXPECT_EQ(Keyflags(in, Key::Space), "H");

    struct Case {
        std::vector<Key> held;
        float horizontal;
        float vertical;
    };
    // Opposite keys cancel, so ArrowLeft with D gives 0. Two keys for the same direction do not
    // add up: W with ArrowUp gives 1, not 2.
    const Case cases[] = {
        {{}, 0, 0},
        {{Key::ArrowRight}, 1, 0},
        {{Key::A}, -1, 0},
        {{Key::ArrowLeft, Key::D}, 0, 0},
        {{Key::W, Key::ArrowUp}, 0, 1},
        {{Key::S, Key::ArrowRight}, 1, -1},
    };
    for (const Case& c : cases) {
        // A new system for each row, so that no key stays held from the row before.
        InputSystem keys;
        for (Key k : c.held) keys.KeyDown(k);
        keys.BeginFrame();
        EXPECT_EQ(keys.GetAxis("Horizontal"), c.horizontal) << c.held.size();
        EXPECT_EQ(keys.GetAxis("Vertical"), c.vertical) << c.held.size();
    }
}

TEST(InputTest, UnknownAxisLogsOnceAndReadsZero) {
    InputSystem in;
    log::Capture capture;
    EXPECT_EQ(in.GetAxis("Mouse ScrollWheel"), 0.0f);
    EXPECT_EQ(in.GetAxis("Mouse ScrollWheel"), 0.0f);
    EXPECT_EQ(in.GetAxis("Jump"), 0.0f);
    // Three reads but two names: the repeated name is reported the first time only, so a lookup
    // made every frame does not flood the log.
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "'Mouse ScrollWheel'"));
}

// Window y counts down from the top and screen y counts up from the bottom, so y becomes height
// minus y: 0 gives 600 and 600 gives 0. The x value is unchanged.
TEST(InputTest, WindowPositionsFlipToBottomLeftOrigin) {
    InputSystem in;
    in.SetScreenSize(800, 600);
    Vector2 p = in.WindowToScreen({10, 0});
    EXPECT_EQ(p.x, 10.0f);
    EXPECT_EQ(p.y, 600.0f);
    EXPECT_EQ(in.WindowToScreen({10, 600}).y, 0.0f);
}

TEST(InputTest, FacadeReadsTheActiveSystem) {
    // With no active system the facade answers with neutral values, so game code can read input
    // before any system is attached.
    InputSystem::SetActive(nullptr);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);

    InputSystem in;
    InputSystem::SetActive(&in);
    in.PointerDown({7, 8});
    in.KeyDown(Key::F1);
    in.BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition().y, 8.0f);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_TRUE(Input::GetKeyDown(Key::F1));
    EXPECT_TRUE(Input::GetKey(Key::F1));
    EXPECT_FALSE(Input::GetKeyUp(Key::F1));
    // The active system is a local of this test, so it is detached before it goes out of scope.
    InputSystem::SetActive(nullptr);
}

// Runs SCRIPT for FRAMES frames of DT seconds, recording the finger and the drag each frame.
struct Frame {
    std::string finger;
    float mouseX;
    bool escapeDown;
};
// Apply must come before BeginFrame, so that an action due in frame f is latched and visible in
// that same frame. The script is taken by reference because the callers ask it afterwards whether
// it has finished.
std::vector<Frame> RunScript(InputScript& script, int frames, double dt) {
    InputSystem in;
    std::vector<Frame> out;
    for (int f = 0; f < frames; ++f) {
        script.Apply(in, f, f * dt);
        in.BeginFrame();
        out.push_back({Finger(in), in.GetAxis("Mouse X"), in.GetKeyDown(Key::Escape)});
    }
    return out;
}

TEST(InputScriptTest, TapAndDragPlayOutFrameByFrame) {
    InputScript script;
    script.Tap(InputScript::When::Frame(1), {50, 50})
        .Drag(InputScript::When::Frame(4), {0, 0}, {100, 0}, 4);
    // The tap at frame 1 shows its release in frame 2. The drag lands at frame 4 and moves in four
    // steps of 25 px, the last one in its release frame 8: 4 times 2.5 makes the 10 summed below.
    auto frames = RunScript(script, 10, 1.0 / 60);
    const char* expected[] = {"-", "DH", "U", "-", "DH", "H", "H", "H", "U", "-"};
    float dragged = 0;
    for (int f = 0; f < 10; ++f) {
        EXPECT_EQ(frames[f].finger, expected[f]) << "frame " << f;
        dragged += frames[f].mouseX;
    }
    EXPECT_FLOAT_EQ(frames[5].mouseX, 2.5f) << "even steps: 25 px a frame";
    EXPECT_FLOAT_EQ(dragged, 10.0f) << "100 px in all, times the default sensitivity";
    EXPECT_TRUE(script.Finished());
}

TEST(InputScriptTest, TimedActionsFireOnceTheTimeIsReached) {
    InputScript script;
    script.KeyPress(InputScript::When::Seconds(0.5), Key::Escape);
    EXPECT_FALSE(script.Finished());
    auto frames = RunScript(script, 6, 0.2);  // times 0, 0.2, 0.4, 0.6, ...
    // Frame 2 is at 0.4 s, still short of 0.5; frame 3 at 0.6 s is the first to reach it. Frames 4
    // and 5 are past the time too, but the key must not go down again.
    for (int f = 0; f < 6; ++f) EXPECT_EQ(frames[f].escapeDown, f == 3) << "frame " << f;
    EXPECT_TRUE(script.Finished());
}

}  // namespace
}  // namespace engine
