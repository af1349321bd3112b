#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The calls that the shell makes into subsystems that are not built yet, in the order they
// were made ("Quillmoor_PayConfig.Init", "UI_ZonePopup.BackClicked"), so that the order of
// the data initialisation, of the start-up and the routing of the back key can be checked.
// The stand-ins of those subsystems write here; a subsystem drops its line once it is real.
// The log is kept in memory for the run and holds at most kMaxEntries calls (the oldest go).
class StandInCalls {
public:
    static constexpr std::size_t kMaxEntries = 4096;

    static void Record(std::string_view call);
    static const std::vector<std::string>& Calls();
    // How many recorded calls are exactly `call`.
    static int Count(std::string_view call);
    // Called with each call as it is recorded, before the caller goes on (tests observe
    // what else has happened at that moment); one listener, empty for none.
    static void SetListener(std::function<void(const std::string&)> listener);
    // Forgets the calls and the listener.
    static void Clear();
};

}  // namespace qm
