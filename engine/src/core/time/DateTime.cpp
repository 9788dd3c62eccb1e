/*
 * Keeps calendar time as one count of 100 ns ticks since 0001-01-01 plus a kind, and spans as bare
 * tick counts. Constructors and TryParse turn calendar fields into ticks by way of day numbers
 * counted from 1970, and the date getters go the opposite way. Adding past either end of the range
 * stops at that end. Conversions between local and UTC, and the binary form of local times, ask a
 * WallClock for the offset; unless one is passed in, the active clock is used, so results depend
 * on which clock is installed.
 */
#include "engine/core/DateTime.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::int64_t kDaysTo1970 = 719'162;  // 0001-01-01 to 1970-01-01
// The binary form: bit 63 marks local, bit 62 UTC, the rest are ticks.
constexpr std::uint64_t kLocalMask = 0x8000'0000'0000'0000ull;
constexpr std::uint64_t kUtcMask = 0x4000'0000'0000'0000ull;
constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
// One above kTicksMask: added to a small negative tick count, it gives a value that still fits the
// tick bits.
constexpr std::int64_t kTicksCeiling = 0x4000'0000'0000'0000ll;

std::int64_t ClampTicks(std::int64_t t) {
    return t < DateTime::MinTicks ? DateTime::MinTicks : (t > DateTime::MaxTicks ? DateTime::MaxTicks : t);
}

// Civil date <-> day number, after Howard Hinnant's public-domain algorithms (days since
// 1970-01-01 in the proleptic Gregorian calendar).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2 ? 1 : 0;
    // An era is 400 years, or 146,097 days. The adjustment makes the division round down for
    // negative years.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // The fraction yields the days before a month counted from March. May is month 2: (153 * 2 +
    // 2) / 5 = 61, the days of March and April.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Moves day 0 from 0000-03-01 to 1970-01-01. For 1970-01-01 itself, era 4 gives 584,388 and
    // the day in the era is 135,080; together they make 719,468, so the result is 0.
    return era * 146'097 + doe - 719'468;
}

struct Civil {
    int year, month, day;
};

Civil CivilFromDays(std::int64_t z) {
    z += 719'468;
    const std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const std::int64_t doe = z - era * 146'097;
    // Takes the leap days out before dividing by 365; otherwise the last day of a leap cycle would
    // count as the next year.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
    return {y, m, d};
}

// Relies on ticks not being negative, since the division truncates towards zero.
Civil CivilOf(std::int64_t ticks) { return CivilFromDays(ticks / TimeSpan::TicksPerDay - kDaysTo1970); }

// Count of UNIT ticks, rounded to the nearest tick and clamped to the span range.
TimeSpan SpanOf(double count, std::int64_t unit) {
    const double ticks = count * static_cast<double>(unit);
    // The limits are tested before llround, whose result is unspecified when it doesn't fit. The
    // constant is 2^63, the first double above the largest tick count.
    if (std::isnan(ticks)) return TimeSpan::Zero;
    if (ticks >= 9.2233720368547758e18) return TimeSpan::MaxValue;
    if (ticks <= -9.2233720368547758e18) return TimeSpan::MinValue;
    return TimeSpan(std::llround(ticks));
}

int ClampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Reads exactly COUNT digits and moves the shared cursor. On failure the cursor may stand partway
// through, so callers give up instead of retrying.
bool ReadDigits(std::string_view s, std::size_t& i, int count, int& value) {
    value = 0;
    for (int k = 0; k < count; ++k, ++i) {
        if (i >= s.size() || s[i] < '0' || s[i] > '9') return false;
        value = value * 10 + (s[i] - '0');
    }
    return true;
}

bool Expect(std::string_view s, std::size_t& i, char c) {
    if (i >= s.size() || s[i] != c) return false;
    ++i;
    return true;
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double ms) { return SpanOf(ms, TicksPerMillisecond); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return SpanOf(seconds, TicksPerSecond); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return SpanOf(minutes, TicksPerMinute); }
TimeSpan TimeSpan::FromHours(double hours) { return SpanOf(hours, TicksPerHour); }
TimeSpan TimeSpan::FromDays(double days) { return SpanOf(days, TicksPerDay); }

TimeSpan operator*(TimeSpan a, double factor) { return SpanOf(static_cast<double>(a.ticks) * factor, 1); }

// Dividing a non-zero span by zero gives infinity and so ends at MaxValue or MinValue; zero by
// zero is NaN and gives Zero.
TimeSpan operator/(TimeSpan a, double divisor) { return SpanOf(static_cast<double>(a.ticks) / divisor, 1); }

// Writes an optional sign, the days if there are any, hh:mm:ss, and a fraction if it isn't zero.
// Minus 90 minutes prints as "-01:30:00".
std::string TimeSpan::ToString() const {
    const bool negative = ticks < 0;
    // Magnitude in unsigned arithmetic so MinValue prints too.
    const std::uint64_t t = negative ? 0ull - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
    const auto perDay = static_cast<std::uint64_t>(TicksPerDay);
    const std::uint64_t days = t / perDay;
    const std::uint64_t rest = t % perDay;
    char buf[64];
    int n = 0;
    if (days > 0) {
        n = std::snprintf(buf, sizeof buf, "%s%llu.", negative ? "-" : "", static_cast<unsigned long long>(days));
    } else if (negative) {
        n = std::snprintf(buf, sizeof buf, "-");
    }
    n += std::snprintf(buf + n, sizeof buf - static_cast<std::size_t>(n), "%02d:%02d:%02d",
                       static_cast<int>(rest / static_cast<std::uint64_t>(TicksPerHour)),
                       static_cast<int>(rest / static_cast<std::uint64_t>(TicksPerMinute) % 60),
                       static_cast<int>(rest / static_cast<std::uint64_t>(TicksPerSecond) % 60));
    // A tick is a ten-millionth of a second, hence seven padded digits: 1 ms is 10,000 ticks and
    // prints as ".0010000".
    const auto fraction = static_cast<int>(rest % static_cast<std::uint64_t>(TicksPerSecond));
    if (fraction != 0) std::snprintf(buf + n, sizeof buf - static_cast<std::size_t>(n), ".%07d", fraction);
    return buf;
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind) : kind_(kind) {
    SetFromParts(year, month, day, 0, 0, 0, 0);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : kind_(kind) {
    SetFromParts(year, month, day, hour, minute, second, 0);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    SetFromParts(year, month, day, hour, minute, second, millisecond);
}

void DateTime::SetFromParts(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    const bool valid = IsValidDate(year, month, day) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
                       second >= 0 && second < 60 && millisecond >= 0 && millisecond < 1000;
    // Invalid fields don't stop construction: they are logged and each is pulled into range.
    if (!valid) {
        char buf[128];
        std::snprintf(buf, sizeof buf, "DateTime: invalid date %d-%d-%d %d:%d:%d.%d, clamped", year, month, day,
                      hour, minute, second, millisecond);
        log::Error(buf);
        year = ClampInt(year, 1, 9999);
        month = ClampInt(month, 1, 12);
        // Year and month must be clamped first, because DaysInMonth returns 0 when they are out of
        // range. 2023-02-30 becomes 2023-02-28.
        day = ClampInt(day, 1, DaysInMonth(year, month));
        hour = ClampInt(hour, 0, 23);
        minute = ClampInt(minute, 0, 59);
        second = ClampInt(second, 0, 59);
        millisecond = ClampInt(millisecond, 0, 999);
    }
    const std::int64_t days = DaysFromCivil(year, month, day) + kDaysTo1970;
    ticks_ = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
             second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // With 0 days in an impossible month, IsValidDate refuses every day of it without checks of
    // its own.
    if (year < 1 || year > 9999 || month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool DateTime::IsValidDate(int year, int month, int day) {
    return day >= 1 && day <= DaysInMonth(year, month);
}

DateTime DateTime::Now() {
    // Instant and offset come from the same clock object, even if another one is installed in
    // between.
    const WallClock& clock = ActiveWallClock();
    return clock.UtcNow().ToLocalTime(clock);
}

DateTime DateTime::UtcNow() { return DateTime(ActiveWallClock().UtcNow().Ticks(), DateTimeKind::Utc); }

DateTime DateTime::Today() { return Now().Date(); }

int DateTime::Year() const { return CivilOf(ticks_).year; }
int DateTime::Month() const { return CivilOf(ticks_).month; }
int DateTime::Day() const { return CivilOf(ticks_).day; }

DayOfWeek DateTime::DayOfWeek() const {
    // Day 0 (0001-01-01) was a Monday.
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    const Civil c = CivilOf(ticks_);
    return static_cast<int>(ticks_ / TimeSpan::TicksPerDay - (DaysFromCivil(c.year, 1, 1) + kDaysTo1970)) + 1;
}

DateTime DateTime::Add(TimeSpan span) const {
    std::int64_t sum = 0;
    // On overflow the sign of the span tells which end was passed.
    if (__builtin_add_overflow(ticks_, span.ticks, &sum)) sum = span.ticks < 0 ? MinTicks : MaxTicks;
    return DateTime(ClampTicks(sum), kind_);
}

DateTime DateTime::AddMonths(int months) const {
    const Civil c = CivilOf(ticks_);
    // Counts months from year 0, so January of year 1 is 12 and January of year 10000 is 120,000;
    // both limits below follow from that.
    const std::int64_t total = static_cast<std::int64_t>(c.year) * 12 + (c.month - 1) + months;
    if (total < 12) return DateTime(MinTicks, kind_);
    if (total >= 10000 * 12) return DateTime(MaxTicks, kind_);
    const int year = static_cast<int>(total / 12);
    const int month = static_cast<int>(total % 12) + 1;
    // The day is cut to the length of the target month. 2024-01-31 plus one month gives total
    // 24,289, so year 2024, month 2, and day 29. The time of day is kept.
    const int day = c.day < DaysInMonth(year, month) ? c.day : DaysInMonth(year, month);
    const std::int64_t days = DaysFromCivil(year, month, day) + kDaysTo1970;
    return DateTime(days * TimeSpan::TicksPerDay + ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::ToLocalTime() const { return ToLocalTime(ActiveWallClock()); }

DateTime DateTime::ToLocalTime(const WallClock& clock) const {
    // Only a local time passes unchanged; an unspecified one is read as UTC here, whereas
    // ToUniversalTime reads it as local.
    if (kind_ == DateTimeKind::Local) return *this;
    const TimeSpan offset = clock.LocalOffset(DateTime(ticks_, DateTimeKind::Utc));
    return DateTime(ClampTicks(ticks_ + offset.ticks), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const { return ToUniversalTime(ActiveWallClock()); }

namespace {

// Offset of the local reading LOCALTICKS. The offset is known by UTC instant: guess the instant
// with the offset at the reading, then take the offset at the guess (right except inside a
// daylight-saving switch hour).
TimeSpan OffsetOfLocal(std::int64_t localTicks, const WallClock& clock) {
    const TimeSpan guess = clock.LocalOffset(DateTime(localTicks, DateTimeKind::Utc));
    return clock.LocalOffset(DateTime(ClampTicks(localTicks - guess.ticks), DateTimeKind::Utc));
}

}  // namespace

DateTime DateTime::ToUniversalTime(const WallClock& clock) const {
    if (kind_ == DateTimeKind::Utc) return *this;
    return DateTime(ClampTicks(ticks_ - OffsetOfLocal(ticks_, clock).ticks), DateTimeKind::Utc);
}

std::int64_t DateTime::ToBinary() const { return ToBinary(ActiveWallClock()); }

std::int64_t DateTime::ToBinary(const WallClock& clock) const {
    switch (kind_) {
        case DateTimeKind::Utc: return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks_) | kUtcMask);
        // Both flag bits stay clear, which is how FromBinary recognises the kind.
        case DateTimeKind::Unspecified: return ticks_;
        case DateTimeKind::Local: break;
    }
    // Stored as the UTC instant, so a reader under another offset sees the same moment.
    // A local time in the first hours of year 1 east of Greenwich is a UTC instant before year 1:
    // it wraps below the ceiling instead of going negative.
    std::int64_t stored = ticks_ - OffsetOfLocal(ticks_, clock).ticks;
    if (stored < 0) stored += kTicksCeiling;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(stored) | kLocalMask);
}

DateTime DateTime::FromBinary(std::int64_t data) { return FromBinary(data, ActiveWallClock()); }

DateTime DateTime::FromBinary(std::int64_t data, const WallClock& clock) {
    const auto bits = static_cast<std::uint64_t>(data);
    std::int64_t ticks = static_cast<std::int64_t>(bits & kTicksMask);
    if ((bits & kLocalMask) != 0) {
        // A UTC instant just before year 1 was stored wrapped below the ceiling.
        if (ticks > kTicksCeiling - TimeSpan::TicksPerDay) ticks -= kTicksCeiling;
        const DateTime utc(ClampTicks(ticks), DateTimeKind::Utc);
        // The offset is looked up at the clamped instant but added to the raw ticks. At +2 h,
        // 01:00 on the first day is stored as one hour before year 1 and comes back as -1 h + 2 h
        // = 01:00.
        const TimeSpan offset = clock.LocalOffset(utc);
        return DateTime(ClampTicks(ticks + offset.ticks), DateTimeKind::Local);
    }
    const DateTimeKind kind = (bits & kUtcMask) != 0 ? DateTimeKind::Utc : DateTimeKind::Unspecified;
    return DateTime(ClampTicks(ticks), kind);
}

std::int64_t DateTime::ToUnixTimeSeconds() const {
    // An unspecified time is taken as UTC here, without conversion.
    const std::int64_t utc = kind_ == DateTimeKind::Local ? ToUniversalTime().Ticks() : ticks_;
    // One tick before 1970 gives -1, where plain division would give 0.
    const std::int64_t delta = utc - UnixEpoch.Ticks();
    // Floor division, so instants before 1970 round towards the past.
    return delta >= 0 ? delta / TimeSpan::TicksPerSecond : -((-delta + TimeSpan::TicksPerSecond - 1) / TimeSpan::TicksPerSecond);
}

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds) {
    // The long literal is the tick count of 1970-01-01: 719,162 days of 864,000,000,000 ticks.
    // Both limits are checked before the multiplication below, which therefore can't overflow.
    constexpr std::int64_t kMaxSeconds = (MaxTicks - 621'355'968'000'000'000) / TimeSpan::TicksPerSecond;
    constexpr std::int64_t kMinSeconds = -621'355'968'000'000'000 / TimeSpan::TicksPerSecond;
    if (seconds > kMaxSeconds) return DateTime(MaxTicks, DateTimeKind::Utc);
    if (seconds < kMinSeconds) return DateTime(MinTicks, DateTimeKind::Utc);
    return DateTime(UnixEpoch.Ticks() + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

// The fraction of a second and the kind are not written, so parsing this text back may lose both.
std::string DateTime::ToString() const {
    const Civil c = CivilOf(ticks_);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, Hour(), Minute(),
                  Second());
    return buf;
}

// Takes yyyy-mm-dd, optionally followed by a time with a fraction, and optionally a Z. OUT is
// written only on success.
bool DateTime::TryParse(std::string_view s, DateTime& out, DateTimeKind kind) {
    std::size_t i = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    if (!ReadDigits(s, i, 4, year) || !Expect(s, i, '-') || !ReadDigits(s, i, 2, month) || !Expect(s, i, '-') ||
        !ReadDigits(s, i, 2, day)) {
        return false;
    }
    if (i < s.size() && (s[i] == ' ' || s[i] == 'T')) {
        ++i;
        if (!ReadDigits(s, i, 2, hour) || !Expect(s, i, ':') || !ReadDigits(s, i, 2, minute) ||
            !Expect(s, i, ':') || !ReadDigits(s, i, 2, second)) {
            return false;
        }
        if (i < s.size() && s[i] == '.') {
            ++i;
            // Each digit is worth a tenth of the one before: ".25" gives 2,000,000 + 500,000
            // ticks. From the eighth digit on the scale is 0, so further digits are accepted but
            // add nothing.
            std::int64_t scale = TimeSpan::TicksPerSecond;
            const std::size_t start = i;
            while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
                scale /= 10;
                fraction += (s[i] - '0') * scale;
                ++i;
            }
            if (i == start) return false;
        }
    }
    if (i < s.size() && s[i] == 'Z') {
        // A trailing Z overrides the kind the caller asked for.
        kind = DateTimeKind::Utc;
        ++i;
    }
    // Checked before construction, as the constructor would log and clamp a bad date instead of
    // refusing it. ReadDigits yields no negative values, so upper limits suffice.
    if (i != s.size() || !IsValidDate(year, month, day) || hour > 23 || minute > 59 || second > 59) return false;
    DateTime d(year, month, day, hour, minute, second, kind);
    out = DateTime(d.Ticks() + fraction, kind);
    return true;
}

}  // namespace engine
