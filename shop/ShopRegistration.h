#pragma once

namespace qm {

// Puts the shop's popups, back-key rows, start-up steps and shell hooks where the shell
// finds them: the shop, gem shop and chest popups; the back key on the shop and the chests,
// and the open confirmation dialog above every screen; the video counters and the purchase
// component of the data initialisation; the purchase confirmations of pay-outs; the top
// bar's energy offer, shop opening and refusal of taps under an open dialog; the chest odds
// of the tooltip. Called once at start-up by the game (and by tests that need the shop);
// calling it again registers the same entries again.
void RegisterShop();

}  // namespace qm
