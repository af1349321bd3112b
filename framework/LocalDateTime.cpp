/*
 * Keeps a local clock reading as one count of milliseconds since 1970-01-01 00:00 on that same
 * clock, and converts it to and from calendar fields, UTC instants and text. The zone offset
 * matters only in FromInstant and ToInstant; all other arithmetic works on the plain reading.
 * Divisions round down, so readings before 1970 split correctly.
 */
#include "framework/LocalDateTime.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace qm {
namespace {

constexpr std::int64_t kMsPerDay = 86400000;

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last: 1970-01-01 becomes year 1969,
    // day 306, and the result is 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365; the last day of an era, 146096, gives 145999
    // / 365 = 399 and not 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<int>(y + (m <= 2));
    month = static_cast<int>(m);
    day = static_cast<int>(d);
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    // C++ division truncates toward zero, so -1 / 1000 is corrected from 0 to -1.
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Offset of the device's zone from UTC at an instant, in seconds.
long OffsetAt(std::int64_t utcSeconds) {
    std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    // A failed conversion counts as UTC.
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

}  // namespace

// Nothing is range-checked: a day past the month's end runs into the next month, which Parse
// relies on.
LocalDateTime LocalDateTime::FromFields(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return LocalDateTime(days * kMsPerDay + ((hour * 60LL + minute) * 60LL + second) * 1000LL + millisecond);
}

LocalDateTime LocalDateTime::FromInstant(std::int64_t utcMilliseconds) {
    std::int64_t seconds = FloorDiv(utcMilliseconds, 1000);
    return LocalDateTime(utcMilliseconds + static_cast<std::int64_t>(OffsetAt(seconds)) * 1000);
}

// When clocks go back, two instants share one reading and this returns just one of them.
std::int64_t LocalDateTime::ToInstant() const {
    // Two passes find the offset in force at the instant of this reading.
    std::int64_t guess = wall_ - static_cast<std::int64_t>(OffsetAt(FloorDiv(wall_, 1000))) * 1000;
    std::int64_t offset = static_cast<std::int64_t>(OffsetAt(FloorDiv(guess, 1000))) * 1000;
    return wall_ - offset;
}

LocalDateTime::Fields LocalDateTime::Split() const {
    Fields f{};
    std::int64_t days = FloorDiv(wall_, kMsPerDay);
    // Never negative: a reading of -1 gives day -1 and 86399999 ms, that is 1969-12-31
    // 23:59:59.999.
    std::int64_t ms = wall_ - days * kMsPerDay;
    CivilFromDays(days, f.year, f.month, f.day);
    f.hour = static_cast<int>(ms / 3600000);
    f.minute = static_cast<int>(ms / 60000 % 60);
    f.second = static_cast<int>(ms / 1000 % 60);
    f.millisecond = static_cast<int>(ms % 1000);
    return f;
}

int LocalDateTime::Year() const { return Split().year; }
int LocalDateTime::Month() const { return Split().month; }
int LocalDateTime::Day() const { return Split().day; }
int LocalDateTime::Hour() const { return Split().hour; }
int LocalDateTime::Minute() const { return Split().minute; }
int LocalDateTime::Second() const { return Split().second; }
int LocalDateTime::Millisecond() const { return Split().millisecond; }

LocalDateTime LocalDateTime::Date() const { return LocalDateTime(FloorDiv(wall_, kMsPerDay) * kMsPerDay); }

// Rounds to the nearest millisecond and moves the reading, ignoring any clock change in between.
LocalDateTime LocalDateTime::AddSeconds(double seconds) const {
    return LocalDateTime(wall_ + static_cast<std::int64_t>(std::llround(seconds * 1000.0)));
}

std::string LocalDateTime::ToString() const {
    Fields f = Split();
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", f.year, f.month, f.day, f.hour, f.minute, f.second);
    return buf;
}

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text) {
    int y, mo, d, h, mi, s;
    char tail;
    std::string copy(text);
    // The extra %c makes the count 7 when anything follows the seconds, even a space, so such text
    // is refused.
    if (std::sscanf(copy.c_str(), "%d-%d-%d %d:%d:%d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) return std::nullopt;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
    LocalDateTime value = FromFields(y, mo, d, h, mi, s);
    // February 31 of 2023 comes back as March 3, and 3 differs from 31.
    if (value.Day() != d) return std::nullopt;  // 31 of a shorter month
    return value;
}

}  // namespace qm
