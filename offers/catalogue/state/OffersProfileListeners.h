#pragma once

namespace qm {

// The offers' part of the profile's notices: a change of the total paid rechecks the offer
// grid (Quillmoor_StoreGridWidget::checkStoreData), and a lobby level-up with the growth fund
// switched on opens the fund rewards of the levels reached unless every one was taken
// (GrowthFundDB). The offers have no object of their own that lives for the run, so the game
// installs these once at start-up (app/), as do the tests that need them; installing again
// does nothing.
class OffersProfileListeners {
public:
    static void Install();
};

}  // namespace qm
