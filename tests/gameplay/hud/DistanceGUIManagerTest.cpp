/*
 * Checks how the distance of a kill is turned into a record, a line on the top bar and a score. A
 * kill enters through AddScore, which doubles the distance it is given, raises the stored best
 * when that is beaten and, for a head shot, shows a label found through the screen registry for
 * one second. The fixture replaces process-wide state (content root, preferences store, wall
 * clock, screen registry and string tables), so SetUp and TearDown belong together. KillScore is a
 * plain calculation and is tested without a world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <limits>
#include <memory>

#include "common/WorldFixture.h"
#include "core/data/PlayerData.h"
#include "core/media/LocalizationManager.h"
#include "core/startup/GameTypes.h"
#include "core/ui/UIModule.h"
#include "engine/core/Clock.h"
#include "engine/data/Content.h"
#include "engine/data/Registry.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Label.h"
#include "gameplay/hud/DistanceGUIManager.h"
#include "gameplay/hud/TopBarView.h"
#include "gameplay/hud/TopBarViewModel.h"

namespace {

// The game's own string tables, a top bar registered with the screen registry, its head-distance
// text hidden, and the distance record started on a stored best distance of 100 m.
class DistanceGUIManagerTest : public hf::test::WorldTest {
protected:
    void SetUp() override {
        Managers::RegisterGameTypes(engine::Registry::Instance());
        const char* source = std::getenv("HF_SOURCE_DIR");
        ASSERT_NE(source, nullptr) << "CTest sets HF_SOURCE_DIR";
        previousRoot_ = engine::Content::Root();
        engine::Content::SetRoot(std::string(source) + "/content");
        store_ = engine::PreferencesStore::OpenInMemory();
        engine::PlayerPrefs::Use(store_.get());
        engine::SetActiveWallClock(&tw.clock());
        Kalmora::Core::UIModule::ResetForTests();
        Managers::LocalizationManager::ResetForTests();
        // The in-memory store has to be in use before this write, and the write has to come before
        // the manager is created, because the manager takes its best distance from the stored one
        // when it starts.
        Datas::PlayerData::SetBestDistance(100.0f);

        engine::GameObject& root = tw.Make("TopBar");
        engine::GameObject& content = tw.Make("Content", &root);
        auto& view = root.AddComponent<Views::TopBarView>();
        view.contentRoot = &content;
        label = &tw.Make("HeadDistance", &content).AddComponent<engine::ui::Label>();
        // The label starts hidden, so Shown() turning true can be put down to the kill.
        label->gameObject().SetActive(false);
        view.headdistanceIndicator = label;
        auto& vm = root.AddComponent<ViewModels::TopBarViewModel>();
        vm.view = &view;
        auto module = Kalmora::Core::UIModule::Instance();
        // The view model must be in the list, with its view set, before InitializeModule runs; the
        // manager reaches the label through it.
        module->viewModels.push_back(engine::Ref<Kalmora::Core::ViewModel<>>(&vm));
        ASSERT_TRUE(module->InitializeModule());

        manager = &tw.Make("Distance").AddComponent<DistanceGUIManager>();
        tw.Frames(1);
    }
    void TearDown() override {
        DistanceGUIManager::distanceGUI.reset();
        Kalmora::Core::UIModule::ResetForTests();
        Managers::LocalizationManager::ResetForTests();
        engine::SetActiveWallClock(nullptr);
        // PlayerPrefs was given a plain pointer to store_, so it has to let go before the fixture
        // destroys the store.
        engine::PlayerPrefs::Use(nullptr);
        engine::Content::SetRoot(previousRoot_);
    }

    bool Shown() const { return label->gameObject().activeSelf(); }

    engine::ui::Label* label = nullptr;
    DistanceGUIManager* manager = nullptr;

private:
    std::unique_ptr<engine::PreferencesStore> store_;
    std::string previousRoot_;
};

TEST_F(DistanceGUIManagerTest, StartsFromTheStoredBestDistance) {
    EXPECT_EQ(DistanceGUIManager::distanceGUI.get(), manager);
    EXPECT_FLOAT_EQ(manager->BestDistance, 100.0f);
    EXPECT_EQ(manager->Score, 0);
}

TEST_F(DistanceGUIManagerTest, AHeadShotShowsTwiceTheDistanceForOneSecondAndRaisesTheBest) {
    manager->hitType = DistanceGUIManager::HeadShotText();
    // The text comes from the string tables; this fails early if they did not load, before the
    // label is compared.
    ASSERT_EQ(manager->hitType, "Head Shot");
    manager->AddScore(10, 123.7f, 0);
    tw.Frames(1);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(label->text(), "Head Shot 247 m.\n");
    // Twice 123.7 is 247.4. The record keeps the fraction, while the label shows it cut to 247.
    EXPECT_FLOAT_EQ(manager->BestDistance, 247.4f);
    EXPECT_FLOAT_EQ(Datas::PlayerData::BestDistance(), 247.4f);

    tw.Frames(50);  // still inside the second
    EXPECT_TRUE(Shown());
    // One frame and then 50 make 51, short of the 60 in a second; these 12 bring it to 63.
    tw.Frames(12);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(manager->hitType.empty());
    EXPECT_FALSE(manager->showdistance);
}

TEST_F(DistanceGUIManagerTest, ABodyShotRaisesTheBestButShowsNoLineAndAShorterKillKeepsIt) {
    manager->hitType = "Body";
    manager->AddScore(10, 80.0f, 0);
    tw.Frames(2);
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(Datas::PlayerData::BestDistance(), 160.0f);

    manager->AddScore(10, 30.0f, 0);
    // The latest distance follows the shorter kill (2 x 30 = 60) while the best stays at 2 x 80 =
    // 160.
    EXPECT_FLOAT_EQ(manager->lastestDistance, 60.0f);
    EXPECT_FLOAT_EQ(manager->BestDistance, 160.0f);
    EXPECT_FLOAT_EQ(Datas::PlayerData::BestDistance(), 160.0f);
}

TEST_F(DistanceGUIManagerTest, AKillAtADistanceThatIsNoNumberLeavesTheRecordAsItWas) {
    // An infinite record could never be beaten, and no comparison with NaN holds, so both must be
    // turned away before the score, the line or the store is touched.
    for (float bad : {std::numeric_limits<float>::infinity(), std::nanf("")}) {
        manager->AddScore(10, bad, 0);
        EXPECT_FALSE(manager->showdistance);
        EXPECT_EQ(manager->Score, 0);
        EXPECT_FLOAT_EQ(Datas::PlayerData::BestDistance(), 100.0f);
    }
}

// The expected values fit the 10 points plus the distance cut to whole tens, times 1, 2, 5 or 10:
// 123.7 gives 10 + 120 = 130, and 1600 gives 1610 x 10 = 16100. A limit itself still belongs to
// the lower step, so 500 gives 510 but 500.5 gives 510 x 2 = 1020.
TEST(DistanceGUIManagerScore, TheMultiplierRisesPastFiveHundredThousandAndFifteenHundredMetres) {
    const struct {
        float distance;
        int expected;
    } cases[] = {
        {0.0f, 10},        {123.7f, 130},      {500.0f, 510},      {500.5f, 1020},
        {1000.0f, 2020},   {1000.5f, 5050},    {1500.0f, 7550},    {1600.0f, 16100},
    };
    for (const auto& c : cases) EXPECT_EQ(DistanceGUIManager::KillScore(10, c.distance), c.expected) << c.distance;
    // The multiplied score would not fit an int, so it must stop at the largest value and not wrap
    // round to a negative one.
    EXPECT_EQ(DistanceGUIManager::KillScore(std::numeric_limits<int>::max(), 2000.0f),
              std::numeric_limits<int>::max());
}

}  // namespace
