/*
 * Converts a single count of wall-clock milliseconds to and from calendar fields, UTC instants and
 * text. DaysFromCivil and CivilFromDays translate between dates and day numbers; Split adds the
 * time of day, and the field getters and ToString read through it. Parse goes the other way
 * through FromFields and checks the day it gets back. The device's zone enters through OffsetAt,
 * used by FromInstant and ToInstant; the other operations are plain arithmetic on the reading,
 * with overflow checked where it can occur.
 */
#include "framework/time/LocalDateTime.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <string>

#include "platform/core/Log.h"
#include "platform/device/NumberCast.h"

namespace qm {
namespace {

constexpr std::int64_t kMsPerDay = 86400000;

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so a leap day comes last and one formula covers the month
    // lengths. January and February thus belong to the year before: 2024-02-29 is worked out in
    // 2023.
    y -= m <= 2;
    // The calendar repeats every 400 years, or 146097 days. Subtracting 399 first makes the
    // division round down for negative years: -1 gives era -1 and year 399 within it, so the
    // unsigned steps below never see a negative year.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the number of days from 0000-03-01 to 1970-01-01. For 2024-03-01 the era is 5, the
    // year in it 24 and the day of the year 0, so doe is 8766 and the result 730485 + 8766 -
    // 719468 = 19783.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    // Undoes DaysFromCivil step by step, so the shift and era length must match there. Day 19783
    // becomes 739251, which is era 5 and doe 8766, hence year 24, day of year 0 and 1 March 2024.
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out the leap days passed so far, so that dividing by 365 gives the
    // right year even on the last day of a leap year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // January and February go back to the calendar year that DaysFromCivil took from them.
    year = static_cast<int>(y + (m <= 2));
    month = static_cast<int>(m);
    day = static_cast<int>(d);
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    // C++ division truncates toward zero, which would put times before 1970 in the wrong day. Here
    // -1 ms divided by a day gives day -1, and FloorMod gives 86399999, so the reading is
    // 1969-12-31 23:59:59.999.
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// a mod b in [0, b) for b > 0, without forming FloorDiv(a, b) * b (which leaves the range
// for a near the lowest value).
std::int64_t FloorMod(std::int64_t a, std::int64_t b) {
    std::int64_t r = a % b;
    return r < 0 ? r + b : r;
}

constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();

void WarnOutOfRange(const char* operation, const std::string& values, const char* fallback) {
    Log::Warning(std::string("DATE-TIME OUT OF RANGE in ") + operation + ": " + values +
                 " overflows 64-bit milliseconds; " + fallback);
}

// Offset of the device's zone from UTC at an instant, in seconds.
long OffsetAt(std::int64_t utcSeconds) {
    std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    // When the zone conversion fails the offset is 0, so the reading is treated as UTC.
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

}  // namespace

LocalDateTime LocalDateTime::FromFields(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // The month must be 1 to 12 for the day formula. A day past the month's end runs on into the
    // next month, which Parse relies on to detect it, and the time fields carry over too: hour 24
    // is the next midnight.
    std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    std::int64_t dayStart = 0, wall = 0;
    // The time of day of int fields stays far inside 64 bits; the day count may not.
    const std::int64_t timeOfDay = ((hour * 60LL + minute) * 60LL + second) * 1000LL + millisecond;
    if (__builtin_mul_overflow(days, kMsPerDay, &dayStart) || __builtin_add_overflow(dayStart, timeOfDay, &wall)) {
        WarnOutOfRange("FromFields", "year " + std::to_string(year), "1970-01-01 00:00:00 stands in");
        return LocalDateTime();
    }
    return LocalDateTime(wall);
}

LocalDateTime LocalDateTime::FromInstant(std::int64_t utcMilliseconds) {
    std::int64_t seconds = FloorDiv(utcMilliseconds, 1000);
    std::int64_t wall = 0;
    if (__builtin_add_overflow(utcMilliseconds, static_cast<std::int64_t>(OffsetAt(seconds)) * 1000, &wall)) {
        WarnOutOfRange("FromInstant", std::to_string(utcMilliseconds) + " ms", "the 1970-01-01 instant stands in");
        // This cannot recurse again, because adding a zone offset to 0 always fits.
        return FromInstant(0);
    }
    return LocalDateTime(wall);
}

std::int64_t LocalDateTime::ToInstant() const {
    // Two passes find the offset in force at the instant of this reading. Near the ends of
    // the range the reading is kept where subtracting an offset would leave it.
    auto minus = [](std::int64_t a, std::int64_t b, bool& overflow) {
        std::int64_t r = 0;
        if (!__builtin_sub_overflow(a, b, &r)) return r;
        overflow = true;
        // Subtracting a positive offset can only fall below the range, and a negative one can only
        // rise above it, so the sign picks the limit.
        return b > 0 ? kLowest : kHighest;
    };
    bool overflow = false;
    // The first pass treats the reading as if it were UTC, which can pick the wrong side of a
    // clock change. In a zone going from UTC+1 to UTC+2 at 01:00 UTC, a reading of 01:30 first
    // takes +2 and guesses 23:30 the day before; the offset there is +1, so the result is 00:30
    // UTC.
    std::int64_t guess = minus(wall_, static_cast<std::int64_t>(OffsetAt(FloorDiv(wall_, 1000))) * 1000, overflow);
    std::int64_t offset = static_cast<std::int64_t>(OffsetAt(FloorDiv(guess, 1000))) * 1000;
    std::int64_t instant = minus(wall_, offset, overflow);
    if (overflow) WarnOutOfRange("ToInstant", std::to_string(wall_) + " ms", "the nearest limit stands in");
    return instant;
}

LocalDateTime::Fields LocalDateTime::Split() const {
    Fields f{};
    // Floor division keeps the time of day between 0 and 86399999 for readings before 1970 as
    // well. A reading of 90061001 is day 1 with 3661001 ms left, which gives 1970-01-02
    // 01:01:01.001.
    std::int64_t days = FloorDiv(wall_, kMsPerDay);
    std::int64_t ms = FloorMod(wall_, kMsPerDay);
    CivilFromDays(days, f.year, f.month, f.day);
    f.hour = static_cast<int>(ms / 3600000);
    f.minute = static_cast<int>(ms / 60000 % 60);
    f.second = static_cast<int>(ms / 1000 % 60);
    f.millisecond = static_cast<int>(ms % 1000);
    return f;
}

// Each getter splits the whole reading again; code in this class that needs several fields calls
// Split once, as ToString does.
int LocalDateTime::Year() const { return Split().year; }
int LocalDateTime::Month() const { return Split().month; }
int LocalDateTime::Day() const { return Split().day; }
int LocalDateTime::Hour() const { return Split().hour; }
int LocalDateTime::Minute() const { return Split().minute; }
int LocalDateTime::Second() const { return Split().second; }
int LocalDateTime::Millisecond() const { return Split().millisecond; }

LocalDateTime LocalDateTime::Date() const {
    std::int64_t midnight = 0;
    // The remainder is never negative, so this moves back to midnight before 1970 too: -1 becomes
    // -86400000. It can overflow only within a day of the lowest value.
    if (__builtin_sub_overflow(wall_, FloorMod(wall_, kMsPerDay), &midnight)) {
        WarnOutOfRange("Date", std::to_string(wall_) + " ms", "the reading is kept");
        return *this;
    }
    return LocalDateTime(midnight);
}

LocalDateTime LocalDateTime::AddMilliseconds(std::int64_t ms) const {
    std::int64_t wall = 0;
    if (__builtin_add_overflow(wall_, ms, &wall)) {
        WarnOutOfRange("AddMilliseconds", std::to_string(wall_) + " + " + std::to_string(ms) + " ms",
                       "the reading is kept");
        return *this;
    }
    return LocalDateTime(wall);
}

LocalDateTime LocalDateTime::AddSeconds(double seconds) const {
    // Rounded to the millisecond, halves away from zero.
    auto ms = NumberCast::FromDouble<std::int64_t>(std::round(seconds * 1000.0));
    // An empty cast means the product has no 64-bit value. For example, 0.0625 s is 62.5 ms and
    // adds 63, while -0.0625 s adds -63. AddMilliseconds then checks the sum separately.
    if (!ms) {
        WarnOutOfRange("AddSeconds", std::to_string(seconds) + " s", "the reading is kept");
        return *this;
    }
    return AddMilliseconds(*ms);
}

std::int64_t LocalDateTime::MillisecondsSince(const LocalDateTime& other) const {
    std::int64_t span = 0;
    if (__builtin_sub_overflow(wall_, other.wall_, &span)) {
        WarnOutOfRange("MillisecondsSince", std::to_string(wall_) + " - " + std::to_string(other.wall_) + " ms",
                       "the nearest limit stands in");
        // Subtracting a negative value can only overflow upward, and a positive one downward.
        return other.wall_ < 0 ? kHighest : kLowest;
    }
    return span;
}

std::string LocalDateTime::ToString() const {
    Fields f = Split();
    // The digit writer below has room for exactly four year digits and no sign, so other years go
    // through snprintf. Both forms leave out the milliseconds.
    if (f.year < 0 || f.year > 9999) {
        char buf[40];
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", f.year, f.month, f.day, f.hour, f.minute, f.second);
        return buf;
    }
    // Stamped on every event: the fields written digit by digit, as the format above gives them.
    std::string text = "0000-00-00 00:00:00";
    // Expects a value from 0 to 99; the year is passed as two halves, 2024 as 20 and 24.
    auto two = [&text](std::size_t at, int v) {
        text[at] = static_cast<char>('0' + v / 10);
        text[at + 1] = static_cast<char>('0' + v % 10);
    };
    two(0, f.year / 100);
    two(2, f.year % 100);
    two(5, f.month);
    two(8, f.day);
    two(11, f.hour);
    two(14, f.minute);
    two(17, f.second);
    return text;
}

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text) {
    int y, mo, d, h, mi, s;
    char tail;
    std::string copy(text);
    // Fields of at most nine characters each: a longer digit run would overflow the read.
    if (std::sscanf(copy.c_str(), "%9d-%9d-%9d %9d:%9d:%9d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) return std::nullopt;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
    LocalDateTime value = FromFields(y, mo, d, h, mi, s);
    // FromFields turns 2023-04-31 into 1 May, whose day 1 differs from 31, so the text is refused.
    if (value.Day() != d) return std::nullopt;  // 31 of a shorter month
    return value;
}

}  // namespace qm
