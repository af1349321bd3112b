#pragma once

namespace qm {

// Puts the arena's popups and shell hooks where the shell finds them: the arena popup (one
// at a time) and the arena results; the top bar's refusal of taps while the arena team is
// chosen. Called once at start-up by the game (and by tests that need the arena); calling
// it again registers the same entries again.
void RegisterArena();

}  // namespace qm
