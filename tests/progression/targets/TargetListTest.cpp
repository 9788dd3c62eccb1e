// The target list: one entry per mission box, titled with the localized "Level" and the level
// number, ticked once passed and pressable while ahead; placeholders once; records added while
// the game runs listed at the next opening.

#include <gtest/gtest.h>

#include "core/data/PlayerData.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "progression/ProgressionFixture.h"
#include "progression/map/MissionBoxManager.h"
#include "progression/map/MissionData.h"
#include "progression/targets/TargetItemElement.h"
#include "progression/targets/TargetView.h"
#include "progression/targets/TargetViewModel.h"

namespace {

// Builds a target popup over a mission box manager whose records the test controls, then reads the
// entries the view made from them. Opening the popup is what creates entries, so the tests change
// the player's level or the records first and then call OpenAndClose. Entries and placeholders
// remain under itemsRoot after closing, which lets a test count them and compare one opening with
// the next.
class TargetListTest : public hf::test::progression::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Managers::MissionBoxManager::ResetForTests();
        for (int i = 0; i < 4; ++i) records[i].thumbnail = "Icons/Target";
        records[0].levelShowId = 5;
        records[1].levelShowId = 15;
        records[2].levelShowId = 30;
        records[3].levelShowId = 45;
        boxes = &tw.Make("Boxes").AddComponent<Managers::MissionBoxManager>();
        // The fourth record is held back so that a test can add it between two openings.
        boxes->missionDatas = {&records[0], &records[1], &records[2]};
        vm = &MakeScreen<ViewModels::TargetViewModel, Views::TargetView>("Targets");
        Views::TargetView& v = *vm->View();
        v.openAnimation.duration = 0.1f;
        v.closeAnimation.duration = 0.1f;
        v.targetElement = engine::TemplateRef("UI/Progression/TargetEntry");
        v.fakeElement = engine::TemplateRef("UI/Progression/TargetPlaceholder");
        v.itemsRoot = &tw.Make("Items", v.contentRoot.get());
        v.closeButton = &tw.Make("Close", v.contentRoot.get()).AddComponent<engine::ui::Button>();
        // Comes after the templates, the root and the close button are wired, as the screen is
        // initialized with them.
        InitializeScreens();
    }
    void TearDown() override {
        Managers::MissionBoxManager::ResetForTests();
        ScreenTest::TearDown();
    }
    void OpenAndClose() {
        vm->Open();
        // Twice the 0.1 s animation, so the popup is fully open when Close is pressed and fully
        // closed on return.
        Seconds(0.2f);
        vm->View()->closeButton->Press();
        Seconds(0.2f);
    }
    int Children() const { return static_cast<int>(vm->View()->itemsRoot->transform().children().size()); }

    Datas::MissionData records[4];
    Managers::MissionBoxManager* boxes = nullptr;
    ViewModels::TargetViewModel* vm = nullptr;
};

TEST_F(TargetListTest, PassedLevelsAreTickedAndOnlyLevelsAheadArePressable) {
    // Equal to the second record's level, to fix the boundary: 5 and 15 count as passed, and only
    // 30 is still ahead.
    Datas::PlayerData::SetLastPlayedLevel(15);
    int closed = 0;
    vm->Model()->CloseAction = [&] { ++closed; };
    OpenAndClose();
    EXPECT_EQ(closed, 1);
    const auto& entries = vm->View()->lockElements;
    ASSERT_EQ(entries.size(), 3u);
    const struct {
        const char* title;
        bool ticked, pressable;
    } want[] = {{"Level5", true, false}, {"Level15", true, false}, {"Level30", false, true}};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i]->TargetName->text(), want[i].title);
        EXPECT_EQ(entries[i]->check->activeSelf(), want[i].ticked) << want[i].title;
        EXPECT_EQ(entries[i]->button->interactable(), want[i].pressable) << want[i].title;
    }
}

TEST_F(TargetListTest, ReopeningAddsOnlyRecordsNewSinceTheLastOpening) {
    OpenAndClose();
    // The first opening adds one entry per record and the full set of placeholders.
    EXPECT_EQ(Children(), 3 + ViewModels::TargetViewModel::PlaceholderCount);
    OpenAndClose();
    EXPECT_EQ(Children(), 3 + ViewModels::TargetViewModel::PlaceholderCount) << "nothing added twice";
    boxes->missionDatas.push_back(&records[3]);
    OpenAndClose();
    // Exactly one child more: the new record gets its entry, while the old entries and the
    // placeholders are not made again.
    EXPECT_EQ(Children(), 4 + ViewModels::TargetViewModel::PlaceholderCount);
    EXPECT_EQ(vm->View()->lockElements.back()->levelId, 45);
    // New entries are appended at the end, so the last sibling index is the child count less one.
    EXPECT_EQ(vm->View()->lockElements.back()->transform().GetSiblingIndex(), Children() - 1)
        << "listed after the placeholders";
}

}  // namespace
