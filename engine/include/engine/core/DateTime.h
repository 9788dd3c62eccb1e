#pragma once
// Calendar time: TimeSpan (a signed duration in 100 ns ticks) and DateTime (ticks since
// 0001-01-01 00:00 in the proleptic Gregorian calendar, plus a kind saying whether it is UTC,
// local or unspecified). "Now" comes from the active wall clock (engine/core/Clock.h), never
// straight from the operating system, so tests and headless runs control it.
//
// Nothing here throws. Arithmetic that would leave the valid range clamps to MinValue/MaxValue;
// an invalid calendar date given to a constructor is logged as an error and clamped to the
// nearest valid one.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class WallClock;

struct TimeSpan {
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 600'000'000;
    static constexpr std::int64_t TicksPerHour = 36'000'000'000;
    static constexpr std::int64_t TicksPerDay = 864'000'000'000;

    std::int64_t ticks = 0;

    constexpr TimeSpan() = default;
    explicit constexpr TimeSpan(std::int64_t t) : ticks(t) {}
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
                seconds * TicksPerSecond + milliseconds * TicksPerMillisecond) {}

    static const TimeSpan Zero, MinValue, MaxValue;

    // From a count of units, rounded to the nearest tick; NaN gives Zero and values past the
    // range clamp to MinValue/MaxValue.
    static TimeSpan FromTicks(std::int64_t t) { return TimeSpan(t); }
    static TimeSpan FromMilliseconds(double ms);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    constexpr std::int64_t Ticks() const { return ticks; }
    // Components of the duration; each carries the duration's sign (-1.5 h: Hours -1, Minutes -30).
    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    constexpr TimeSpan Duration() const { return TimeSpan(ticks < 0 ? -ticks : ticks); }

    // "[-][d.]hh:mm:ss[.fffffff]", e.g. "01:30:00", "2.00:00:05", "00:00:01.5000000".
    std::string ToString() const;

    friend constexpr auto operator<=>(const TimeSpan&, const TimeSpan&) = default;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};

constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks + b.ticks); }
constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks - b.ticks); }
constexpr TimeSpan operator-(TimeSpan a) { return TimeSpan(-a.ticks); }
TimeSpan operator*(TimeSpan a, double factor);
TimeSpan operator/(TimeSpan a, double divisor);
// Ratio of two spans.
constexpr double operator/(TimeSpan a, TimeSpan b) {
    return static_cast<double>(a.ticks) / static_cast<double>(b.ticks);
}
inline TimeSpan& operator+=(TimeSpan& a, TimeSpan b) { return a = a + b; }
inline TimeSpan& operator-=(TimeSpan& a, TimeSpan b) { return a = a - b; }

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    // 0001-01-01 00:00, unspecified.
    constexpr DateTime() = default;
    // TICKS clamped to [MinTicks, MaxTicks].
    explicit constexpr DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(ticks < MinTicks ? MinTicks : (ticks > MaxTicks ? MaxTicks : ticks)), kind_(kind) {}
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static const DateTime MinValue, MaxValue;
    // 1970-01-01 00:00 UTC.
    static const DateTime UnixEpoch;

    static bool IsLeapYear(int year);
    // 0 for a month outside 1..12 or a year outside 1..9999.
    static int DaysInMonth(int year, int month);
    static bool IsValidDate(int year, int month, int day);

    // Local time / UTC from the active wall clock.
    static DateTime Now();
    static DateTime UtcNow();
    // Today's local date at 00:00.
    static DateTime Today();
    static DateTime SpecifyKind(DateTime d, DateTimeKind kind) { return DateTime(d.ticks_, kind); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    engine::DayOfWeek DayOfWeek() const;
    // 1 for January 1st.
    int DayOfYear() const;
    // The same day at 00:00, same kind.
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // Additions keep the kind and clamp to [MinValue, MaxValue]; fractional units are rounded to
    // the nearest tick.
    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(std::int64_t ticks) const { return Add(TimeSpan(ticks)); }
    DateTime AddMilliseconds(double ms) const { return Add(TimeSpan::FromMilliseconds(ms)); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    // Calendar months and years; the day is clamped to the new month's length (Jan 31 + 1 month
    // = Feb 28 or 29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    // Local time of a UTC (or unspecified, read as UTC) value; a local value is returned as is.
    DateTime ToLocalTime() const;
    DateTime ToLocalTime(const WallClock& clock) const;
    // UTC of a local (or unspecified, read as local) value; a UTC value is returned as is.
    DateTime ToUniversalTime() const;
    DateTime ToUniversalTime(const WallClock& clock) const;

    // The 64-bit binary form used to store dates: the kind in the top two bits (00 unspecified,
    // 01 UTC, 10 local) and ticks below. A local date is stored as its UTC ticks (plus 2^62 when
    // that is negative), so it reads back as the same instant under another offset.
    std::int64_t ToBinary() const;
    std::int64_t ToBinary(const WallClock& clock) const;
    // Reverse of ToBinary. A local value is converted from its UTC ticks to the local time of the
    // clock; out-of-range ticks clamp to the valid range.
    static DateTime FromBinary(std::int64_t data);
    static DateTime FromBinary(std::int64_t data, const WallClock& clock);

    // Seconds since 1970-01-01 00:00 UTC (a local value is converted first).
    std::int64_t ToUnixTimeSeconds() const;
    static DateTime FromUnixTimeSeconds(std::int64_t seconds);

    // "yyyy-MM-dd HH:mm:ss".
    std::string ToString() const;
    // Reads "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss" or "yyyy-MM-dd" (optionally with
    // fractional seconds and a trailing 'Z', which makes it UTC). Returns false on anything else.
    static bool TryParse(std::string_view text, DateTime& out, DateTimeKind kind = DateTimeKind::Unspecified);

    // Comparison is by ticks alone, whatever the kinds.
    friend constexpr bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
    friend constexpr auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }

private:
    void SetFromParts(int year, int month, int day, int hour, int minute, int second, int millisecond);

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{DateTime::MinTicks};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks};
inline constexpr DateTime DateTime::UnixEpoch{621'355'968'000'000'000, DateTimeKind::Utc};

inline DateTime operator+(const DateTime& d, TimeSpan s) { return d.Add(s); }
inline DateTime operator-(const DateTime& d, TimeSpan s) { return d.Add(-s); }
// Difference of the ticks; kinds are not converted.
inline TimeSpan operator-(const DateTime& a, const DateTime& b) { return TimeSpan(a.Ticks() - b.Ticks()); }

}  // namespace engine
