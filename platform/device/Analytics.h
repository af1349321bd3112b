#pragma once
#include <memory>

#include "platform/device/AnalyticsService.h"

namespace qm {

// The game's two analytics services. On this machine both are AnalyticsDesktop
// ("primary" and "secondary"); tests may put their own in place.
class Analytics {
public:
    static AnalyticsService& Primary();
    static AnalyticsService& Secondary();
    static void SetPrimary(std::shared_ptr<AnalyticsService> service);
    static void SetSecondary(std::shared_ptr<AnalyticsService> service);
    // Fresh desktop services (tests).
    static void Reset();
};

}  // namespace qm
