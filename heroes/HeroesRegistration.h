#pragma once

namespace qm {

// Puts the heroes' popups, back-key rows, start-up step and shell hooks where the shell
// finds them: the roster, amulet, spirit and bond popups; the back key on the roster and the
// hero details, and the evolution screen above every screen; the bonds table of the data
// initialisation; the top bar's refusal of taps while an evolution result shows. Called once
// at start-up by the game (and by tests that need the heroes); calling it again registers
// the same entries again.
void RegisterHeroes();

}  // namespace qm
