#include "reporting/datasdk/TimeStampTool.h"

#include <chrono>
#include <cmath>
#include <utility>

namespace qm {
namespace {

TimeStampTool::Clock& Installed() {
    static TimeStampTool::Clock clock;
    return clock;
}

}  // namespace

void TimeStampTool::SetClock(Clock clock) { Installed() = std::move(clock); }

double TimeStampTool::GetTimeSpan() {
    if (Installed()) return Installed()();
    using namespace std::chrono;
    return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

std::int64_t TimeStampTool::Round(double value) { return static_cast<std::int64_t>(std::nearbyint(value)); }

std::string TimeStampTool::GetTimeStampMS() { return std::to_string(Round(GetTimeSpan())); }

std::string TimeStampTool::GetTimeStampSecond() { return std::to_string(Round(GetTimeSpan() / 1000.0)); }

}  // namespace qm
