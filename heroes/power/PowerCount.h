#pragma once
#include <vector>

namespace qm {

// The count both power widgets show when a number changes by d from a start value s over a
// count of `duration` seconds: below 20 in size, |d| steps of +-1 each duration / |d| apart;
// otherwise 20 steps of d / 20 (truncated toward zero) each duration / 20 apart; then the
// exact end value. Power - is team power, so a count never runs for a change of 0.
class PowerCount {
public:
    static constexpr int kLongSteps = 20;
    static constexpr float kDuration = 0.6f;

    struct Plan {
        std::vector<int> values;  // the value shown after each step, the exact end last
        float interval = 0;       // seconds between steps
    };
    static Plan Steps(int start, int d, float duration = kDuration);

    // The power of the stored light or dark team (the arena team never): every hero's boosted
    // power with the leader's skill, whisps counting with their fixed stats. `fallback` when
    // the light team is empty ("Deck is empty!").
    static int CalculatePower(bool isDark, int fallback);
};

}  // namespace qm
