#pragma once

namespace qm {

// One stall of the village. Until the village is built only the flag that a stall upgrade
// is running is known (its feedback then takes the place of the evo counter's).
class UI_Store {
public:
    static inline bool IsUpgrading = false;

    static void Reset() { IsUpgrading = false; }
};

}  // namespace qm
