/*
 * Checks tick-based time spans and dates, their 64-bit stored form, their text form and the wall
 * clocks that supply the current time and zone offset. Expected values are mostly literal tables
 * worked out by hand, so a change in rounding, clamping or bit layout shows up as a wrong number.
 * Conversions take their offset either from a clock passed in or from the process-wide active
 * clock, which tests swap through a scope object. Equality of dates ignores their kind, so tests
 * that care about the kind compare it separately.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

// The date tables below count in ticks, and one hour is the unit by which stored instants overrun
// either end of the range.
constexpr std::int64_t kHour = TimeSpan::TicksPerHour;
// Bit 63 marks a local time in the binary form. The literal is too big for a signed 64-bit
// integer, hence the unsigned literal and the cast; the result is negative.
constexpr std::int64_t kLocalBit = static_cast<std::int64_t>(0x8000'0000'0000'0000ull);
// Bit 62 marks UTC. The largest valid tick count, about 3.16e18, is below 2^62, about 4.61e18, so
// both flags sit clear of the ticks.
constexpr std::int64_t kUtcBit = 0x4000'0000'0000'0000ll;

// Makes CLOCK the active wall clock for one test.
class ActiveClockScope {
public:
    // Only the address is handed over, so the clock has to outlive the scope. Declare the clock
    // first and the scope after it.
    explicit ActiveClockScope(WallClock& clock) { SetActiveWallClock(&clock); }
    // Goes back to the system clock, not to whichever clock was active before, so an inner scope
    // would end an outer one's effect too.
    ~ActiveClockScope() { SetActiveWallClock(nullptr); }
    // A copy would reset the active clock when it died, while the first scope was still meant to
    // hold.
    ActiveClockScope(const ActiveClockScope&) = delete;
    ActiveClockScope& operator=(const ActiveClockScope&) = delete;
};

// The clock keeps its default time; only the offset differs. Positive hours lie east of Greenwich.
ManualWallClock ClockWithOffset(double hours) {
    ManualWallClock clock;
    clock.SetLocalOffset(TimeSpan::FromHours(hours));
    return clock;
}

TEST(TimeSpan, UnitsAndComponents) {
    // This fixes the unit: 10,000,000 ticks to a second, so one tick is 100 ns. The 0.00005 ms on
    // the next line is 50 ns, half a tick, and rounds up to 1.
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00005).Ticks(), 1);  // rounded to the nearest tick
    EXPECT_EQ(TimeSpan::FromMinutes(2).Ticks(), 2 * TimeSpan::TicksPerMinute);
    // Three arguments mean hours, minutes, seconds. With four or five, days come first, and the
    // fifth is milliseconds.
    EXPECT_EQ(TimeSpan::FromDays(1), TimeSpan(24, 0, 0));
    EXPECT_DOUBLE_EQ(TimeSpan(1, 30, 0).TotalHours(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan(0, 0, 90).TotalMinutes(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);

    const TimeSpan span(2, 3, 4, 5, 6);
    EXPECT_EQ(span.Days(), 2);
    EXPECT_EQ(span.Hours(), 3);
    EXPECT_EQ(span.Minutes(), 4);
    EXPECT_EQ(span.Seconds(), 5);
    EXPECT_EQ(span.Milliseconds(), 6);
    // Components of a negative span carry its sign.
    const TimeSpan negative = -TimeSpan::FromHours(1.5);
    // Minus 1.5 hours splits into -1 hour and -30 minutes, so the parts still add up to the whole.
    // Duration drops the sign and gives 90 minutes.
    EXPECT_EQ(negative.Hours(), -1);
    EXPECT_EQ(negative.Minutes(), -30);
    EXPECT_EQ(negative.Duration(), TimeSpan::FromMinutes(90));

    // Doubles that no tick count can express still need a defined result: not-a-number becomes
    // zero, and huge values stop at the nearest end. Converting them straight to an integer would
    // be undefined behaviour.
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan::Zero);
    EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue);
    EXPECT_EQ(TimeSpan::FromDays(-1e300), TimeSpan::MinValue);
    EXPECT_LT(TimeSpan(0, 0, 1), TimeSpan(0, 0, 2));
    EXPECT_EQ(TimeSpan(0, 0, 10) * 1.5, TimeSpan(0, 0, 15));
    EXPECT_EQ(TimeSpan(0, 0, 10) / 4.0, TimeSpan::FromSeconds(2.5));
    // A span divided by a number is a span, but a span divided by a span is a plain ratio: 10 s /
    // 4 s = 2.5.
    EXPECT_DOUBLE_EQ(TimeSpan(0, 0, 10) / TimeSpan(0, 0, 4), 2.5);
}

TEST(TimeSpan, Text) {
    // The day part and its dot appear only for spans of a day or more, the seven-digit fraction
    // only when it is not zero, and one minus sign stands for the whole value.
    const struct {
        TimeSpan span;
        const char* text;
    } cases[] = {{TimeSpan(1, 30, 0), "01:30:00"},          {TimeSpan(2, 0, 0, 5), "2.00:00:05"},
                 {TimeSpan::FromSeconds(1.5), "00:00:01.5000000"}, {-TimeSpan(0, 5, 0), "-00:05:00"},
                 {TimeSpan::Zero, "00:00:00"},              {-TimeSpan(3, 1, 0, 0), "-3.01:00:00"}};
    for (const auto& c : cases) EXPECT_EQ(c.span.ToString(), c.text);
    EXPECT_FALSE(TimeSpan::MinValue.ToString().empty());
}

TEST(DateTime, CalendarFields) {
    // Ticks count from midnight on 1 January of year 1, which is 0. Day 60 of 2000 is 31 + 29, and
    // 2024 ends on day 366. In the last row MaxTicks is the final tick of the day, so its midnight
    // is one day back plus one tick.
    const struct {
        int y, m, d;
        std::int64_t ticks;
        DayOfWeek weekday;
        int dayOfYear;
    } cases[] = {{1, 1, 1, 0, DayOfWeek::Monday, 1},
                 {1970, 1, 1, 621'355'968'000'000'000, DayOfWeek::Thursday, 1},
                 {2000, 2, 29, 630'873'792'000'000'000, DayOfWeek::Tuesday, 60},
                 {2026, 1, 1, 639'028'224'000'000'000, DayOfWeek::Thursday, 1},
                 {2024, 12, 31, 638'712'000'000'000'000, DayOfWeek::Tuesday, 366},
                 {9999, 12, 31, DateTime::MaxTicks - TimeSpan::TicksPerDay + 1, DayOfWeek::Friday, 365}};
    for (const auto& c : cases) {
        const DateTime d(c.y, c.m, c.d);
        SCOPED_TRACE(d.ToString());
        EXPECT_EQ(d.Ticks(), c.ticks);
        EXPECT_EQ(d.Year(), c.y);
        EXPECT_EQ(d.Month(), c.m);
        EXPECT_EQ(d.Day(), c.d);
        EXPECT_EQ(d.DayOfWeek(), c.weekday);
        EXPECT_EQ(d.DayOfYear(), c.dayOfYear);
    }
    const DateTime t(2026, 7, 15, 13, 45, 30, 250, DateTimeKind::Utc);
    EXPECT_EQ(t.Hour(), 13);
    EXPECT_EQ(t.Minute(), 45);
    EXPECT_EQ(t.Second(), 30);
    EXPECT_EQ(t.Millisecond(), 250);
    EXPECT_EQ(t.Kind(), DateTimeKind::Utc);
    // Date cuts the time but keeps the kind. The comparison alone would not show that, so the next
    // line checks the kind.
    EXPECT_EQ(t.Date(), DateTime(2026, 7, 15));
    EXPECT_EQ(t.Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(t.TimeOfDay(), TimeSpan(0, 13, 45, 30, 250));
    // The 250 ms are left out of the text, so this form does not round-trip fractions.
    EXPECT_EQ(t.ToString(), "2026-07-15 13:45:30");

    // Century years are leap years only when divisible by 400, which separates 1900 from 2000.
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    // An impossible month yields 0 days, a value callers can test for.
    EXPECT_EQ(DateTime::DaysInMonth(2024, 13), 0);
}

TEST(DateTime, DayNumbersAndDatesAgreeAcrossTheRange) {
    // Walking day by day, each date follows the last and converts back to the same ticks.
    int lastYear = 0, lastMonth = 0, lastDay = 0;
    // Every day near both ends and around the present, every 13th day elsewhere.
    for (std::int64_t day = 0; day < 3'652'059;
         day += (day < 1000 || day > 3'651'000 || (day > 693'000 && day < 767'000)) ? 1 : 13) {
        const DateTime d(day * TimeSpan::TicksPerDay);
        // Goes from ticks to a date and back. ASSERT ends the test at the first bad day instead of
        // reporting thousands.
        ASSERT_EQ(DateTime(d.Year(), d.Month(), d.Day()).Ticks(), d.Ticks()) << d.ToString();
        ASSERT_TRUE(DateTime::IsValidDate(d.Year(), d.Month(), d.Day())) << d.ToString();
        // Packing the parts as yyyymmdd makes one integer comparison order the dates: 20240229
        // comes before 20240301. The starting zeros let the first day pass.
        ASSERT_GE(d.Year() * 10000 + d.Month() * 100 + d.Day(), lastYear * 10000 + lastMonth * 100 + lastDay);
        lastYear = d.Year();
        lastMonth = d.Month();
        lastDay = d.Day();
    }
    EXPECT_EQ(DateTime::MaxValue.ToString(), "9999-12-31 23:59:59");
}

TEST(DateTime, ArithmeticClampsAndKeepsKind) {
    const DateTime start(2024, 1, 31, 10, 0, 0, DateTimeKind::Local);
    // When the target month is shorter, the day drops to its last one: 31 January gives 29
    // February in 2024, 28 February in 2025 and 30 November in 2023. The time of day is untouched.
    EXPECT_EQ(start.AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0));
    EXPECT_EQ(start.AddMonths(13), DateTime(2025, 2, 28, 10, 0, 0));
    EXPECT_EQ(start.AddMonths(-2), DateTime(2023, 11, 30, 10, 0, 0));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(start.AddMonths(1).Kind(), DateTimeKind::Local);
    // Fractions count: a day and a half after 31 January 10:00 is 1 February 22:00.
    EXPECT_EQ(start.AddDays(1.5), DateTime(2024, 2, 1, 22, 0, 0));
    EXPECT_EQ(start.AddHours(-10), DateTime(2024, 1, 31));
    EXPECT_EQ(start.AddSeconds(0.25).Millisecond(), 250);
    EXPECT_EQ(start.AddMinutes(90).Hour(), 11);
    EXPECT_EQ((start + TimeSpan(1, 0, 0)).Hour(), 11);
    EXPECT_EQ((start - TimeSpan(1, 0, 0)).Hour(), 9);
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 1), TimeSpan::FromDays(29));
    EXPECT_LT(DateTime(2024, 3, 1), DateTime(2024, 3, 2));
    // Kinds do not take part in comparison.
    EXPECT_EQ(DateTime(2024, 3, 1, DateTimeKind::Utc), DateTime(2024, 3, 1, DateTimeKind::Local));

    // Results outside the range stop at its ends. Adding the extreme spans checks that the limit
    // also holds where a plain 64-bit sum might overflow.
    EXPECT_EQ(DateTime::MaxValue.AddDays(1), DateTime::MaxValue);
    EXPECT_EQ(DateTime::MinValue.AddSeconds(-1), DateTime::MinValue);
    EXPECT_EQ(DateTime::MaxValue.Add(TimeSpan::MaxValue), DateTime::MaxValue);
    EXPECT_EQ(DateTime::MinValue.Add(TimeSpan::MinValue), DateTime::MinValue);
    EXPECT_EQ(DateTime::MaxValue.AddMonths(1), DateTime::MaxValue);
    // A negative tick count is clamped in the constructor too, so no date lies before year 1.
    EXPECT_EQ(DateTime(-5), DateTime::MinValue);
}

TEST(DateTime, InvalidPartsAreLoggedAndClamped) {
    log::Capture capture;
    EXPECT_EQ(DateTime(2023, 2, 30), DateTime(2023, 2, 28));
    // Each part is clamped by itself, month 13 to 12 and hour 25 to 23, yet the date logs one
    // error. Three bad dates therefore give a count of three.
    EXPECT_EQ(DateTime(2023, 13, 1, 25, 0, 0), DateTime(2023, 12, 1, 23, 0, 0));
    EXPECT_EQ(DateTime(0, 1, 1), DateTime::MinValue);
    EXPECT_EQ(capture.Count(LogLevel::Error), 3u);
}

TEST(DateTime, BinaryFormKindBits) {
    const DateTime utc(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc);
    const DateTime plain(2026, 3, 1, 12, 0, 0);
    // A UTC date stores its own ticks with bit 62 set; an unspecified one stores bare ticks with
    // both flag bits clear.
    EXPECT_EQ(utc.ToBinary(), utc.Ticks() | kUtcBit);
    EXPECT_EQ(plain.ToBinary(), plain.Ticks());
    for (const DateTime& d : {utc, plain}) {
        const DateTime back = DateTime::FromBinary(d.ToBinary());
        EXPECT_EQ(back.Ticks(), d.Ticks());
        EXPECT_EQ(back.Kind(), d.Kind());
    }
    // Ticks past the valid range clamp instead of failing.
    EXPECT_EQ(DateTime::FromBinary(DateTime::MaxTicks + 1000), DateTime::MaxValue);
}

TEST(DateTime, LocalBinaryFormStoresTheUtcInstant) {
    // Stored ticks are local time minus offset: 12:00 at +3 is stored as 09:00, at -5 as 17:00,
    // and 23:59:59.999 at +5:45 as 18:14:59.999. In the year 1 row, 01:00 minus 2 hours is -1
    // hour, kept as 2^62 minus one hour. The last row overruns MaxTicks by 12 hours but stays
    // below 2^62, so the two overruns remain distinguishable.
    const struct {
        double offsetHours;
        DateTime local;
        std::int64_t storedTicks;  // the UTC ticks in the low bits
    } cases[] = {
        {3.0, DateTime(2026, 3, 1, 12, 0, 0, DateTimeKind::Local), DateTime(2026, 3, 1, 9, 0, 0).Ticks()},
        {-5.0, DateTime(2026, 3, 1, 12, 0, 0, DateTimeKind::Local), DateTime(2026, 3, 1, 17, 0, 0).Ticks()},
        {5.75, DateTime(2019, 12, 31, 23, 59, 59, 999, DateTimeKind::Local),
         DateTime(2019, 12, 31, 18, 14, 59, 999).Ticks()},
        {0.0, DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Local), DateTime(2026, 1, 1).Ticks()},
        // East of Greenwich in the first hour of year 1 the UTC instant is before year 1: it is
        // stored wrapped below 2^62.
        {2.0, DateTime(1, 1, 1, 1, 0, 0, DateTimeKind::Local), kUtcBit - kHour},
        // West of Greenwich at the very end, the UTC instant is past the last valid tick.
        {-12.0, DateTime::SpecifyKind(DateTime::MaxValue, DateTimeKind::Local), DateTime::MaxTicks + 12 * kHour},
    };
    for (const auto& c : cases) {
        ManualWallClock clock = ClockWithOffset(c.offsetHours);
        // The calls below pass no clock and so use the active one. This is declared after the
        // clock, so it is destroyed before it.
        ActiveClockScope scope(clock);
        SCOPED_TRACE(::testing::Message() << c.local.ToString() << " at offset " << c.offsetHours);
        const std::int64_t binary = c.local.ToBinary();
        EXPECT_EQ(binary, c.storedTicks | kLocalBit);
        EXPECT_LT(binary, 0);  // the local bit reads as the sign

        // Stored as decimal text (as a preference string would be) and read back exactly.
        const std::string text = std::to_string(binary);
        long long parsed = 0;
        ASSERT_TRUE(text::ParseInt(text, parsed));
        // Reading has to undo both overruns: a wrapped value near 2^62 means an instant before
        // year 1, and one just past MaxTicks must get its offset back before any clamping.
        const DateTime back = DateTime::FromBinary(parsed);
        EXPECT_EQ(back.Ticks(), c.local.Ticks());
        EXPECT_EQ(back.Kind(), DateTimeKind::Local);
        EXPECT_EQ(back.ToBinary(), binary);
    }
}

TEST(DateTime, LocalBinaryFormReadsAsTheSameInstantUnderAnotherOffset) {
    const ManualWallClock written = ClockWithOffset(3.0);
    const ManualWallClock read = ClockWithOffset(-5.0);
    const DateTime local(2026, 3, 1, 12, 0, 0, DateTimeKind::Local);
    // 12:00 at +3 is stored as 09:00 UTC, which a reader at -5 sees as 04:00. The clock face
    // changes and the instant does not, as the UTC comparison below confirms.
    const DateTime back = DateTime::FromBinary(local.ToBinary(written), read);
    EXPECT_EQ(back, DateTime(2026, 3, 1, 4, 0, 0));
    EXPECT_EQ(back.Kind(), DateTimeKind::Local);
    EXPECT_EQ(back.ToUniversalTime(read), local.ToUniversalTime(written));
    // A stored instant that lands before year 1 in the reader's zone clamps to MinValue.
    const DateTime early(1, 1, 1, 1, 0, 0, DateTimeKind::Local);
    // The stored instant is 01:00 UTC on the first day; three hours west of that would be two
    // hours before year 1.
    EXPECT_EQ(DateTime::FromBinary(early.ToBinary(ClockWithOffset(0.0)), ClockWithOffset(-3.0)), DateTime::MinValue);
}

TEST(DateTime, LocalAndUniversalConversions) {
    const ManualWallClock clock = ClockWithOffset(-3.5);
    const DateTime utc(2026, 6, 1, 2, 0, 0, DateTimeKind::Utc);
    // 02:00 UTC less 3.5 hours is 22:30 on the day before, so the conversion also crosses a month
    // end.
    const DateTime local = utc.ToLocalTime(clock);
    EXPECT_EQ(local, DateTime(2026, 5, 31, 22, 30, 0));
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // A date already of the wanted kind comes back unchanged; applying the offset again would
    // shift it twice.
    EXPECT_EQ(local.ToLocalTime(clock), local);
    EXPECT_EQ(local.ToUniversalTime(clock), utc);
    EXPECT_EQ(local.ToUniversalTime(clock).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc.ToUniversalTime(clock), utc);
    // Unspecified reads as UTC when going local and as local when going to UTC.
    const DateTime plain(2026, 6, 1, 2, 0, 0);
    EXPECT_EQ(plain.ToLocalTime(clock), local);
    // Taken as local time at -3:30, 02:00 becomes 05:30 UTC.
    EXPECT_EQ(plain.ToUniversalTime(clock), DateTime(2026, 6, 1, 5, 30, 0));
}

TEST(DateTime, NowComesFromTheActiveClock) {
    ManualWallClock clock(DateTime(2030, 5, 6, 7, 8, 9, DateTimeKind::Utc));
    clock.SetLocalOffset(TimeSpan(2, 0, 0));
    {
        // The inner block ends this scope early, so that the checks after it see the default
        // clock.
        ActiveClockScope scope(clock);
        EXPECT_EQ(&ActiveWallClock(), &clock);
        EXPECT_EQ(DateTime::UtcNow(), DateTime(2030, 5, 6, 7, 8, 9));
        EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
        EXPECT_EQ(DateTime::Now(), DateTime(2030, 5, 6, 9, 8, 9));
        EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
        // Today is midnight of the local day, not of the UTC day.
        EXPECT_EQ(DateTime::Today(), DateTime(2030, 5, 6));
        // An hour and half a second: 07:08:09 becomes 08:08:09.500.
        clock.AdvanceSeconds(3600.5);
        EXPECT_EQ(DateTime::UtcNow(), DateTime(2030, 5, 6, 8, 8, 9, 500));
        clock.Advance(TimeSpan(1, 0, 0, 0));
        EXPECT_EQ(DateTime::UtcNow().Day(), 7);
    }
    // Without an active clock it is the operating system's again.
    EXPECT_NE(dynamic_cast<SystemWallClock*>(&ActiveWallClock()), nullptr);
    EXPECT_GE(DateTime::UtcNow().Year(), 2024);
}

TEST(WallClock, ManualClockDefaultsAndSet) {
    ManualWallClock clock;
    EXPECT_EQ(clock.UtcNow(), DateTime(2026, 1, 1));
    EXPECT_EQ(clock.UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(clock.LocalOffset(clock.UtcNow()), TimeSpan::Zero);
    clock.SetLocalOffset(TimeSpan(9, 0, 0));
    // A local time is turned into UTC with the clock's own offset, so the offset must be set
    // first: 09:00 at +9 is 00:00 UTC. The unspecified time set next is taken as UTC already.
    clock.Set(DateTime(2026, 4, 1, 9, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(clock.UtcNow(), DateTime(2026, 4, 1, 0, 0, 0));
    clock.Set(DateTime(2026, 4, 1, 9, 0, 0));
    EXPECT_EQ(clock.UtcNow(), DateTime(2026, 4, 1, 9, 0, 0));
    EXPECT_EQ(clock.UtcNow().Kind(), DateTimeKind::Utc);
}

TEST(WallClock, SystemClockOffsetFollowsTheZoneAtEachInstant) {
    const char* old = std::getenv("TZ");
    // Copied into a string because setenv may invalidate the pointer that getenv returned. An
    // empty optional records that the variable was not set at all.
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    // A rule-based zone needs no zone database: UTC-5, with daylight saving from March to November.
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    // Makes the C library read the changed variable.
    tzset();
    const SystemWallClock clock;
    // In a TZ rule a positive number means west, so EST5 is an offset of -5 hours. The July
    // instant falls under daylight saving and gives -4, so the offset must be looked up per
    // instant.
    EXPECT_EQ(clock.LocalOffset(DateTime(2026, 1, 15, 12, 0, 0, DateTimeKind::Utc)), -TimeSpan(5, 0, 0));
    EXPECT_EQ(clock.LocalOffset(DateTime(2026, 7, 15, 12, 0, 0, DateTimeKind::Utc)), -TimeSpan(4, 0, 0));
    const DateTime summer(2026, 7, 15, 8, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(summer.ToUniversalTime(clock), DateTime(2026, 7, 15, 12, 0, 0));
    EXPECT_EQ(DateTime::FromBinary(summer.ToBinary(clock), clock).Ticks(), summer.Ticks());
    // The variable belongs to the whole process, so later tests would inherit the zone. The checks
    // above use EXPECT, not ASSERT, because ASSERT would return before this point.
    if (saved) {
        setenv("TZ", saved->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

TEST(DateTime, UnixSecondsAndParsing) {
    EXPECT_EQ(DateTime::UnixEpoch.ToUnixTimeSeconds(), 0);
    EXPECT_EQ(DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc).ToUnixTimeSeconds(), 1'767'225'600);
    // Half a second before the epoch rounds down to -1; cutting towards zero would give 0.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc).ToUnixTimeSeconds(), -1);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(1'767'225'600), DateTime(2026, 1, 1));
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(INT64_MAX), DateTime::MaxValue);

    // An empty optional marks text that must be refused: impossible dates, single-digit parts, a
    // time without seconds, trailing characters. A bare date means midnight, a trailing Z sets the
    // UTC kind, and .25 becomes 250 ms.
    const struct {
        const char* text;
        std::optional<DateTime> parsed;
    } cases[] = {
        {"2026-03-04 05:06:07", DateTime(2026, 3, 4, 5, 6, 7)},
        {"2026-03-04T05:06:07Z", DateTime(2026, 3, 4, 5, 6, 7, DateTimeKind::Utc)},
        {"2026-03-04", DateTime(2026, 3, 4)},
        {"2026-03-04 05:06:07.25", DateTime(2026, 3, 4, 5, 6, 7, 250)},
        {"2026-02-30", std::nullopt},
        {"2026-3-4", std::nullopt},
        {"2026-03-04 25:00:00", std::nullopt},
        {"2026-03-04 05:06", std::nullopt},
        {"2026-03-04x", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        // An arbitrary starting value shows that a refused text leaves the output as it was.
        DateTime out(12345);
        EXPECT_EQ(DateTime::TryParse(c.text, out), c.parsed.has_value()) << c.text;
        EXPECT_EQ(out, c.parsed.value_or(DateTime(12345))) << c.text;
        if (c.parsed) {
            EXPECT_EQ(out.Kind(), c.parsed->Kind()) << c.text;
        }
    }
}

}  // namespace
}  // namespace engine
