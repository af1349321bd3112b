#pragma once

namespace qm {

// The revive offer of a lost battle. Until it is built this holds only what the board reads
// and resets: the number of revives in this battle and whether the offer is up.
class UI_RevivePopup {
public:
    static inline int RevivedCount = 0;
    static inline bool IsOn = false;

    static void Reset() {
        RevivedCount = 0;
        IsOn = false;
    }
};

}  // namespace qm
