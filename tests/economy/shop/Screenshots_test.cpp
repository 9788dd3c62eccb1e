// The economy's popups drawn in a window (a private Xvfb with the software renderer when there is
// no display): their real layouts over the shipped catalogue, every picture they name found among
// the game's sprites, and colours read back where the layout puts panels, prices and cards.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "EconomyScene.h"
#include "core/data/PlayerData.h"
#include "core/ui/CustomButtonElement.h"
#include "core/ui/UIModule.h"
#include "economy/inventory/InventoryItemElement.h"
#include "economy/inventory/InventoryView.h"
#include "economy/inventory/InvertoryViewModel.h"
#include "economy/lootbox/LootBoxModel.h"
#include "economy/lootbox/LootBoxViewModel.h"
#include "economy/lootbox/WeaponLootBox.h"
#include "economy/offers/BundleItemElement.h"
#include "economy/offers/BundleViewModel.h"
#include "economy/offers/OfferView.h"
#include "economy/offers/OfferWallManager.h"
#include "economy/offers/OfferWallViewModel.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "economy/shop/ShopItemElement.h"
#include "economy/shop/ShopView.h"
#include "economy/shop/ShopViewModel.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PageCarousel.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/Screenshot.h"
#include "engine/window/Sprite.h"
#include "engine/window/VirtualDisplay.h"
#include "engine/window/Window.h"
#include "engine/window/WindowFixture.h"

namespace hftest {
namespace {

using hf::test::window::Distance;

class ScreenshotTest : public EconomyScene {
protected:
    // A failed assertion here skips the test body but not TearDown, which is why TearDown asks
    // whether the window is open before it captures. The window is hidden and does not wait for
    // vsync, so the many frames a test renders run as fast as they can be drawn.
    void SetUp() override {
        EconomyScene::SetUp();
        HF_REQUIRE_DISPLAY();
        engine::RegisterSpriteAssets();
        engine::WindowOptions options;
        options.vsync = false;
        options.hidden = true;
        ASSERT_TRUE(window.Open(options));
    }
    void TearDown() override {
        // With HF_WINDOW_SHOTS set to a folder, the window's last picture is saved there under the
        // test's name. It has to be taken before the window closes; an unset or empty variable
        // saves nothing.
        if (const char* dir = std::getenv("HF_WINDOW_SHOTS"); dir && *dir && window.isOpen())
            window.Capture().SavePng(std::string(dir) + "/" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
        window.Close();
        EconomyScene::TearDown();
    }
    // StartScene calls this once the new world exists and before the economy section is loaded, so
    // a UIModule from an earlier scene is not carried over into this one.
    void BeforeSection(engine::World&) override { Kalmora::Core::UIModule::ResetForTests(); }
    // The popup TEMPLATE registered and opened as the screen manager does it.
    template <class VM>
    VM* OpenPopup(const char* templatePath) {
        // Needs StartScene first, as the module is made in its world. The view model comes back
        // registered but not yet opened: the caller fills in what the popup should show and then
        // opens it. Null means that the popup could not be made or the module did not initialize.
        engine::GameObject* popup = engine::Instantiate(*engine::Resources::LoadTemplate(templatePath));
        if (!popup) return nullptr;
        VM* vm = popup->GetComponent<VM>();
        auto& module = world_->Make("UI").AddComponent<Kalmora::Core::UIModule>();
        // The list holds this one popup, so the module initializes without the rest of the game's
        // screens.
        module.viewModels = {engine::Ref<Kalmora::Core::ViewModel<>>(vm)};
        if (!module.InitializeModule()) return nullptr;
        return vm;
    }
    // Only the last frame is captured. The earlier ones give the popup time to open and settle, so
    // too low a count would read colours from a half-played animation.
    engine::Screenshot Draw(int frames) {
        for (int i = 0; i < frames; ++i) window.RenderFrame(world_->world);
        return window.Capture();
    }

    engine::Window window;
};

// Every sprite named by an image below ROOT.
void ForEachImage(engine::GameObject& root, const std::function<void(engine::ui::Image&)>& visit) {
    // Visits ROOT itself, then its children depth first. Inactive objects and images without a
    // sprite are visited too, so callers filter them out.
    if (auto* image = root.GetComponent<engine::ui::Image>()) visit(*image);
    for (engine::Transform* child : root.transform().children()) ForEachImage(child->gameObject(), visit);
}

TEST_F(ScreenshotTest, TheSniperPageIsDrawnWithItsRealLayoutAndPictures) {
    // Set before the scene starts, so the managers' set-up already runs with this level.
    Datas::PlayerData::SetLastPlayedLevel(4);
    StartScene();
    auto* vm = OpenPopup<ViewModels::ShopViewModel>("UI/Economy/Shop");
    ASSERT_NE(vm, nullptr);
    engine::GameObject* popup = &vm->gameObject();
    vm->Model()->Initialize();
    vm->Open();
    vm->Model()->SelectedPage.set_Value(Enumerations::ShopItemCategory::SniperGun);
    for (int i = 0; i < 40; ++i) window.RenderFrame(world_->world);
    const engine::Screenshot shot = window.Capture();
    ASSERT_FALSE(shot.empty());

    // No stand-in pictures: every sprite the popup shows is one of the game's.
    int images = 0;
    ForEachImage(*popup, [&](engine::ui::Image& image) {
        // An image without a sprite has no picture to look up, and a hidden one is not on the
        // screen.
        if (image.sprite.empty() || !image.gameObject().activeInHierarchy()) return;
        ++images;
        EXPECT_NE(engine::Sprite::Find(image.sprite), nullptr) << image.gameObject().name() << ": " << image.sprite;
    });
    // Guards the loop above: with no images visited, its checks would pass without testing
    // anything.
    EXPECT_GT(images, 10);

    // The centre of an object in whole pixels, cut down rather than rounded: x 100 and width 45
    // give 122.
    auto middle = [&](const engine::GameObject& go) {
        const engine::Rect r = engine::ui::RectOf(go)->screenRect();
        return std::pair<int, int>(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2));
    };
    // The panel's colour under the title row, the buy button's green, and a drawn rifle on the
    // centred card (not the panel colour behind it).
    const engine::Color32 panel(0x1E, 0x2A, 0x3A, 255);
    const engine::Color32 green(0x4C, 0xC3, 0x5A, 255);
    auto& view = *vm->View();
    EXPECT_EQ(view.buyButton->gameObject().activeInHierarchy(), false) << "the selected rifle is owned";
    const engine::Rect content = engine::ui::RectOf(*view.popupContentRoot.get())->screenRect();
    // Screen rows count up, so yMin is the bottom edge and this pixel lies 20 in from the panel's
    // lower right corner. The tolerance of 40 leaves room for small colour differences.
    EXPECT_LE(Distance(shot.At(static_cast<int>(content.xMax()) - 20, static_cast<int>(content.yMin()) + 20), panel), 40)
        << "panel";
    ASSERT_FALSE(vm->elements.empty());
    const auto [cx, cy] = middle(vm->elements.front()->thumbnail->gameObject());
    int drawn = 0;
    // Reads 21 pixels across the middle of the thumbnail, from -60 to 60 in steps of 6, and counts
    // those that differ from the card's own colour. A card without its picture would count none;
    // at least 4 are asked for, as a rifle need not cover the whole row.
    for (int dx = -60; dx <= 60; dx += 6) drawn += Distance(shot.At(cx + dx, cy), engine::Color32(0x2E, 0x3E, 0x52, 255)) > 30;
    EXPECT_GT(drawn, 3) << "the rifle's picture on the card";

    // A coin entry two pages on: the green buy button is drawn where the layout puts it.
    view.scrollSnap->ChangePage(1);
    for (int i = 0; i < 40; ++i) window.RenderFrame(world_->world);
    const engine::Screenshot priced = window.Capture();
    ASSERT_TRUE(view.buyButton->gameObject().activeInHierarchy());
    const auto [bx, by] = middle(view.buyButton->gameObject());
    // Read 80 pixels left of the middle, because the middle itself may fall on the button's text.
    EXPECT_LE(Distance(priced.At(bx - 80, by), green), 40) << "buy button";

    // The rifle earned with videos: its orange video button under the buy button.
    view.scrollSnap->ChangePage(2);
    for (int i = 0; i < 40; ++i) window.RenderFrame(world_->world);
    const engine::Screenshot video = window.Capture();
    // Makes sure the carousel has settled on the expected rifle before any pixel is read, so a
    // changed catalogue order fails here and not as a puzzling colour mismatch.
    ASSERT_EQ(vm->Model()->CurrentState.Value().selectedItemId, "102");
    ASSERT_TRUE(view.unlockRewardButton->gameObject().activeInHierarchy());
    const engine::Rect vr = engine::ui::RectOf(view.unlockRewardButton->gameObject())->screenRect();
    const int vy = static_cast<int>(vr.y + vr.height / 2);
    EXPECT_LE(Distance(video.At(static_cast<int>(vr.xMax()) - 10, vy), engine::Color32(0xE5, 0x9A, 0x2B, 255)), 40)
        << "video button";
    // by was measured on the previous page, so this relies on the buy button's place being the
    // same on both.
    EXPECT_LT(vy, by) << "below the buy button (screen rows count up)";
}

TEST_F(ScreenshotTest, TheStorePacksAreDrawnWithTheirCardsRowsAndPictures) {
    StartScene();
    auto* vm = OpenPopup<ViewModels::BundleViewModel>("UI/Economy/Packs");
    ASSERT_NE(vm, nullptr);
    vm->Open();
    const engine::Screenshot shot = Draw(40);
    ASSERT_FALSE(shot.empty());
    int images = 0;
    ForEachImage(vm->gameObject(), [&](engine::ui::Image& image) {
        if (image.sprite.empty() || !image.gameObject().activeInHierarchy()) return;
        ++images;
        EXPECT_NE(engine::Sprite::Find(image.sprite), nullptr) << image.gameObject().name() << ": " << image.sprite;
    });
    EXPECT_GT(images, 10);
    // Pins the number of entries, so the loop below cannot pass by checking too few.
    ASSERT_EQ(vm->elements.size(), 5u);
    // Every card's and row's green price button is drawn inside the popup.
    const engine::Color32 green(0x4C, 0xC3, 0x5A, 255);
    for (const auto& element : vm->elements) {
        engine::GameObject* priceObject = nullptr;
        // The list mixes two kinds of element: bundle cards hold their button in a field, while
        // the plain rows are searched for a child named "Price". If neither gives an object, the
        // assertion below stops the test before its rectangle is read.
        if (auto* card = dynamic_cast<Elements::BundleItemElement*>(element.get())) priceObject = card->bundleButton.get();
        else priceObject = element->transform().Find("Price") ? &element->transform().Find("Price")->gameObject() : nullptr;
        ASSERT_NE(priceObject, nullptr);
        const engine::Rect r = engine::ui::RectOf(*priceObject)->screenRect();
        // Read 6 pixels inside the left edge at half height, clear of the price text: a button at
        // 200,300 that is 50 high is read at 206,325.
        EXPECT_LE(Distance(shot.At(static_cast<int>(r.x + 6), static_cast<int>(r.y + r.height / 2)), green), 40)
            << element->gameObject().name();
    }
}

TEST_F(ScreenshotTest, AWeaponOfferIsDrawnWithItsCardStatsAndPulsingBuyButton) {
    StartScene();
    // StartScene resets the shop, inventory and item managers but not this one, so it is reset
    // here, before the popup or the test asks for its instance.
    Managers::OfferWallManager::ResetForTests();
    auto* vm = OpenPopup<ViewModels::OfferWallViewModel>("UI/Economy/OfferWall");
    ASSERT_NE(vm, nullptr);
    const Items::OfferItem* offer = Managers::OfferWallManager::Instance()->GetOffer("offer_victory_sniper_105");
    ASSERT_NE(offer, nullptr);
    // Open takes no argument, so these two fields tell the popup which offer to show and have to
    // be set first.
    vm->offerType = offer->offerType;
    vm->offerID = offer->discountOfferID;
    vm->Open();
    const engine::Screenshot shot = Draw(60);
    ASSERT_FALSE(shot.empty());
    int images = 0;
    ForEachImage(vm->gameObject(), [&](engine::ui::Image& image) {
        if (image.sprite.empty() || !image.gameObject().activeInHierarchy()) return;
        ++images;
        EXPECT_NE(engine::Sprite::Find(image.sprite), nullptr) << image.gameObject().name() << ": " << image.sprite;
    });
    EXPECT_GE(images, 2);
    auto& view = *vm->View();
    EXPECT_TRUE(view.weaponFeatures->activeInHierarchy());
    EXPECT_TRUE(view._closeButton->gameObject().activeInHierarchy());
    // Without a store there is no localized price to show, so the text must be the one written in
    // the offer itself.
    EXPECT_EQ(view._offerContainer->_discountOffermoneyText->text(), offer->iapPurchaseMoney) << "no store in this world";
    // The offered rifle is drawn on the card: its icon's middle is not the card's own colour.
    const engine::Rect icon = engine::ui::RectOf(view._offerContainer->_icon->gameObject())->screenRect();
    int drawn = 0;
    // 21 pixels across the icon's middle row, of which at least 4 must differ from the card's
    // colour.
    for (int dx = -80; dx <= 80; dx += 8)
        drawn += Distance(shot.At(static_cast<int>(icon.x + icon.width / 2) + dx, static_cast<int>(icon.y + icon.height / 2)),
                          engine::Color32(0x2E, 0x3E, 0x52, 255)) > 30;
    EXPECT_GT(drawn, 3);
}

TEST_F(ScreenshotTest, OwnedItemsAreDrawnAsCardsBeforeTheLockedSlots) {
    StartScene();
    // Added after StartScene, which creates the inventory, and before the popup opens, so the card
    // is there from its first frame.
    inventory().AddItem("203", 1);
    auto* vm = OpenPopup<ViewModels::InvertoryViewModel>("UI/Economy/Inventory");
    ASSERT_NE(vm, nullptr);
    vm->Open();
    const engine::Screenshot shot = Draw(40);
    ASSERT_FALSE(shot.empty());
    int images = 0;
    ForEachImage(vm->gameObject(), [&](engine::ui::Image& image) {
        if (image.sprite.empty() || !image.gameObject().activeInHierarchy()) return;
        ++images;
        EXPECT_NE(engine::Sprite::Find(image.sprite), nullptr) << image.gameObject().name() << ": " << image.sprite;
    });
    EXPECT_GT(images, 5);
    // The first card (the owned sniper rifle) is drawn with its picture inside the window.
    engine::GameObject* first = nullptr;
    // Takes the first active child that carries an item element, in layout order; hidden children
    // and those without the element are passed over.
    for (engine::Transform* child : vm->View()->itemsRoot->children())
        if (child->gameObject().GetComponent<Elements::InventoryItemElement>() && child->gameObject().activeSelf()) {
            first = &child->gameObject();
            break;
        }
    ASSERT_NE(first, nullptr);
    auto* card = first->GetComponent<Elements::InventoryItemElement>();
    const engine::Rect r = engine::ui::RectOf(card->thumbnail->gameObject())->screenRect();
    // The picture must overlap the window's width before pixels around its middle are read.
    ASSERT_GT(r.xMax(), 0.0f);
    ASSERT_LT(r.x, static_cast<float>(shot.width));
    int drawn = 0;
    // A grid of 11 rows by 21 columns, 231 pixels in all, of which more than 10 must differ from
    // the card's colour. Several rows are read because a thin picture could miss a single one.
    for (int dy = -40; dy <= 40; dy += 8)
        for (int dx = -60; dx <= 60; dx += 6)
            drawn += Distance(shot.At(static_cast<int>(r.x + r.width / 2) + dx, static_cast<int>(r.y + r.height / 2) + dy),
                              engine::Color32(0x2E, 0x3E, 0x52, 255)) > 30;
    EXPECT_GT(drawn, 10);
}

TEST_F(ScreenshotTest, AFullLootBoxIsDrawnOpenWithItsRewardAndClaim) {
    StartScene();
    auto* vm = OpenPopup<ViewModels::LootBoxViewModel>("UI/Economy/LootBox");
    ASSERT_NE(vm, nullptr);
    Datas::WeaponLootBox box;
    box.rewardId = "101";
    box.adRewardId = "102";
    box.rewardedAt = 5;
    // This call on the model takes the place of Open in the other tests. It is handed a pointer to
    // the local box, so the frames that show it are drawn while this body still runs.
    Models::LootBoxModel::LootBox(0.8f, 1.0f, &box);
    const engine::Screenshot shot = Draw(150);
    ASSERT_FALSE(shot.empty());
    int images = 0;
    ForEachImage(vm->gameObject(), [&](engine::ui::Image& image) {
        if (image.sprite.empty() || !image.gameObject().activeInHierarchy()) return;
        ++images;
        EXPECT_NE(engine::Sprite::Find(image.sprite), nullptr) << image.gameObject().name() << ": " << image.sprite;
    });
    EXPECT_GE(images, 4);
    auto& view = *vm->View();
    ASSERT_TRUE(view.claimWithAdButton->gameObject().activeInHierarchy());
    const engine::Rect claim = engine::ui::RectOf(view.claimWithAdButton->gameObject())->screenRect();
    // Green, dimmed while no video is ready (the button is not interactable then).
    const engine::Color32 c = shot.At(static_cast<int>(claim.x + 10), static_cast<int>(claim.y + 10));
    // Compares the channels with each other, because dimming moves the colour too far for a fixed
    // distance. The full green 76,195,90 passes, and so does the same green at half brightness,
    // 38,97,45: 97 is above 68 and above 65.
    EXPECT_TRUE(c.g > c.r + 30 && c.g > c.b + 20) << "the claim button: " << int(c.r) << "," << int(c.g) << "," << int(c.b);
    const engine::Rect reward = engine::ui::RectOf(view.thumbnail->gameObject())->screenRect();
    int drawn = 0;
    // The same kind of grid as for the inventory card, but measured against the panel's darker
    // colour, as the reward is compared with the panel and not with a card.
    for (int dy = -40; dy <= 40; dy += 8)
        for (int dx = -80; dx <= 80; dx += 8)
            drawn += Distance(shot.At(static_cast<int>(reward.x + reward.width / 2) + dx,
                                      static_cast<int>(reward.y + reward.height / 2) + dy),
                              engine::Color32(0x1E, 0x2A, 0x3A, 255)) > 40;
    EXPECT_GT(drawn, 10) << "the reward's picture";
}

}  // namespace
}  // namespace hftest
