#pragma once
// The seven-day reward calendar. The week starts on the first run; today's slot is the number of
// whole days (completed 24-hour periods) since the week's first moment, plus one. A new day begins
// 24 hours after the stored start of the current day (LastPlayDate moves to the moment the game is
// first started on the new day). The week starts over after the seventh day or after a missed
// day. The day is worked out once, when the model is built at game-scene start.
//
// Take pays today's slot once per day; take by video pays coins or diamonds twice. A take with no
// slot for today (the device clock set back before the week's start, or a calendar with a missing
// slot) is refused with a log line and changes nothing.

#include <functional>
#include <map>
#include <optional>

#include "core/util/Subject.h"
#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "progression/daily/DailyRewardItemModel.h"

namespace ViewModels {
class DailyRewardViewModel;
}

namespace Models {

class DailyRewardModel {
public:
    // Slots of the calendar.
    static constexpr int DaysInWeek = 7;

    DailyRewardModel();

    // Keys 1 to the number of slots, in the view's list order.
    std::map<int, engine::Ref<DailyRewardItemModel>> DailyRewardItems;
    // The registered daily-reward view-model; looked up at construction.
    engine::Ref<ViewModels::DailyRewardViewModel> viewModel;
    // Today's slot, or none.
    Utilities::Subject<engine::Ref<DailyRewardItemModel>> TodayItem;
    engine::DateTime _currentPlayDate;
    engine::DateTime _firstPlayDate;
    // Today's day number, 1 to 7 (0 or less when the clock lies before the week's start).
    int _playedDay = 0;
    // Nothing sets it: the popup closes without a callback.
    std::function<void()> CloseAction;

    int playedDay() const { return _playedDay; }
    DailyRewardItemModel* GetTodaysReward() const { return TodayItem.Value().get(); }
    // Starts a new week now.
    void DailyRewardReset();
    // Framework open without a callback.
    void Open();
    // Stops every ordinary tween, then the framework close with CloseAction.
    void Close();

    // The whole days from FROM to TO (the day component of the difference).
    static int DaysBetween(const engine::DateTime& from, const engine::DateTime& to);

private:
    void BuildSlots();
    void WorkOutDay();
};

}  // namespace Models
