#pragma once
#include <map>
#include <string>
#include <vector>

#include "data/Enums.h"

namespace qm {

// The global manager's cross-screen state. So far it holds what the screen-state machine
// and the popups read: the screen waiting to be restored after the month-card advert popup,
// and the design size that scaling popups compare the screen with.
class GeneralManager {
public:
    // None: no screen is waiting to be restored.
    static inline Enums::ScreenState ToMonthADCancelScreen = Enums::ScreenState::None;
    static inline int DesigerWidth = 720;
    static inline int DesigerHeight = 1280;
    // The turn's colour tally: one-entry maps from a tile colour's name to the number of its
    // tiles claimed in the turn, a map per colour in the order the colours were first claimed
    // (the board adds to it, the turn's report reads and empties it).
    static inline std::vector<std::map<std::string, int>> colorList;

    // Back to a fresh run (tests).
    static void Reset();
};

}  // namespace qm
