#include "reporting/ReportedPlayer.h"

#include <utility>

namespace qm {
namespace {

struct Readings {
    std::function<int()> xpLevel;
    std::function<float()> overallProgress;
};

Readings& Installed() {
    static Readings readings;
    return readings;
}

}  // namespace

void ReportedPlayer::SetXpLevel(std::function<int()> reading) { Installed().xpLevel = std::move(reading); }

void ReportedPlayer::SetOverallProgress(std::function<float()> reading) {
    Installed().overallProgress = std::move(reading);
}

void ReportedPlayer::Reset() { Installed() = Readings{}; }

int ReportedPlayer::XpLevel() {
    auto read = Installed().xpLevel;
    return read ? read() : 0;
}

float ReportedPlayer::OverallProgress() {
    auto read = Installed().overallProgress;
    return read ? read() : 0.0f;
}

}  // namespace qm
