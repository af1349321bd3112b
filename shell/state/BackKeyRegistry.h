#pragma once
#include <functional>
#include <string>

#include "data/Enums.h"

namespace qm {

// Where the back key finds what answers a press: the folders that own the dialogs and the
// screens register their rows at start-up, and the shell names no screen class.
//
// A press is routed in three steps, as AndroidBackButton does it:
// - Blockers: while any of them says so the press is ignored (a running tutorial step).
// - Overlays, asked in the order of their ranks: the first that takes the press ends its
//   routing (an open confirmation dialog before the XP popup before the evolution result).
// - The row of the current screen state; its answer says whether the press starts the
//   key's cool-down. A state without a row ignores the press.
//
// Registering under a name, rank or state that is taken replaces that entry, so a folder's
// registration may run more than once (each test's set-up). The registry outlives scenes;
// only Clear (tests) empties it. Handlers run inside a frame callback: they report problems
// in the log and never throw.
class BackKeyRegistry {
public:
    using Blocker = std::function<bool()>;
    // True when it took the press.
    using Overlay = std::function<bool()>;
    // True when the press starts the cool-down.
    using Row = std::function<bool()>;

    // The ranks of the overlays the game has, lowest asked first.
    static constexpr int kConfirmationDialogRank = 0;
    static constexpr int kXpPopupRank = 1;
    static constexpr int kEvoPopupRank = 2;

    static void SetBlocker(const std::string& name, Blocker blocker);
    static void SetOverlay(int rank, Overlay overlay);
    static void SetRow(Enums::ScreenState state, Row row);

    // Whether a blocker holds the press back now.
    static bool Blocked();
    // Asks the overlays in rank order; true when one took the press.
    static bool OfferToOverlays();
    static bool HasOverlay(int rank);
    // The row of a state; null when it has none.
    static const Row* FindRow(Enums::ScreenState state);

    // Nothing registered (tests).
    static void Clear();
};

}  // namespace qm
