// The profile's debug aids: direct resets of the amulets, the arena and the shop bundles'
// history for the debug shortcuts. Each goes through the profile's state like the game's
// own operations and saves once.
#include "profile/ProfileState.h"
#include "profile/UserProfile.h"

namespace qm {

void UserProfile::DEBUG_RESET_AMULETS() {
    Profile().amulets.Clear();
    Save();
}

void UserProfile::DEBUG_reset_arena() {
    SaveScope once;
    SetArenaCoins(0);
    SetArenaProgress(0);
    // Through the floor setter, so that an open arena popup shows floor 0.
    SetArenaLevelProgress(0);
    Save();
}

void UserProfile::DEBUG_advanceArena(bool autosave) {
    ++Profile().arenaProgress;
    if (autosave) Save();
}

void UserProfile::DEBUG_CLEAN_BUNDLES() {
    ProfileState& s = Profile();
    s.bundleHistory.clear();
    s.bundleHistoryDark.clear();
    s.starterBundleAvailable = s.starterBundleAvailableDark = true;
    Save();
}

}  // namespace qm
