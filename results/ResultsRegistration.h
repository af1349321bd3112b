#pragma once

namespace qm {

// Puts the results' popups and shell hooks where the shell finds them: the results popup,
// the offer reward popup and the hourly gift (opened by the screen state Gift); the share
// toast; the top bar's refusal of taps while the results or a reward show. Called once at
// start-up by the game (and by tests that need the results); calling it again registers the
// same entries again.
void RegisterResults();

}  // namespace qm
