/*
 * Works out which day of the reward week it is from dates kept in PlayerData, and publishes that
 * day's slot through TodayItem. Construction does all of this once, in a fixed order: the
 * view-model gives the view, the view gives the slots, and the slots are searched for today's.
 * Later calls only open, close or restart the week.
 */
#include "progression/daily/DailyRewardModel.h"

#include <utility>

#include "core/data/PlayerData.h"
#include "core/ui/UIModule.h"
#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "progression/daily/DailyRewardViewModel.h"

namespace Models {

using Datas::PlayerData;

DailyRewardModel::DailyRewardModel() {
    if (auto module = Kalmora::Core::UIModule::Instance()) viewModel = module->Get<ViewModels::DailyRewardViewModel>();
    BuildSlots();
    WorkOutDay();
}

// Keys start at 1 to match _playedDay. Without a view the map stays empty, and TodayItem then
// holds no slot.
void DailyRewardModel::BuildSlots() {
    DailyRewardItems.clear();
    ViewModels::DailyRewardViewModel* vm = viewModel.get();
    Views::DailyRewardView* view = vm ? vm->View() : nullptr;
    if (!view) return;
    int key = 1;
    for (const auto& slot : view->dailyRewardItemsDataList) DailyRewardItems[key++] = slot;
}

void DailyRewardModel::WorkOutDay() {
    const engine::DateTime now = engine::DateTime::Now();
    _currentPlayDate = now;
    if (PlayerData::IsFirstDay()) {
        _firstPlayDate = now;
        PlayerData::SetFirstPlayDate(now);
        PlayerData::SetLastPlayDate(now);
        PlayerData::SetIsFirstDay(false);
    } else if (auto first = PlayerData::FirstPlayDate()) {
        _firstPlayDate = *first;
    } else {
        // A week in progress without a readable start cannot be counted: start a new one.
        engine::log::Warning("[DailyRewardModel]: the week's start is missing; a new week starts.");
        DailyRewardReset();
    }

    // Read after the first-run branch, which stores this date, and before the week reset below,
    // which overwrites it.
    const std::optional<engine::DateTime> lastDay = PlayerData::LastPlayDate();
    if (DaysBetween(_firstPlayDate, now) >= DaysInWeek) DailyRewardReset();
    // A missing date counts as 0 days, so it neither opens a new day nor restarts the week.
    const int sinceLastDay = lastDay ? DaysBetween(*lastDay, now) : 0;
    // Whole days decide: 30 hours give 1 and open a new day, while 50 hours give 2 and restart the
    // week.
    if (sinceLastDay >= 2) {
        DailyRewardReset();
    } else if (sinceLastDay == 1) {
        PlayerData::SetIsTodayRewardTaken(false);
        PlayerData::SetLastPlayDate(now);
    }

    // Counted after the resets, because they move _firstPlayDate. A start 47 hours ago gives 1
    // whole day, so day 2.
    _playedDay = DaysBetween(_firstPlayDate, now) + 1;
    engine::Ref<DailyRewardItemModel> today;
    if (_playedDay >= 1 && _playedDay <= DaysInWeek) {
        if (auto it = DailyRewardItems.find(_playedDay); it != DailyRewardItems.end()) today = it->second;
    }
    TodayItem.set_Value(today);
}

// Leaves _playedDay and TodayItem as they are; WorkOutDay sets both after its own calls.
void DailyRewardModel::DailyRewardReset() {
    engine::log::Info("Daily reward reset");
    const engine::DateTime now = engine::DateTime::Now();
    _firstPlayDate = now;
    PlayerData::SetFirstPlayDate(now);
    PlayerData::SetLastPlayDate(now);
    PlayerData::SetIsFirstDay(false);
    PlayerData::SetIsTodayRewardTaken(false);
}

void DailyRewardModel::Open() {
    if (ViewModels::DailyRewardViewModel* vm = viewModel.get()) vm->Open();
}

void DailyRewardModel::Close() {
    engine::tween::KillAll();
    if (ViewModels::DailyRewardViewModel* vm = viewModel.get()) vm->Close(CloseAction);
}

int DailyRewardModel::DaysBetween(const engine::DateTime& from, const engine::DateTime& to) {
    return (to - from).Days();
}

}  // namespace Models
