// The seven-day calendar across game starts: the day counted in whole days from the week's
// first moment, a new day 24 hours after the current one began, a new week after the seventh day
// or a missed day, the take once a day, the video's doubled payout (safe against the failure
// report that follows a watched video), and a take refused when there is no slot for today.

#include <gtest/gtest.h>

#include <array>

#include "core/data/ItemData.h"
#include "core/data/PlayerData.h"
#include "economy/inventory/InventoryManager.h"
#include "economy/shop/ShopManager.h"
#include "engine/core/DateTime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "progression/ProgressionFixture.h"
#include "progression/daily/DailyRewardItemData.h"
#include "progression/daily/DailyRewardItemModel.h"
#include "progression/daily/DailyRewardView.h"
#include "progression/daily/DailyRewardViewModel.h"

namespace {

using Datas::PlayerData;

class DailyRewardTest : public hf::test::progression::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        clock().Set(engine::DateTime(2026, 3, 2, 9, 0, 0));
        vm = &MakeScreen<ViewModels::DailyRewardViewModel, Views::DailyRewardView>("Daily");
        Views::DailyRewardView& v = *vm->View();
        v.openAnimation.duration = 0.1f;
        v.closeAnimation.duration = 0.1f;
        engine::GameObject& content = *v.contentRoot;
        for (int day = 0; day < 7; ++day) {
            // Coins on odd days, diamonds on even ones: day 1 gives 100 coins, day 2 2 diamonds...
            records[day].coinReward = day % 2 == 0 ? 100 * (day + 1) : 0;
            records[day].diamondReward = day % 2 == 0 ? 0 : day + 1;
            engine::GameObject& go = tw.Make("Day" + std::to_string(day + 1), &content);
            go.AddComponent<engine::ui::Image>();
            auto& slot = go.AddComponent<Models::DailyRewardItemModel>();
            slot.dailyRewardItemData = &records[day];
            slot.okImage = &tw.Make("Tick", &go).AddComponent<engine::ui::Image>();
            slot.infoText = &tw.Make("Info", &go).AddComponent<engine::ui::Label>();
            slot.fxObject = &tw.Make("Fx", &go);
            v.dailyRewardItemsDataList.emplace_back(&slot);
        }
        v.closeButton = &tw.Make("Close", &content).AddComponent<engine::ui::Button>();
        v.takeRewardButton = &tw.Make("Take", &content).AddComponent<engine::ui::Button>();
        v.adRewardButton = &tw.Make("Video", &content).AddComponent<engine::ui::Button>();
        PlayerData::SetCoin(0);
        PlayerData::SetDiamond(0);
    }

    // A game start HOURS after the previous one: the day is worked out and the calendar styled.
    Models::DailyRewardModel& StartAfter(double hours) {
        clock().Advance(engine::TimeSpan::FromHours(hours));
        InitializeScreens();
        vm->AdjustDailyRewards();
        return *vm->Model();
    }
    void OpenPopup() {
        vm->Open();
        Seconds(0.3f);
    }
    bool TakeUsable() const { return vm->View()->takeRewardButton->interactable(); }
    bool Ticked(int day) const { return vm->View()->dailyRewardItemsDataList[day - 1]->OkImage()->gameObject().activeSelf(); }

    std::array<Datas::DailyRewardItemData, 7> records;
    ViewModels::DailyRewardViewModel* vm = nullptr;
};

TEST_F(DailyRewardTest, EachDayIsTakenOnceAndTheNextDayBeginsADayAfterTheLast) {
    struct Start {
        double hoursLater;
        int day;
        bool alreadyTaken;
        bool take;
    };
    const Start starts[] = {
        {0, 1, false, true},    // first run
        {5, 1, true, false},    // same day: taken
        {20, 2, false, true},   // 25 h after the week began: day 2
        {20, 2, true, false},   // 20 h after day 2 began, 45 h into the week: still day 2
        {5, 3, false, false},   // 25 h after day 2 began, 50 h into the week: day 3
    };
    int coins = 0;
    int diamonds = 0;
    for (const Start& s : starts) {
        Models::DailyRewardModel& m = StartAfter(s.hoursLater);
        ASSERT_EQ(m.playedDay(), s.day) << s.hoursLater << " h later";
        EXPECT_EQ(PlayerData::IsTodayRewardTaken(), s.alreadyTaken) << "day " << s.day;
        EXPECT_EQ(TakeUsable(), !s.alreadyTaken) << "day " << s.day;
        EXPECT_EQ(Ticked(s.day), s.alreadyTaken) << "day " << s.day;
        if (s.day > 1) {
            EXPECT_TRUE(Ticked(s.day - 1)) << "past days are ticked";
        }
        if (!s.take) continue;
        OpenPopup();
        vm->View()->takeRewardButton->Press();
        coins += records[s.day - 1].coinReward;
        diamonds += records[s.day - 1].diamondReward;
        EXPECT_TRUE(PlayerData::IsTodayRewardTaken());
        EXPECT_TRUE(Ticked(s.day));
        Seconds(0.3f);
        EXPECT_FALSE(vm->View()->IsActive()) << "the take closes the popup";
    }
    EXPECT_EQ(PlayerData::Coin(), coins);
    EXPECT_EQ(PlayerData::Diamond(), diamonds);
}

TEST_F(DailyRewardTest, AMissedDayOrAFullWeekStartsOver) {
    StartAfter(0);
    EXPECT_EQ(StartAfter(30).playedDay(), 2);
    EXPECT_EQ(StartAfter(49).playedDay(), 1) << "49 h after the last new day: a new week";
    EXPECT_FALSE(PlayerData::IsTodayRewardTaken());

    // A start every day: the eighth start, 7 days after the week's first moment, is day 1 again.
    int day = 0;
    for (int start = 0; start < 7; ++start) day = StartAfter(24.5).playedDay();
    EXPECT_EQ(day, 1);
    EXPECT_FALSE(Ticked(7));
}

TEST_F(DailyRewardTest, TheVideoPaysTwiceOnceADay) {
    StartAfter(0);
    StartAfter(25);  // day 2: 2 diamonds
    OpenPopup();
    Models::DailyRewardItemModel* today = vm->Model()->GetTodaysReward();
    ASSERT_NE(today, nullptr);
    vm->VideoSucceeded(today);
    // A watched video reports its failure action at the ad's close, after the success.
    vm->VideoFailed();
    EXPECT_EQ(PlayerData::Diamond(), 4);
    EXPECT_TRUE(PlayerData::IsTodayRewardTaken());
    EXPECT_FALSE(TakeUsable()) << "the failure after the success does not re-arm the take";
    EXPECT_FALSE(vm->View()->adRewardButton->gameObject().activeSelf());
    vm->VideoSucceeded(today);
    vm->View()->takeRewardButton->Press();
    EXPECT_EQ(PlayerData::Diamond(), 4);
}

TEST_F(DailyRewardTest, AFailedVideoLeavesTheRewardToTake) {
    StartAfter(0);
    OpenPopup();
    vm->View()->takeRewardButton->set_interactable(false);
    vm->VideoFailed();
    EXPECT_TRUE(TakeUsable());
    EXPECT_TRUE(vm->View()->adRewardButton->gameObject().activeSelf());
    EXPECT_EQ(PlayerData::Coin(), 0);
    EXPECT_FALSE(PlayerData::IsTodayRewardTaken());
}

TEST_F(DailyRewardTest, AClockSetBackBeforeTheWeekMakesTheTakeInert) {
    StartAfter(0);
    Models::DailyRewardModel& m = StartAfter(-30);
    EXPECT_LE(m.playedDay(), 0);
    EXPECT_EQ(m.GetTodaysReward(), nullptr);
    EXPECT_FALSE(TakeUsable());
    EXPECT_FALSE(vm->View()->adRewardButton->interactable());

    OpenPopup();
    vm->TakeRewardButtonClick(m.GetTodaysReward());
    vm->VideoSucceeded(m.GetTodaysReward());
    EXPECT_EQ(PlayerData::Coin(), 0);
    EXPECT_EQ(PlayerData::Diamond(), 0);
    EXPECT_FALSE(PlayerData::IsTodayRewardTaken());
}

TEST_F(DailyRewardTest, AnItemSlotUnlocksAndSelectsItsItemUnlessItIsOwned) {
    Managers::InventoryManager::ResetForTests();
    Managers::ShopManager::ResetForTests();
    Datas::ItemData rifle;
    rifle.id = "103";
    rifle.itemName = "Falcon";
    rifle.thumbnail = "Icons/Sniper_103";
    records[0].coinReward = 0;
    records[0].rewardedItem = &rifle;

    StartAfter(0);
    EXPECT_FALSE(vm->View()->adRewardButton->gameObject().activeSelf()) << "no doubling for an item";
    EXPECT_EQ(vm->View()->dailyRewardItemsDataList[0]->InfoText()->text(), "Falcon");
    OpenPopup();
    vm->View()->takeRewardButton->Press();
    auto inventory = Managers::InventoryManager::Instance();
    ASSERT_TRUE(inventory);
    EXPECT_EQ(inventory->GetQuantity("103"), 1);
    EXPECT_EQ(PlayerData::SelectedSniperWeapon(), "103");
    EXPECT_TRUE(PlayerData::IsTodayRewardTaken());
    Seconds(0.3f);

    // A new week on a later start, with the item owned and another one selected meanwhile.
    PlayerData::SetSelectedSniperWeapon("100");
    StartAfter(24 * 8);
    OpenPopup();
    vm->View()->takeRewardButton->Press();
    EXPECT_EQ(inventory->GetQuantity("103"), 1) << "an owned item is not given again";
    EXPECT_EQ(PlayerData::SelectedSniperWeapon(), "100");
    EXPECT_TRUE(PlayerData::IsTodayRewardTaken());
    Managers::InventoryManager::ResetForTests();
    Managers::ShopManager::ResetForTests();
}

}  // namespace
