/*
 * Keeps a bounded list of recorded call texts in order; duplicates stay as separate entries, which
 * Count adds up.
 */
#include "shell/StandInCalls.h"

#include <algorithm>

namespace qm {

namespace {
std::vector<std::string>& Log() {
    static std::vector<std::string> calls;
    return calls;
}
}  // namespace

void StandInCalls::Record(std::string_view call) {
    auto& log = Log();
    // A full list drops its oldest entry, so Count covers only the latest kMaxEntries calls.
    if (log.size() >= kMaxEntries) log.erase(log.begin());
    log.emplace_back(call);
}

const std::vector<std::string>& StandInCalls::Calls() { return Log(); }

int StandInCalls::Count(std::string_view call) {
    return static_cast<int>(std::count(Log().begin(), Log().end(), call));
}

void StandInCalls::Clear() { Log().clear(); }

}  // namespace qm
