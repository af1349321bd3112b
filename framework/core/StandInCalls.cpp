/*
 * Keeps a bounded in-memory log of call names and tells one optional listener of each new entry.
 * Log and listener are function-local statics, so they exist from their first use, whatever the
 * initialisation order.
 */
#include "framework/core/StandInCalls.h"

#include <algorithm>

namespace qm {

namespace {
std::vector<std::string>& Log() {
    static std::vector<std::string> calls;
    return calls;
}
std::function<void(const std::string&)>& Listener() {
    static std::function<void(const std::string&)> listener;
    return listener;
}
}  // namespace

void StandInCalls::Record(std::string_view call) {
    auto& log = Log();
    if (log.size() >= kMaxEntries) log.erase(log.begin());
    log.emplace_back(call);
    // Calls a copy, so a listener that replaces itself through SetListener is not destroyed while
    // running.
    if (auto listener = Listener()) listener(log.back());
}

void StandInCalls::SetListener(std::function<void(const std::string&)> listener) { Listener() = std::move(listener); }

const std::vector<std::string>& StandInCalls::Calls() { return Log(); }

int StandInCalls::Count(std::string_view call) {
    return static_cast<int>(std::count(Log().begin(), Log().end(), call));
}

void StandInCalls::Clear() {
    Log().clear();
    Listener() = nullptr;
}

}  // namespace qm
