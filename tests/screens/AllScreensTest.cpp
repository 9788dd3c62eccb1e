// Every screen and popup of the game, the HUD and a frame of every level, drawn by the real
// program in a hidden window (a private Xvfb with the software renderer when there is no display)
// at two screen shapes, each checked for a blank picture, placeholders, texts that leave their box
// or the screen or run under a button, and buttons cut by the screen's edge (ScreenCheck.h). The
// screens come from the two scenes' screen registries and the UI layouts folder, the levels from
// the level manager's lists, so screens and levels added later are covered without a change here.
//
// HF_SCREENSHOT_DIR=<folder> keeps every picture there, named after its screen or level and shape.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "common/pilot/GamePilot.h"
#include "core/data/PlayerData.h"
#include "core/data/ShopItemCategory.h"
#include "core/data/WeaponItem.h"
#include "core/flow/GameManager.h"
#include "core/flow/UIManager.h"
#include "core/ui/SplashUIModule.h"
#include "core/ui/UIModule.h"
#include "core/ui/View.h"
#include "core/ui/ViewModel.h"
#include "economy/shop/ShopItemModel.h"
#include "economy/shop/ShopManager.h"
#include "economy/showroom/ShowAnimViewModel.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/window/VirtualDisplay.h"
#include "engine/window/Window.h"
#include "engine/window/WindowFixture.h"
#include "gameplay/hud/TopBarModel.h"
#include "gameplay/hud/TopBarView.h"
#include "gameplay/hud/TopBarViewModel.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/player/PlayerController.h"
#include "progression/rank/RankManager.h"
#include "screens/ScreenCheck.h"

namespace hf::test::screens {
namespace {

using Kalmora::Core::ViewModel;

// The type's name without its namespace ("ViewModels.ShopViewModel" is "ShopViewModel").
std::string ShortName(const engine::Component& c) {
    const std::string full = c.TypeName();
    const auto dot = full.find_last_of(".:");
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

// The reference shape and a wider phone screen: the canvases scale from 1920 x 1080 between
// width and height, so a layout that fits one shape may leave the other.
struct WindowShape {
    int width, height;
    const char* name;
};
// Test names show the shape's name.
void PrintTo(const WindowShape& shape, std::ostream* os) { *os << shape.name; }

class AllScreensTest : public ::testing::TestWithParam<WindowShape> {
protected:
    void SetUp() override {
        HF_REQUIRE_DISPLAY();
        engine::WindowOptions options;
        options.width = GetParam().width;
        options.height = GetParam().height;
        options.hidden = true;
        options.vsync = false;
        ASSERT_TRUE(window.Open(options)) << "the window did not open";
        ASSERT_TRUE(pilot.Boot());
        pilot.ConsentGivenEarlier();
    }
    void TearDown() override {
        if (window.isOpen()) window.Close();
    }

    // Two frames drawn (the second one shows a settled layout), then the checks.
    void Draw(const std::string& name, std::size_t minimumColours = 12) {
        window.RenderFrame(*pilot.world);
        window.RenderFrame(*pilot.world);
        CheckPicture(*pilot.world, window.Capture(), name + "_" + GetParam().name, minimumColours);
    }

    // Opens the screen, lets its transition end (screens animate in real time), draws and checks
    // it, and closes it again. A screen that did not open would be checked by a picture without
    // it, so it must be open when drawn.
    void OpenDrawClose(ViewModel<>& vm, const std::string& name) {
        vm.Open();
        pilot.Frames(90);
        const auto* view = vm.gameObject().GetComponent<Kalmora::Core::View>();
        EXPECT_TRUE(view && view->IsOpened()) << name << " did not open, so its picture shows nothing of it";
        Draw(name);
        vm.Close();
        pilot.Frames(90);
    }

    engine::Window window;
    GamePilot pilot;
};

TEST_P(AllScreensTest, EverySplashScreenIsDrawnWhole) {
    pilot.Step();
    auto module = Kalmora::Core::SplashUIModule::Instance();
    ASSERT_TRUE(module);
    ASSERT_FALSE(module->viewModels.empty());
    Draw("Splash");
    for (const auto& entry : module->viewModels) {
        ViewModel<>* vm = entry.get();
        ASSERT_NE(vm, nullptr) << "an empty entry in the splash registry";
        ASSERT_EQ(pilot.scene(), "Init") << "the splash ended before " << ShortName(*vm) << " was drawn";
        OpenDrawClose(*vm, "Splash_" + ShortName(*vm));
    }
}

TEST_P(AllScreensTest, EveryScreenAndPopupOfTheGameIsDrawnWhole) {
    ASSERT_TRUE(pilot.PlayToGame(20 * 60));
    // A long-time player's purse: the screens that show it must hold seven-digit coin and
    // six-digit diamond figures.
    Datas::PlayerData::SetCoin(9999999);
    Datas::PlayerData::SetDiamond(999999);
    // ... at the first level that earns a new rank, so the rank-up popup has a rank to show.
    auto ranks = Managers::RankManager::Instance();
    ASSERT_TRUE(ranks);
    const Items::RankItem* previous = nullptr;
    const Items::RankItem* next = nullptr;
    int rankUpLevel = 1;
    while (rankUpLevel < 500 && !ranks->TryGetRankProgress(rankUpLevel, previous, next)) ++rankUpLevel;
    ASSERT_LT(rankUpLevel, 500) << "no level earns a rank";
    Datas::PlayerData::SetLastPlayedLevel(rankUpLevel);
    pilot.Frames(30);
    auto module = Kalmora::Core::UIModule::Instance();
    ASSERT_TRUE(module);
    ASSERT_GE(module->viewModels.size(), 10u) << "the game scene lists its screens";
    std::set<std::string> drawn;
    for (const auto& entry : module->viewModels) {
        ViewModel<>* vm = entry.get();
        ASSERT_NE(vm, nullptr) << "an empty entry in the game's registry";
        const std::string name = ShortName(*vm);
        EXPECT_TRUE(drawn.insert(name).second) << name << " is listed twice";
        // The showroom is filled by whoever opens it (a purchase, the shop's binoculars, an owned
        // item): here, as the shop's review of an armour does.
        if (auto* showroom = dynamic_cast<ViewModels::ShowAnimViewModel*>(vm))
            showroom->BuyShowRoom(Enumerations::ShopItemCategory::Armor, false);
        OpenDrawClose(*vm, name);
    }
    // The level map is shown by the screen manager rather than through the registry.
    auto ui = Managers::UIManager::Instance();
    ASSERT_TRUE(ui);
    ui->ShowMap([] {});
    pilot.Frames(90);
    Draw("LevelMap");
    ui->HideMap();
    pilot.Frames(30);
}

// Screen layouts that no scene of the game lists (a popup still to be placed, one that code makes
// when needed): each is made over the game scene's popup canvas, initialized, opened, drawn and
// closed, so every screen under content/UI is looked at even before a scene holds it.
TEST_P(AllScreensTest, EveryScreenLayoutOutsideTheRegistriesIsDrawnWhole) {
    ASSERT_TRUE(pilot.PlayToGame(20 * 60));
    pilot.Frames(30);
    auto module = Kalmora::Core::UIModule::Instance();
    ASSERT_TRUE(module);
    engine::GameObject* canvas = pilot.world->Find("Flow/PopupCanvas");
    ASSERT_NE(canvas, nullptr);
    const std::vector<std::string> layouts = engine::Resources::List("UI");
    ASSERT_FALSE(layouts.empty());
    for (const std::string& path : layouts) {
        const engine::Template* layout = engine::Resources::LoadTemplate(path);
        ASSERT_NE(layout, nullptr) << path;
        engine::GameObject* screen = engine::Instantiate(*layout, &canvas->transform());
        ASSERT_NE(screen, nullptr) << path;
        auto* vm = screen->GetComponent<ViewModel<>>();
        const bool listed = vm && module->vmDictionary.contains(std::type_index(typeid(*vm)));
        if (vm && !listed) {
            vm->Initialize();
            std::string name = path.substr(path.find('/') + 1);
            std::replace(name.begin(), name.end(), '/', '_');
            OpenDrawClose(*vm, "Layout_" + name);
        }
        engine::DestroyImmediate(*screen);
    }
}

// The aiming crosshair with the scope picture of every weapon the shop sells, as the level shows it
// at a cover of that weapon (the sniper's scope enlarged, with its zoom steps and surround), and
// the hints of the flight.
TEST_P(AllScreensTest, TheHudOfEveryWeaponAndOfTheFlightIsDrawnWhole) {
    ASSERT_TRUE(pilot.PlayToGame(20 * 60));
    pilot.Frames(30);
    auto ui = Managers::UIManager::Instance();
    auto shop = Managers::ShopManager::Instance();
    auto module = Kalmora::Core::UIModule::Instance();
    ASSERT_TRUE(ui && shop && module);
    ASSERT_TRUE(ui->crossHair && ui->zoomCrossHairUI);
    auto* scope = ui->crossHair->GetComponentInChildren<engine::ui::RawImage>(true);
    ASSERT_NE(scope, nullptr) << "the crosshair holds the scope picture";
    ASSERT_FALSE(shop->weaponItemList.empty());
    std::set<std::string> drawn;
    for (const Models::ShopItemModel* entry : shop->weaponItemList) {
        const auto* weapon = entry ? dynamic_cast<const Items::WeaponItem*>(entry->Item()) : nullptr;
        if (!weapon || weapon->weaponScope.empty() || !drawn.insert(weapon->weaponScope).second) continue;
        const bool sniper = entry->Category() == Enumerations::ShopItemCategory::SniperGun;
        scope->texture = weapon->weaponScope;
        scope->transform().set_localScale(sniper ? engine::Vector3{1.5f, 1.5f, 1.5f} : engine::Vector3::one);
        ui->crossHair->SetActive(true);
        ui->zoomCrossHairUI->SetActive(sniper);
        Draw("Crosshair_" + weapon->weaponScope.substr(weapon->weaponScope.find('/') + 1));
    }
    ui->zoomCrossHairUI->SetActive(false);
    ui->crossHair->SetActive(false);

    // The flight's skip button and the hint to tap, which the game shows over the level.
    ASSERT_TRUE(ui->skipButton && ui->tapToPlay && ui->InGamePanel);
    ui->skipButton->gameObject().SetActive(true);
    ui->tapToPlay->SetActive(true);
    Draw("SkipAndTapHint");
    ui->skipButton->gameObject().SetActive(false);
    ui->tapToPlay->SetActive(false);

    // The top bar while aiming: the clip block, the hit marker, the edge-turn lines and the
    // vision label, with the largest figures a level gives them.
    auto bar = module->Get<ViewModels::TopBarViewModel>();
    ASSERT_TRUE(bar && bar->Model() && bar->View());
    Models::TopBarModel& m = *bar->Model();
    if (engine::GameObject* clip = bar->View()->ClipObj()) clip->SetActive(true);
    m.Bullet.set_Value(300);
    m.Money.set_Value(9999999);
    m.Diamond.set_Value(999999);
    m.Level.set_Value(999);
    m.Shoot.set_Value(true);
    m.LeftTouchLine.set_Value(true);
    m.RightTouchLine.set_Value(true);
    m.VisionButtonState.set_Value(true);
    m.VisionText.set_Value("THERMAL");
    pilot.Frames(240);  // the counters roll up to their figures
    Draw("TopBarAiming");
    m.Shoot.set_Value(false);
    m.LeftTouchLine.set_Value(false);
    m.RightTouchLine.set_Value(false);
    m.VisionButtonState.set_Value(false);
    if (engine::GameObject* clip = bar->View()->ClipObj()) clip->SetActive(false);
}

// Each level as the player first sees it: loaded through the game's own retry (fade, dispose,
// load, player reset), the helicopter on its way to (or at) its first cover in third person, the
// top bar over it.
TEST_P(AllScreensTest, AFrameOfEveryOrderedAndLoopedLevelIsDrawnWhole) {
    ASSERT_TRUE(pilot.PlayToGame(20 * 60));
    auto manager = Managers::LevelManager::Instance();
    auto game = Managers::GameManager::Instance();
    ASSERT_TRUE(manager);
    ASSERT_TRUE(game);
    ASSERT_FALSE(manager->levelNameList.empty());
    // The index of each level's first appearance: the ordered ones in order, then the looped
    // ones as the looped pick reaches them.
    std::vector<std::pair<int, std::string>> levels;
    std::set<std::string> seen;
    const int ordered = static_cast<int>(manager->levelNameList.size());
    const std::size_t wanted = manager->levelNameList.size() + manager->loopedLevelNameList.size();
    for (int index = 0; index < ordered + 50 * static_cast<int>(wanted) && seen.size() < wanted; ++index) {
        const std::string name = manager->LevelNameFor(index);
        if (seen.insert(name).second) levels.emplace_back(index, name);
    }
    for (const std::string& looped : manager->loopedLevelNameList)
        EXPECT_TRUE(seen.contains(looped)) << "the looped level " << looped << " is never picked";

    for (const auto& [index, name] : levels) {
        Datas::PlayerData::SetLastPlayedLevel(index);
        game->RetryGame();
        pilot.Frames(240);
        ASSERT_TRUE(manager->CurrentLevel) << name << " did not load";
        Draw("Level_" + std::to_string(index + 1) + "_" + name, 40);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, AllScreensTest,
                         ::testing::Values(WindowShape{1280, 720, "16x9"}, WindowShape{1560, 720, "19x9"}),
                         [](const ::testing::TestParamInfo<WindowShape>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hf::test::screens
