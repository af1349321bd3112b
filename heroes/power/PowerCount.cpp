/*
 * Works out the values a changing number shows on its way to its end, and computes the power of
 * the stored team that such counts start from or end on.
 */
#include "heroes/power/PowerCount.h"

#include <cstdlib>

#include "heroes/team/TeamTotals.h"
#include "platform/core/Log.h"
#include "profile/UserProfile.h"

namespace qm {

PowerCount::Plan PowerCount::Steps(int start, int d, float duration) {
    Plan plan;
    const int size = std::abs(d);
    if (size == 0) return plan;
    int shown = start;
    if (size < kLongSteps) {
        plan.interval = duration / static_cast<float>(size);
        for (int i = 0; i < size; ++i) plan.values.push_back(shown += d > 0 ? 1 : -1);
    } else {
        plan.interval = duration / static_cast<float>(kLongSteps);
        // A change of 50 gives 20 steps of 50 / 20 = 2 and stops 10 short, so the exact end
        // follows below as a 21st value.
        for (int i = 0; i < kLongSteps; ++i) plan.values.push_back(shown += d / kLongSteps);
    }
    if (plan.values.back() != start + d) plan.values.push_back(start + d);
    return plan;
}

int PowerCount::CalculatePower(bool isDark, int fallback) {
    // While dark mode is locked, a request for the dark team yields the light team's power.
    const bool dark = isDark && UserProfile::IsDarkModeUnlocked();
    const std::vector<int> light = UserProfile::Deck();
    if (light.empty()) {
        Log::Info("Deck is empty!");
        return fallback;
    }
    return TeamTotals::Compute(dark ? UserProfile::DarkDeck() : light, dark, false, {}).power;
}

}  // namespace qm
