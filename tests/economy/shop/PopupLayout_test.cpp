// The shop, the showroom and the store packs open under the in-game top bar, which stays up (it shows the money
// while they are open) and is drawn in front of them: their panels keep clear of the bar's strip,
// so no title is hidden and no tap meant for the close button lands on the settings gear.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/shop/EconomyScene.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace hftest {
namespace {

class PopupLayoutTest : public EconomyScene {
protected:
    void SetUp() override {
        EconomyScene::SetUp();
        world_ = std::make_unique<hf::test::TestWorld>();
    }
    engine::GameObject& Load(const std::string& path) {
        const engine::Template* made = engine::Resources::LoadTemplate(path);
        EXPECT_NE(made, nullptr) << path;
        engine::GameObject* root = made ? engine::Instantiate(*made) : nullptr;
        EXPECT_NE(root, nullptr) << path;
        return root ? *root : world_->Make("missing");
    }
    static engine::ui::RectTransform* Rect(engine::GameObject& root, const std::string& path) {
        engine::Transform* t = root.transform().Find(path);
        return t ? engine::ui::RectOf(t->gameObject()) : nullptr;
    }
};

TEST_F(PopupLayoutTest, ShopScreensKeepClearOfTheTopBar) {
    engine::GameObject& bar = Load("UI/Hud/TopBar");
    const std::vector<std::string> strip = {"Content/Money",  "Content/Diamonds", "Content/Level",
                                            "Content/Timer",  "Content/NoAds",    "Content/Settings"};
    for (const char* popupPath : {"UI/Economy/Shop", "UI/Economy/Showroom", "UI/Economy/Packs"}) {
        engine::GameObject& popup = Load(popupPath);
        engine::ui::RectTransform* content = Rect(popup, "Content");
        ASSERT_NE(content, nullptr) << popupPath;
        // Both are root canvases of the same screen: the popup's root spans what the bar's does.
        engine::ui::RectTransform* screen = engine::ui::RectOf(popup);
        const engine::ui::RectTransform* barScreen = engine::ui::RectOf(bar);
        ASSERT_TRUE(screen && barScreen);
        screen->set_anchorMin(barScreen->anchorMin());
        screen->set_anchorMax(barScreen->anchorMax());
        screen->set_pivot(barScreen->pivot());
        screen->set_sizeDelta(barScreen->sizeDelta());
        screen->set_anchoredPosition(barScreen->anchoredPosition());
        // As it stands once its opening has played.
        content->gameObject().SetActive(true);
        content->transform().set_localScale(engine::Vector3(1.0f, 1.0f, 1.0f));
        const engine::Rect panel = content->canvasRect();
        for (const std::string& widget : strip) {
            engine::ui::RectTransform* shown = Rect(bar, widget);
            ASSERT_NE(shown, nullptr) << widget;
            EXPECT_FALSE(panel.Overlaps(shown->canvasRect())) << popupPath << " lies under the top bar's " << widget;
        }
        // Nothing of the panel sticks out above or below it, into the strip or off the screen.
        for (engine::Transform* child : content->transform().children()) {
            engine::ui::RectTransform* part = engine::ui::RectOf(child->gameObject());
            if (!part) continue;
            const engine::Rect r = part->canvasRect();
            EXPECT_GE(r.yMin(), panel.yMin() - 0.5f) << popupPath << ": " << child->gameObject().name();
            EXPECT_LE(r.yMax(), panel.yMax() + 0.5f) << popupPath << ": " << child->gameObject().name();
        }
    }
}

// A popup dims and blocks the whole screen behind it. Its dimmer and blocker start hidden and are
// shown only when it opens, after the screen has placed the popup's canvas: they must still cover
// the window then, or taps pass through to the screens and the game behind.
TEST_F(PopupLayoutTest, EveryPopupDimsAndBlocksTheWholeWindow) {
    const int width = engine::Screen::width(), height = engine::Screen::height();
    engine::Screen::SetResolution(1280, 720);
    engine::GameObject& section = world_->Make("Economy");
    for (const char* popupPath : {"UI/Economy/Shop", "UI/Economy/Packs", "UI/Economy/OfferWall", "UI/Economy/Inventory",
                                  "UI/Economy/LootBox", "UI/Economy/Showroom", "UI/Economy/IapLoading"}) {
        engine::GameObject& popup = Load(popupPath);
        popup.transform().SetParent(&section.transform(), false);
        world_->Frames(1);
        for (const char* cover : {"Background", "Blocker"}) {
            engine::ui::RectTransform* shown = Rect(popup, cover);
            if (!shown) continue;
            shown->gameObject().SetActive(true);
            const engine::Rect r = shown->screenRect();
            EXPECT_TRUE(r.xMin() <= 0.0f && r.yMin() <= 0.0f && r.xMax() >= 1280.0f && r.yMax() >= 720.0f)
                << popupPath << " " << cover << " covers " << r.x << "," << r.y << " " << r.width << "x" << r.height;
        }
    }
    engine::Screen::SetResolution(width, height);
}

}  // namespace
}  // namespace hftest
