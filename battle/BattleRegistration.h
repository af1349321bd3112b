#pragma once

namespace qm {

// Puts the battle's popups, back-key row and shell hooks where the shell finds them: the
// pause and revive popups; the back key in a battle (pause when the board is ready, else
// resume an open pause); the first battle's team hand-over; the debug rows on turns, health
// and the board. Called once at start-up by the game (and by tests that need the battle);
// calling it again registers the same entries again.
void RegisterBattle();

}  // namespace qm
