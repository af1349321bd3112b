#pragma once

namespace qm {

// Puts the paid offers' popups, start-up steps and shell hooks where the shell finds them:
// every offer popup (first pay, totals, online time, new user, passes, cards, the key store,
// stage and timed gifts, the month-card and item-information popups, the growth fund); the
// level-pass power, price list and offer tables, spirit-rain offer and online-gift clock of
// the data initialisation; the price list, the offer grid's grant path and grants of
// pay-outs; the month card's waiver of videos; the redeem-code gift table; the top bar's
// offer buttons; the debug month-card and key-store rows. Called once at start-up by the
// game (and by tests that need the offers); calling it again registers the same entries
// again.
void RegisterOffers();

}  // namespace qm
