#pragma once
#include <functional>
#include <string>

namespace qm {

// What the reports carry of the player and the battle, whose state lies above reporting: the
// XP level, the overall level progress, the gems, the battle's wave index and the selected
// level drop's name, read at the moment a report is made. The profile installs the player's
// readings at start-up (ProfileServiceHooks::Install), the battle its own; an unset reading
// answers 0 (or "" for the drop). Main thread only.
class ReportedPlayer {
public:
    static void SetXpLevel(std::function<int()> reading);
    static void SetOverallProgress(std::function<float()> reading);
    static void SetGems(std::function<int()> reading);
    static void SetWaveIndex(std::function<int()> reading);
    static void SetLootItem(std::function<std::string()> reading);
    // Every reading unset again (tests).
    static void Reset();

    static int XpLevel();
    static float OverallProgress();
    static int Gems();
    static int WaveIndex();
    static std::string LootItem();
};

}  // namespace qm
