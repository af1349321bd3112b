#pragma once

namespace qm {

// Puts the stalls' popup, back-key row and shell hooks where the shell finds them: the stall
// popup (one at a time); the back key on the stall; the time until every stall can be
// collected, for the reminder; the stall caches of the scene clean-up. Called once at
// start-up by the game (and by tests that need the stalls); calling it again registers the
// same entries again.
void RegisterStalls();

}  // namespace qm
