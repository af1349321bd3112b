#pragma once
#include <functional>

namespace qm {

// What the reports carry of the player, whose save lies above reporting: the XP level and the
// overall level progress, read at the moment a report is made. The profile installs the
// readings at start-up (ProfileServiceHooks::Install); an unset reading answers 0.
// Main thread only.
class ReportedPlayer {
public:
    static void SetXpLevel(std::function<int()> reading);
    static void SetOverallProgress(std::function<float()> reading);
    // Both readings unset again (tests).
    static void Reset();

    static int XpLevel();
    static float OverallProgress();
};

}  // namespace qm
