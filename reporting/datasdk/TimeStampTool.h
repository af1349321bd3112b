#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace qm {

// Unix time for the data service's reports, from the device's UTC clock (the reports' times
// are the device's, not the game's). A time is rounded to the nearest whole unit, halves to
// even, and written in decimal.
class TimeStampTool {
public:
    // Milliseconds since the Unix epoch, with their fraction.
    using Clock = std::function<double()>;

    static std::string GetTimeStampMS();
    static std::string GetTimeStampSecond();
    // Milliseconds since the epoch (the time span to now).
    static double GetTimeSpan();
    // Rounds half to even.
    static std::int64_t Round(double value);

    // Replaces the device clock (tests); an empty clock restores it.
    static void SetClock(Clock clock);
};

}  // namespace qm
