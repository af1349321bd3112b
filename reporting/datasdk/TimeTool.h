#pragma once
#include <cstdint>
#include <string>

namespace qm {

// The run's report times: the creation time (fixed on first use), a fresh post time on every
// use, and the whole seconds since creation (halves to even).
class TimeTool {
public:
    static const std::string& CreateTime();
    static std::string PostTime();
    static std::int64_t DurationTime();
    // Forgets the creation time (tests).
    static void Reset();
};

}  // namespace qm
