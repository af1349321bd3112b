/*
 * Keeps one lazily filled pair, the creation text and the span reading taken with it, as the base
 * for later durations.
 */
#include "reporting/datasdk/TimeTool.h"

#include "reporting/datasdk/TimeStampTool.h"

namespace qm {
namespace {

struct Created {
    std::string text;
    double span = 0.0;
};

Created& S() {
    static Created created;
    return created;
}

}  // namespace

const std::string& TimeTool::CreateTime() {
    if (S().text.empty()) {
        S().text = TimeStampTool::GetTimeStampSecond();
        S().span = TimeStampTool::GetTimeSpan();
    }
    return S().text;
}

std::string TimeTool::PostTime() { return TimeStampTool::GetTimeStampSecond(); }

std::int64_t TimeTool::DurationTime() {
    // Fixes the base first if nothing has yet; otherwise the subtraction would use a span of 0.
    CreateTime();
    return TimeStampTool::Round((TimeStampTool::GetTimeSpan() - S().span) / 1000.0);
}

void TimeTool::Reset() { S() = Created{}; }

}  // namespace qm
