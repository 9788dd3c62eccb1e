// The countdown to the next daily reward: 24 hours after the current day began, as hours,
// minutes and seconds (days not shown), each component with its minus sign once the time is up.

#include <gtest/gtest.h>

#include "core/data/PlayerData.h"
#include "engine/core/DateTime.h"
#include "engine/ui/Label.h"
#include "progression/ProgressionFixture.h"
#include "progression/map/CountDownManager.h"

namespace {

class CountDownTest : public hf::test::progression::ScreenTest {};

TEST_F(CountDownTest, ShowsTheTimeLeftUntilADayAfterTheDayBegan) {
    const engine::DateTime dayStart(2026, 5, 1, 8, 0, 0);
    clock().Set(dayStart);
    Datas::PlayerData::SetLastPlayDate(engine::DateTime::Now());
    auto& countdown = tw.Make("Countdown").AddComponent<Managers::CountDownManager>();
    countdown.countDownText = &countdown.gameObject().AddComponent<engine::ui::Label>();

    struct Case {
        double secondsLater;
        const char* text;
    };
    const Case cases[] = {
        {60, "23:59:00"},
        {5400, "22:30:00"},
        {86399, "00:00:01"},
        {86400 + 3723, "-01:-02:-03"},
        {50 * 3600, "-02:00:00"},  // days are not shown
    };
    for (const Case& c : cases) {
        // Half a second off the whole second, away from the day's end: the frame's own step of
        // the clock then leaves the shown seconds where the case says.
        const double offset = c.secondsLater < 86400 ? -0.5 : 0.5;
        clock().Set(dayStart.AddSeconds(c.secondsLater + offset));
        tw.Frames(1);
        EXPECT_EQ(countdown.countDownText->text(), c.text) << c.secondsLater << " s after the day began";
    }
}

}  // namespace
