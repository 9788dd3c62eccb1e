// Sprites and picture files, which need no display: generated shapes, sprites from the content
// folder by name, their sizes for UI layout, and bad files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/WorldFixture.h"
#include "engine/core/Log.h"
#include "engine/data/Content.h"
#include "engine/platform/TempDir.h"
#include "engine/ui/Ui.h"
#include "engine/window/Screenshot.h"
#include "engine/window/Sprite.h"

namespace hf::test::window {
namespace {

using namespace engine;

// Exercises sprite lookup from generated shapes to PNG files on disk and files that do not decode.
// The fixture points the process-wide content root at a temporary folder before registering the
// sprite assets, and each test then writes its pictures there or in a folder of its own. Files go
// out through Screenshot and come back through Sprite::Find or LoadPng, so the order of writing
// and looking up is part of what is tested.
class SpriteTest : public WorldTest {
protected:
    // The old root is read in the initialiser list, before the body replaces it; read any later,
    // it would be the temporary path.
    SpriteTest() : content_("hf-sprite-test"), previous_(Content::Root()) {
        Content::SetRoot(content_.path());
        RegisterSpriteAssets();
    }
    // This body runs before content_ is destroyed, so the root has already left the temporary
    // folder when that member goes.
    ~SpriteTest() override { Content::SetRoot(previous_); }

    // Creates the parent folders as well, because SavePng fails when the target folder does not
    // exist.
    std::string Path(const std::string& relative) const {
        const std::filesystem::path p = std::filesystem::path(content_.path()) / relative;
        std::filesystem::create_directories(p.parent_path());
        return p.string();
    }

    TempDir content_;
    std::string previous_;
};

Screenshot Picture(int width, int height, Color32 color) {
    Screenshot s;
    s.width = width;
    s.height = height;
    s.pixels.assign(static_cast<std::size_t>(width * height), color);
    return s;
}

TEST_F(SpriteTest, GeneratedShapesAreWhiteWithTheirOwnCoverage) {
    struct Case {
        const char* name;
        bool centreOpaque;
        bool cornerOpaque;
    };
    for (const Case& c : {Case{"Shapes/Square", true, true}, Case{"Shapes/Circle", true, false},
                          Case{"Shapes/Ring", false, false}, Case{"Shapes/RoundedRect", true, false}}) {
        SCOPED_TRACE(c.name);
        const Sprite* sprite = Sprite::Find(c.name);
        ASSERT_NE(sprite, nullptr);
        ASSERT_EQ(sprite->pixels.size(), static_cast<std::size_t>(sprite->width * sprite->height));
        // Pixels lie row by row, so the centre is row height / 2, column width / 2: a 4 x 4 shape
        // gives 2 * 4 + 2 = 10.
        const Color32 centre = sprite->pixels[static_cast<std::size_t>(sprite->height / 2 * sprite->width + sprite->width / 2)];
        const Color32 corner = sprite->pixels.front();
        EXPECT_EQ(centre.a == 255, c.centreOpaque);
        EXPECT_EQ(corner.a == 255, c.cornerOpaque);
        // Checked for the ring too, whose centre is not opaque: the colour stays white and alpha
        // alone carries the shape.
        EXPECT_EQ(centre.r, 255);
    }
    EXPECT_GT(Sprite::Find("Shapes/RoundedRect")->border.x, 0.0f);
    EXPECT_EQ(Sprite::Generate("Shapes/Triangle"), nullptr);
}

TEST_F(SpriteTest, NamedSpritesComeFromTheContentFolderAndSizeTheirImages) {
    // Looking before the file exists plants the miss that the second lookup must still return.
    EXPECT_EQ(Sprite::Find("Icons/Coin"), nullptr);
    ASSERT_TRUE(Picture(24, 16, Color32(10, 20, 30, 255)).SavePng(Path("sprites/Icons/Coin.png")));
    // A miss is remembered for its content folder; another folder is looked at afresh.
    EXPECT_EQ(Sprite::Find("Icons/Coin"), nullptr);
    TempDir other("hf-sprite-other");
    Content::SetRoot(other.path());
    std::filesystem::create_directories(other.path() + "/sprites/Icons");
    ASSERT_TRUE(Picture(24, 16, Color32(10, 20, 30, 255)).SavePng(other.path() + "/sprites/Icons/Coin.png"));
    const Sprite* coin = Sprite::Find("Icons/Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->width, 24);
    EXPECT_EQ(coin->height, 16);
    // Three different channel values catch a swapped order: red and blue exchanged would read (30,
    // 20, 10).
    EXPECT_EQ(coin->pixels[0], Color32(10, 20, 30, 255));

    GameObject& go = ui::CreateUiObject(world, "Coin");
    auto& image = go.AddComponent<ui::Image>();
    image.sprite = "Icons/Coin";
    image.SetNativeSize();
    EXPECT_EQ(ui::RectOf(go)->sizeDelta(), Vector2(24, 16));
}

TEST_F(SpriteTest, BrokenPicturesAreRefusedWithTheirPath) {
    const std::string path = Path("sprites/Broken.png");
    std::ofstream(path, std::ios::binary) << "not a picture";
    log::Capture capture;
    EXPECT_EQ(Sprite::Find("Broken"), nullptr);
    // Filled beforehand so that the checks below can show a failed load leaves its target
    // untouched.
    Screenshot kept = Picture(2, 2, Color32(1, 2, 3, 255));
    EXPECT_FALSE(Screenshot::LoadPng(path, kept));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, path));
    EXPECT_EQ(kept.width, 2);
    EXPECT_EQ(kept.pixels[0], Color32(1, 2, 3, 255));

    EXPECT_FALSE(Screenshot{}.SavePng(Path("empty.png")));
    EXPECT_FALSE(Picture(2, 2, Color32{}).SavePng(content_.path() + "/no/such/folder/shot.png"));
    EXPECT_FALSE(std::filesystem::exists(content_.path() + "/no/such/folder/shot.png.tmp"));
}

}  // namespace
}  // namespace hf::test::window
