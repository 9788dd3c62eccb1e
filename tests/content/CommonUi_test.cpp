// The shared interface pieces drawn on a canvas in a real window: every piece shows, none draws
// the missing-sprite placeholder, every label fits the box it is laid out in, and a button's
// face is the part that takes the press tint.
//
// With HF_MODEL_SHOTS=<folder> set, the picture is written there as UI_Common.png, to look at.

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/data/Content.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "engine/data/Resources.h"
#include "engine/types/EngineTypes.h"
#include "engine/window/Sprite.h"
#include "engine/window/WindowFixture.h"

namespace hf::test::window {
namespace {

// Checks the shared interface templates by drawing them in a window and reading back both pixels
// and component state. The fixture points the content root at the source tree and clears to a flat
// colour, which the pixel counts treat as "nothing drawn here". One test lays all the pieces out
// in a grid and judges them from a single frame; the other sends a press and a release to one
// button and compares its colour before and during the press.
constexpr Color kBackdrop{0.30f, 0.45f, 0.35f, 1.0f};

class CommonUi : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be tested again here before the world is used.
        if (IsSkipped() || HasFatalFailure()) return;
        engine::RegisterEngineTypes(engine::Registry::Instance());
        const char* source = std::getenv("HF_SOURCE_DIR");
        ASSERT_NE(source, nullptr) << "CTest sets HF_SOURCE_DIR";
        previousRoot = engine::Content::Root();
        engine::Content::SetRoot(std::string(source) + "/content");
        Camera& camera = MakeCamera("Camera", Vector3(0, 0, -10), 60.0f);
        camera.set_clearFlags(CameraClearFlags::SolidColor);
        camera.set_backgroundColor(kBackdrop);
    }
    void TearDown() override {
        WindowTest::TearDown();
        // The root is process-wide, so it is put back for later tests. The saved name is still
        // empty when SetUp returned early, before changing the root.
        if (!previousRoot.empty()) engine::Content::SetRoot(previousRoot);
    }
    std::string previousRoot;
};

TEST_F(CommonUi, EveryPieceShowsWithItsSpritesAndItsTextFits) {
    const std::vector<std::string> pieces = engine::Resources::List("UI/Common");
    // An empty list would let every loop below pass without checking anything.
    ASSERT_FALSE(pieces.empty());
    ui::Canvas& canvas = MakeCanvas();

    // One cell of a 5 x 3 grid per piece, on the 1920 x 1080 reference canvas.
    struct Placed {
        std::string path;
        GameObject* root;
        ui::Image* cell;
    };
    std::vector<Placed> placed;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // Columns start at x = 20, 400, 780, 1160 and 1540, rows at y = 720, 370 and 20. Piece 7
        // is in column 2, row 1, at (780, 370). The grid holds fifteen; a sixteenth would start at
        // y = -330, off the canvas.
        const Vector2 pos(20.0f + 380.0f * static_cast<float>(i % 5), 720.0f - 350.0f * static_cast<float>(i / 5));
        auto& cell = MakeElement<ui::Image>(canvas, "Cell" + std::to_string(i), pos, Vector2(360, 330));
        // Fully transparent, so the cell only gives the piece a place and its own area does not
        // count as drawn below.
        cell.color = Color(0, 0, 0, 0);
        const engine::Template* t = engine::Resources::LoadTemplate(pieces[i]);
        ASSERT_NE(t, nullptr) << pieces[i];
        GameObject* root = engine::Instantiate(*t, &cell.transform());
        ASSERT_NE(root, nullptr) << pieces[i];
        placed.push_back({pieces[i], root, &cell});
    }
    const Screenshot shot = Frame();
    // Saved before the checks, so the picture exists even when they fail. An empty variable counts
    // as unset.
    if (const char* dir = std::getenv("HF_MODEL_SHOTS"); dir && *dir) shot.SavePng(std::string(dir) + "/UI_Common.png");

    int magenta = 0;
    for (const Color32& c : shot.pixels) magenta += (c.r > 200 && c.b > 200 && c.g < 60) ? 1 : 0;
    EXPECT_EQ(magenta, 0) << "a piece names a sprite that is not there";

    for (const Placed& p : placed) {
        SCOPED_TRACE(p.path);
        for (ui::Image* image : p.root->GetComponentsInChildren<ui::Image>()) {
            // An image may go without a sprite; one that names a sprite must resolve it, and the
            // message tells which object is at fault, which the magenta count cannot.
            if (!image->sprite.empty()) {
                EXPECT_NE(engine::Sprite::Find(image->sprite), nullptr)
                    << image->gameObject().name() << " names the sprite " << image->sprite;
            }
        }
        // Something of the piece is drawn inside its cell.
        const Rect r = ScreenRectOf(*p.cell);
        int drawn = 0;
        for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x)
                drawn += Distance(shot.At(x, y), Color32(kBackdrop)) > 12 ? 1 : 0;
        EXPECT_GT(drawn, 200) << "the piece hardly shows";
        // Text set in the piece fits its box, so a screen that keeps the size keeps it readable.
        for (ui::Label* l : p.root->GetComponentsInChildren<ui::Label>()) {
            const Rect box = ui::RectOf(l->gameObject())->rect();
            // Half a unit of slack absorbs rounding: a box 200 wide accepts text up to 200.5.
            EXPECT_LE(l->preferredWidth(), box.width + 0.5f) << l->gameObject().name() << " '" << l->text() << "'";
            EXPECT_LE(l->preferredHeight(), box.height + 0.5f) << l->gameObject().name();
        }
    }
}

TEST_F(CommonUi, AButtonTintsItsFaceWhenPressedAndRunsItsClick) {
    ui::EventSystem::Install(world);
    ui::Canvas& canvas = MakeCanvas();
    auto& cell = MakeElement<ui::Image>(canvas, "Cell", Vector2(760, 400), Vector2(400, 280));
    cell.color = Color(0, 0, 0, 0);
    GameObject* root = engine::Instantiate(*engine::Resources::LoadTemplate("UI/Common/Button"), &cell.transform());
    ASSERT_NE(root, nullptr);
    auto* button = root->GetComponent<ui::Button>();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->targetGraphic.get(), nullptr);
    EXPECT_EQ(button->targetGraphic->gameObject().name(), "Face");
    int clicks = 0;
    button->onClick += [&clicks] { ++clicks; };

    Frame();
    const Vector2 centre = CentreOf(*button->targetGraphic);
    const Color32 before = window.Capture().At(static_cast<int>(centre.x), static_cast<int>(centre.y));
    WindowEvent down{WindowEvent::Kind::PointerDown};
    // Captured pixels count y from the bottom, pointer events from the top: in a window 720 high,
    // a centre at y = 300 is pressed at 420.
    down.position = Vector2(centre.x, static_cast<float>(window.height()) - centre.y);
    window.Dispatch(down);
    // Drawn while the pointer is still down, so the next capture holds the pressed colour.
    Frame();
    const Color32 pressed = window.Capture().At(static_cast<int>(centre.x), static_cast<int>(centre.y));
    EXPECT_GT(Distance(before, pressed), 20) << "the face darkens under the finger";
    WindowEvent up{WindowEvent::Kind::PointerUp};
    // Released where it was pressed, so that both events land on the same button and make one
    // click.
    up.position = down.position;
    window.Dispatch(up);
    Frame();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace hf::test::window
