// The progression screens as the player sees them: the real layouts of the game scene's
// progression section, opened one by one in a window (a private Xvfb with the software renderer
// when there is no display) at the reference size, a 1280 x 720 window and a tall 9:16 one.
// Every picture must be a real sprite (no placeholder) and every text must stay inside its box.
// With HF_WINDOW_SHOTS=<folder> set the pictures are kept there.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/data/PlayerData.h"
#include "core/ui/ViewModel.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/Sprite.h"
#include "engine/window/VirtualDisplay.h"
#include "engine/window/Window.h"
#include "engine/window/WindowFixture.h"
#include "progression/ProgressionFixture.h"
#include "progression/daily/DailyRewardViewModel.h"
#include "progression/leaderboard/LeaderBoardViewModel.h"
#include "progression/map/MapView.h"
#include "progression/map/MissionBoxManager.h"
#include "progression/missions/MissionViewModel.h"
#include "progression/rank/RankManager.h"
#include "progression/rank/RankUpViewModel.h"
#include "progression/results/DefeatViewModel.h"
#include "progression/results/VictoryViewModel.h"
#include "progression/targets/TargetViewModel.h"

namespace {

using Datas::PlayerData;

// Renders the progression screens in a hidden window and inspects what they show. A WindowSize is
// the test parameter: its numbers size the window, and its name ends up in the test name and the
// picture's file name. SetUp opens the window, instantiates the scene section and registers its
// view models with List before initializing them together. The test then fills the player data and
// models for a screen and passes it to OpenAndCheck, which opens it, lets Check render and examine
// it, and closes it before the next one. The map is no view model, so it goes to Check directly.
struct WindowSize {
    int width, height;
    const char* name;
};

class ScreensRenderTest : public hf::test::progression::ScreenTest, public ::testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        HF_REQUIRE_DISPLAY();
        ScreenTest::SetUp();
        // Cleared before the section is instantiated, so that no manager of an earlier test is
        // still registered when the new objects wake.
        Managers::RankManager::ResetForTests();
        Managers::MissionBoxManager::ResetForTests();
        engine::WindowOptions options;
        options.width = GetParam().width;
        options.height = GetParam().height;
        options.vsync = false;
        options.hidden = true;
        ASSERT_TRUE(window.Open(options)) << "the window did not open";
        const engine::Template* section = engine::Resources::LoadTemplate("Scene/Progression");
        ASSERT_NE(section, nullptr);
        root = engine::Instantiate(*section);
        ASSERT_NE(root, nullptr);
        // The screens in the registry's order: the leaderboard before the victory and defeat
        // screens whose payouts move league XP.
        List<ViewModels::LeaderBoardViewModel>();
        List<ViewModels::VictoryViewModel>();
        List<ViewModels::DefeatViewModel>();
        List<ViewModels::MissionViewModel>();
        List<ViewModels::DailyRewardViewModel>();
        List<ViewModels::RankUpViewModel>();
        List<ViewModels::TargetViewModel>();
        // Runs once the whole list is complete, since the screens are initialized from
        // module->viewModels.
        InitializeScreens();
    }
    void TearDown() override {
        // GoogleTest calls TearDown even after SetUp stopped at a failed assertion, so the window
        // may not have been opened.
        if (window.isOpen()) window.Close();
        Managers::RankManager::ResetForTests();
        Managers::MissionBoxManager::ResetForTests();
        ScreenTest::TearDown();
    }
    // Appends the screen to the registry, so the order of the calls in SetUp is the order of the
    // list. A failed assertion here ends only this call, and SetUp goes on with the next screen.
    template <class VM>
    void List() {
        VM* vm = root->GetComponentInChildren<VM>(true);
        ASSERT_NE(vm, nullptr);
        module->viewModels.emplace_back(vm);
    }
    // Dereferences without a check; it relies on List having found the same type during SetUp.
    template <class VM>
    VM& Screen() {
        return *root->GetComponentInChildren<VM>(true);
    }

    // Renders a frame, keeps it when asked, and checks every shown picture and text under FROM.
    void Check(engine::GameObject& from, const std::string& name) {
        // Long enough for the opening animation and for parts that appear late, such as the
        // victory screen's Continue button after 1.5 s.
        Seconds(2.5f);
        window.RenderFrame(tw.world);
        // An unset or empty variable keeps no picture; otherwise the victory screen at 1280 x 720,
        // for example, is saved as Victory_Small.png.
        if (const char* dir = std::getenv("HF_WINDOW_SHOTS"); dir && *dir) {
            window.Capture().SavePng(std::string(dir) + "/" + name + "_" + GetParam().name + ".png");
        }
        int images = 0;
        for (auto* image : from.GetComponentsInChildren<engine::ui::Image>()) {
            // Hidden images and images without a sprite name are neither checked nor counted.
            if (!image->gameObject().activeInHierarchy() || image->sprite.empty()) continue;
            ++images;
            EXPECT_NE(engine::Sprite::Find(image->sprite), nullptr)
                << name << ": " << image->gameObject().name() << " shows the missing sprite " << image->sprite;
        }
        // Without this, a screen that shows nothing at all would pass the loop above.
        EXPECT_GT(images, 0) << name << " shows no picture";
        for (auto* label : from.GetComponentsInChildren<engine::ui::Label>()) {
            if (!label->gameObject().activeInHierarchy() || label->plainText().empty()) continue;
            const auto* rect = label->gameObject().GetComponent<engine::ui::RectTransform>();
            ASSERT_NE(rect, nullptr);
            const engine::Rect box = rect->rect();
            for (const engine::ui::GlyphBox& glyph : label->glyphs()) {
                // A space draws nothing, so one hanging over the edge is no visible overflow.
                if (glyph.codepoint == U' ') continue;
                // One unit of tolerance on each side: in a box from x 10 with width 100, a glyph
                // may reach from 9 to 111.
                const bool inside = glyph.box.x >= box.x - 1.0f && glyph.box.x + glyph.box.width <= box.x + box.width + 1.0f &&
                                    glyph.box.y >= box.y - 1.0f && glyph.box.y + glyph.box.height <= box.y + box.height + 1.0f;
                if (!inside) {
                    ADD_FAILURE() << name << ": the text \"" << label->plainText() << "\" of "
                                  << label->gameObject().name() << " overflows its box";
                    // One report per label is enough, even when many of its glyphs lie outside.
                    break;
                }
            }
        }
    }
    template <class VM>
    void OpenAndCheck(const std::string& name) {
        VM& vm = Screen<VM>();
        vm.Open();
        Check(vm.gameObject(), name);
        EXPECT_TRUE(vm.View()->IsOpened()) << name;
        // Closes without the animation, so this screen cannot appear in the next one's picture.
        vm.CloseImmediate();
    }

    engine::Window window;
    engine::GameObject* root = nullptr;
};

TEST_P(ScreensRenderTest, EveryScreenShowsItsRealPicturesAndKeepsItsTextsInside) {
    PlayerData::SetMoneyBoxDiamond(740);
    PlayerData::SetLastPlayedLevel(7);
    PlayerData::SetCurrentXp(60);

    auto& victory = *Screen<ViewModels::VictoryViewModel>().Model();
    victory.HeadMoney.set_Value(300);
    victory.ExMoney.set_Value(200);
    victory.TotalDeadCount.set_Value(12);
    // Reads the tally set above, so it has to come after the counters and before the popup opens.
    victory.PayLevel();
    OpenAndCheck<ViewModels::VictoryViewModel>("Victory");

    Screen<ViewModels::DefeatViewModel>().Model()->CanWatchAd.set_Value(true);
    OpenAndCheck<ViewModels::DefeatViewModel>("Defeat");
    PlayerData::SetSniperDeadCount(6);
    OpenAndCheck<ViewModels::MissionViewModel>("Missions");
    Screen<ViewModels::DailyRewardViewModel>().AdjustDailyRewards();
    OpenAndCheck<ViewModels::DailyRewardViewModel>("DailyReward");
    Screen<ViewModels::LeaderBoardViewModel>().ShowWithAnim();
    OpenAndCheck<ViewModels::LeaderBoardViewModel>("LeaderBoard");
    OpenAndCheck<ViewModels::TargetViewModel>("Targets");
    // The entries stay in the view after the popup has closed, so they can still be counted here.
    EXPECT_EQ(Screen<ViewModels::TargetViewModel>().View()->lockElements.size(), 6u) << "one entry per mission box";

    PlayerData::SetLastPlayedLevel(10);
    auto& rankUp = Screen<ViewModels::RankUpViewModel>();
    rankUp.Open();
    Check(rankUp.gameObject(), "RankUp");
    rankUp.CloseImmediate();

    Views::MapView* map = root->GetComponentInChildren<Views::MapView>(true);
    ASSERT_NE(map, nullptr);
    // Activated and initialized by hand, and left open afterwards, so the map has to stay the last
    // screen checked.
    map->gameObject().SetActive(true);
    map->Initialize(7, [] {});
    Check(map->gameObject(), "LevelMap");
}

// GoogleTest accepts only letters, digits and underscores in these suffixes and needs them to be
// unique, which the names must respect.
INSTANTIATE_TEST_SUITE_P(Windows, ScreensRenderTest,
                         ::testing::Values(WindowSize{1920, 1080, "Reference"}, WindowSize{1280, 720, "Small"},
                                           WindowSize{540, 960, "Tall"}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) { return std::string(info.param.name); });

}  // namespace
