/*
 * Holds one replaceable function that supplies the time, asked on each Now() call, so a newly set
 * source takes effect at the next reading.
 */
#include "framework/time/GameClock.h"

#include <utility>

#include "framework/time/OrsinaSDK_TimeTool.h"

namespace qm {

namespace {

GameClock::Source& Installed() {
    // Built on first use, so it is ready even for a caller that runs during static initialisation.
    static GameClock::Source source;
    return source;
}

}  // namespace

LocalDateTime GameClock::Now() {
    if (const auto& source = Installed()) return source();
    return OrsinaSDK_TimeTool::LocalNow();
}

void GameClock::SetSource(Source source) { Installed() = std::move(source); }

bool GameClock::HasSource() { return static_cast<bool>(Installed()); }

}  // namespace qm
