#pragma once

namespace qm {

// Puts the lobby's popups, back-key rows and shell hooks where the shell finds them: the
// item details, gift and daily popups; the back key on the main lobby (ask before leaving),
// the zone, levels and level details, the item details, and the XP popup above every screen;
// the shop's grant path of pay-outs; the logo's nest; the XP level-up highlight; the debug
// level-up screen. Called once at start-up by the game (and by tests that need the lobby);
// calling it again registers the same entries again.
void RegisterLobby();

}  // namespace qm
