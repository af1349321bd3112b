/*
 * Lets reports read the player's state without depending on its owner: a function is installed for
 * each value, and the getter runs it at the moment of the call, so the result is not a stored
 * copy. Where none is installed, the getter gives 0 or an empty string.
 */
#include "reporting/ReportedPlayer.h"

#include <utility>

namespace qm {
namespace {

struct Readings {
    std::function<int()> xpLevel;
    std::function<float()> overallProgress;
    std::function<int()> gems;
    std::function<int()> waveIndex;
    std::function<std::string()> lootItem;
};

Readings& Installed() {
    static Readings readings;
    return readings;
}

template <class T, class F>
T Read(const F& reading, T fallback) {
    // Without the copy, a reading that installs its own replacement would destroy the function
    // object that is still running.
    auto copy = reading;  // a reading may install another while it runs
    return copy ? copy() : fallback;
}

}  // namespace

void ReportedPlayer::SetXpLevel(std::function<int()> reading) { Installed().xpLevel = std::move(reading); }
void ReportedPlayer::SetOverallProgress(std::function<float()> reading) {
    Installed().overallProgress = std::move(reading);
}
void ReportedPlayer::SetGems(std::function<int()> reading) { Installed().gems = std::move(reading); }
void ReportedPlayer::SetWaveIndex(std::function<int()> reading) { Installed().waveIndex = std::move(reading); }
void ReportedPlayer::SetLootItem(std::function<std::string()> reading) { Installed().lootItem = std::move(reading); }

// Assigning a fresh Readings empties all five functions and releases whatever they captured, so
// the getters fall back again.
void ReportedPlayer::Reset() { Installed() = Readings{}; }

int ReportedPlayer::XpLevel() { return Read(Installed().xpLevel, 0); }
float ReportedPlayer::OverallProgress() { return Read(Installed().overallProgress, 0.0f); }
int ReportedPlayer::Gems() { return Read(Installed().gems, 0); }
int ReportedPlayer::WaveIndex() { return Read(Installed().waveIndex, 0); }
std::string ReportedPlayer::LootItem() { return Read(Installed().lootItem, std::string()); }

}  // namespace qm
