// The shop's live preview and the showroom drawn in a window (a private Xvfb with the software
// renderer when there is no display), over the section's real layouts and 3D stages: the store
// camera's picture of the page's model in the shop's preview image, changing with the entry shown,
// and the showroom's turntable picture with its stats, every sprite one of the game's.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "ShowroomScene.h"
#include "core/data/PlayerData.h"
#include "core/ui/CustomButtonElement.h"
#include "economy/shop/ShopCategoryButton.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/window/Screenshot.h"
#include "engine/window/Sprite.h"
#include "engine/window/VirtualDisplay.h"
#include "engine/window/Window.h"
#include "engine/window/WindowFixture.h"

namespace hftest {
namespace {

using hf::test::window::Distance;

// Fixture that adds a hidden window to the section's scene: a test drives the screens through
// their buttons, lets Draw render frames, and then judges the captured pixels inside the screen
// rectangles of UI elements. Expected colours are written in the tests, so a change of backdrop,
// panel or banner colour has to be made here too.
class ShowroomScreenshotTest : public ShowroomScene {
protected:
    void SetUp() override {
        ShowroomScene::SetUp();
        // Needs to come before the window is opened, since a display is the precondition for
        // opening one.
        HF_REQUIRE_DISPLAY();
        engine::RegisterSpriteAssets();
        engine::WindowOptions options;
        options.vsync = false;
        options.hidden = true;
        ASSERT_TRUE(window.Open(options));
    }
    void TearDown() override {
        // With HF_WINDOW_SHOTS set to a directory, the test's last picture is saved under the
        // test's name. TearDown also runs when SetUp stopped early, so the window may never have
        // been opened; and the capture has to be taken before Close.
        if (const char* dir = std::getenv("HF_WINDOW_SHOTS"); dir && *dir && window.isOpen())
            window.Capture().SavePng(std::string(dir) + "/" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
        window.Close();
        ShowroomScene::TearDown();
    }
    // Renders the given number of frames and captures after the last one. Callers choose the count
    // so that popups and camera flights have come to rest in the picture.
    engine::Screenshot Draw(int frames) {
        for (int i = 0; i < frames; ++i) window.RenderFrame(world_->world);
        return window.Capture();
    }
    // Every sprite shown below ROOT is one of the game's: no stand-in pictures.
    void ExpectGameSprites(engine::GameObject& root, int atLeast) {
        int images = 0;
        ForEachImage(root, [&](engine::ui::Image& image) {
            // An image under a hidden parent counts as hidden too, hence the check on the whole
            // hierarchy; images without a sprite name are plain fills and have nothing to look up.
            if (image.sprite.empty() || !image.gameObject().activeInHierarchy()) return;
            ++images;
            EXPECT_NE(engine::Sprite::Find(image.sprite), nullptr) << image.gameObject().name() << ": " << image.sprite;
        });
        // Without a minimum the check would pass on a screen that shows no sprites at all.
        EXPECT_GE(images, atLeast);
    }
    // Depth first, the parent before its children. It does not filter by visibility; that is left
    // to the visitor.
    static void ForEachImage(engine::GameObject& root, const std::function<void(engine::ui::Image&)>& visit) {
        if (auto* image = root.GetComponent<engine::ui::Image>()) visit(*image);
        for (engine::Transform* child : root.transform().children()) ForEachImage(child->gameObject(), visit);
    }
    // Pixels of R (screen rows counting up) on a 4-pixel grid that PREDICATE accepts.
    static int Count(const engine::Screenshot& shot, const engine::Rect& r,
                     const std::function<bool(engine::Color32, int, int)>& predicate) {
        int n = 0;
        // Sampling starts 2 pixels inside the rectangle, so blended borders stay out. A side from
        // 100 to 200 is read at 102, 106, ... 194, which is 24 points; a side of 4 pixels or less
        // gives none, and a count of 0 then proves nothing.
        for (int y = static_cast<int>(r.yMin()) + 2; y < static_cast<int>(r.yMax()) - 2; y += 4)
            for (int x = static_cast<int>(r.xMin()) + 2; x < static_cast<int>(r.xMax()) - 2; x += 4)
                n += predicate(shot.At(x, y), x, y);
        return n;
    }

    engine::Window window;
};

// Each page's model stands whole in the preview: drawn across its middle, the studio backdrop
// along the picture's left and right edges (nothing cut off).
TEST_F(ShowroomScreenshotTest, TheShopsPreviewImageShowsEachPagesModelWhole) {
    Datas::PlayerData::SetLastPlayedLevel(4);
    Start();
    OpenShop();
    engine::RenderTexture* picture = engine::Textures::GetRenderTexture(shopView().storePlayerImage->texture);
    ASSERT_NE(picture, nullptr);
    const engine::Color32 backdrop(0x2A, 0x3A, 0x52, 255);
    for (Views::ShopCategoryButton* tab : shopView().Tabs()) {
        SCOPED_TRACE(tab->gameObject().name());
        // The shop opens with one page already selected, so that tab is not pressed again.
        if (!tab->selected) tab->Press();
        const engine::Screenshot shot = Draw(90);  // the camera's flight takes a second
        ASSERT_FALSE(shot.empty());
        if (const char* dir = std::getenv("HF_WINDOW_SHOTS"); dir && *dir)
            shot.SavePng(std::string(dir) + "/Preview" + tab->gameObject().name() + ".png");
        EXPECT_EQ(picture->renderedFrame(), world_->world.time().frameCount) << "the store camera draws every frame";
        const engine::Rect r = engine::ui::RectOf(shopView().storePlayerImage->gameObject())->screenRect();
        // Also keeps the edge strips below meaningful: 3% of more than 200 pixels is over 6,
        // enough for at least one sampled column.
        ASSERT_GT(r.width, 200.0f);
        auto isModel = [&](engine::Color32 c, int, int) { return Distance(c, backdrop) > 40; };
        // Accepts every point and so gives the grid's size, which lets the limits scale with the
        // image. For 400 by 300 pixels it is 99 * 74 = 7326, and the model must cover more than
        // 293 and fewer than 5494 points.
        const int total = Count(shot, r, [](engine::Color32, int, int) { return true; });
        const int model = Count(shot, r, isModel);
        EXPECT_GT(model, total / 25) << "the model is drawn in the preview";
        EXPECT_LT(model, total * 3 / 4) << "the picture is not a flat fill";
        // The strips cover the middle half of the height. At a width of 400 each is 12 pixels wide
        // and is sampled in two columns.
        const float strip = r.width * 0.03f;
        EXPECT_EQ(Count(shot, engine::Rect(r.x, r.y + r.height * 0.25f, strip, r.height * 0.5f), isModel), 0) << "left edge";
        EXPECT_EQ(Count(shot, engine::Rect(r.xMax() - strip, r.y + r.height * 0.25f, strip, r.height * 0.5f), isModel), 0)
            << "right edge";
    }
    ExpectGameSprites(shop->gameObject(), 10);
}

// Trying on another entry of the page changes the model's finish in the preview.
TEST_F(ShowroomScreenshotTest, ThePreviewFollowsTheEntryShown) {
    Datas::PlayerData::SetLastPlayedLevel(4);
    Start();
    OpenShop();
    shopView().sniperCategoryButton->Press();
    // The camera has to be at rest before the first picture; otherwise its movement would count as
    // a changed finish.
    Draw(90);
    SettleOn("100");
    const engine::Screenshot first = Draw(10);
    SettleOn("101");
    const engine::Screenshot second = Draw(10);
    const engine::Rect r = engine::ui::RectOf(shopView().storePlayerImage->gameObject())->screenRect();
    const engine::Color32 backdrop(0x2A, 0x3A, 0x52, 255);
    const int model = Count(first, r, [&](engine::Color32 c, int, int) { return Distance(c, backdrop) > 40; });
    // Compares the same screen point in both pictures. The limit is a share of the model's points,
    // not of the whole image, because the backdrop stays the same.
    const int changed = Count(second, r, [&](engine::Color32 c, int x, int y) { return Distance(c, first.At(x, y)) > 30; });
    EXPECT_GT(changed, model / 4) << "the rifle wears the entry's own finish";
}

TEST_F(ShowroomScreenshotTest, TheShowroomIsDrawnWithItsTurntablePictureAndStats) {
    Start();
    OpenShop();  // the armour page
    shopView().reviewWeaponButton->Press();
    const engine::Screenshot shot = Draw(60);
    ASSERT_FALSE(shot.empty());
    ASSERT_TRUE(room().IsOpened());
    ExpectGameSprites(showroom->gameObject(), 1);

    const engine::Rect r = engine::ui::RectOf(room().buyShowPlayerImage->gameObject())->screenRect();
    const engine::Color32 backdrop(0x1B, 0x26, 0x36, 255);
    // Rows count upwards, so yMax is the top: this is a point just inside the upper left corner,
    // where the turntable's backdrop should show.
    EXPECT_LE(Distance(shot.At(static_cast<int>(r.xMin()) + 6, static_cast<int>(r.yMax()) - 6), backdrop), 12);
    const int total = Count(shot, r, [](engine::Color32, int, int) { return true; });
    const int model = Count(shot, r, [&](engine::Color32 c, int, int) { return Distance(c, backdrop) > 40; });
    EXPECT_GT(model, total / 20) << "the helicopter on its turntable";

    // The stats panel with the armour's name and its bars.
    const engine::Rect stats = engine::ui::RectOf(*room().featuresUIObj.get())->screenRect();
    const engine::Color32 panel(0x24, 0x32, 0x4A, 255);
    EXPECT_LE(Distance(shot.At(static_cast<int>(stats.xMax()) - 8, static_cast<int>(stats.yMin()) + 8), panel), 12);
    // On the 4-pixel grid one hit stands for about 16 pixels, so more than 10 hits means a visible
    // bar and not a stray pixel.
    const int bars = Count(shot, stats, [](engine::Color32 c, int, int) { return Distance(c, engine::Color32(0xF5, 0xB4, 0x2A, 255)) < 30; });
    EXPECT_GT(bars, 10) << "the health and speed bars";
    const engine::Rect name = engine::ui::RectOf(room().itemShowRoomName->gameObject())->screenRect();
    EXPECT_GT(Count(shot, name, [](engine::Color32 c, int, int) { return c.r > 200 && c.g > 200 && c.b > 200; }), 10)
        << "the name";
}

}  // namespace
}  // namespace hftest

namespace hftest {
namespace {

TEST_F(ShowroomScreenshotTest, ABoughtRifleIsPresentedEquipped) {
    Datas::PlayerData::SetLastPlayedLevel(4);
    // The coins pay for the rifle bought below; the purchase itself opens the showroom, without
    // the review button.
    Datas::PlayerData::SetCoin(1000);
    Start();
    OpenShop();
    shopView().sniperCategoryButton->Press();
    Draw(30);
    SettleOn("101");
    shopView().buyButton->Press();
    const engine::Screenshot shot = Draw(60);
    ASSERT_TRUE(room().IsOpened());
    const engine::Rect banner = engine::ui::RectOf(*room().equipObj.get())->screenRect();
    const engine::Color32 green(0x4C, 0xC3, 0x5A, 255);
    EXPECT_LE(Distance(shot.At(static_cast<int>(banner.xMax()) - 8, static_cast<int>(banner.yMin()) + 8), green), 12);
    // The banner's green has a red part of only 0x4C = 76, so its fill fails the test for 220 and
    // just the near-white drawing on it is counted.
    EXPECT_GT(Count(shot, banner, [](engine::Color32 c, int, int) { return c.r > 220 && c.g > 220 && c.b > 220; }), 20)
        << "the word and the check mark";
    const engine::Rect r = engine::ui::RectOf(room().buyShowPlayerImage->gameObject())->screenRect();
    const engine::Color32 backdrop(0x1B, 0x26, 0x36, 255);
    const int total = Count(shot, r, [](engine::Color32, int, int) { return true; });
    EXPECT_GT(Count(shot, r, [&](engine::Color32 c, int, int) { return Distance(c, backdrop) > 40; }), total / 20)
        << "the rifle on its turntable";
}

}  // namespace
}  // namespace hftest
