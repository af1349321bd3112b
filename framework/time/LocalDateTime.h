#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

// A date and time on the local wall clock, to the millisecond. It is held as the
// wall-clock reading (milliseconds since 1970-01-01 00:00:00 of that clock), so the
// difference of two values is wall-clock time, and instants are converted with the
// device zone's rules for each instant (daylight-saving time included).
//
// Every result is computed without wrapping: one whose milliseconds would not fit 64 bits is
// refused with a warning in the log, and a defined value stands in. A date-time made from
// numbers (FromInstant, FromFields) gives the 1970-01-01 epoch; an operation on a date-time
// (AddMilliseconds, AddSeconds, Date) keeps it as it was; a number taken from date-times
// (ToInstant, MillisecondsSince) gives the nearest 64-bit limit.
class LocalDateTime {
public:
    LocalDateTime() = default;
    static LocalDateTime FromWallClock(std::int64_t wallMilliseconds) { return LocalDateTime(wallMilliseconds); }
    static LocalDateTime FromFields(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                    int millisecond = 0);
    // The local reading of an instant (milliseconds since 1970-01-01 00:00:00 UTC).
    static LocalDateTime FromInstant(std::int64_t utcMilliseconds);
    // The instant of this reading in the device's zone (the earlier one when it is ambiguous).
    std::int64_t ToInstant() const;

    std::int64_t WallMilliseconds() const { return wall_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // Midnight of the same day.
    LocalDateTime Date() const;

    LocalDateTime AddMilliseconds(std::int64_t ms) const;
    // Rounded to the nearest millisecond.
    LocalDateTime AddSeconds(double seconds) const;
    // this - other, in milliseconds.
    std::int64_t MillisecondsSince(const LocalDateTime& other) const;

    // "yyyy-MM-dd HH:mm:ss" (24-hour clock); Parse reads the same form back.
    std::string ToString() const;
    static std::optional<LocalDateTime> Parse(std::string_view text);

    auto operator<=>(const LocalDateTime&) const = default;

private:
    explicit LocalDateTime(std::int64_t wall) : wall_(wall) {}
    struct Fields {
        int year, month, day, hour, minute, second, millisecond;
    };
    Fields Split() const;
    std::int64_t wall_ = 0;
};

}  // namespace qm
