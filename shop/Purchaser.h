#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace qm {

// The client side of real-money purchases, a component on the global manager's object.
// Until the shop is built only what the pay-out needs is known: finishing a delivered
// product is recorded in StandInCalls ("Purchaser.PurchaserSuccess <name>"), and no product
// is a bundle (GetBundleIndByPayGameName gives -1).
class Purchaser : public Cloneable<Purchaser, Behaviour> {
public:
    void PurchaserSuccess(const std::string& productId);
    // The bundle index (0 to 3) of a bundle product; -1 when it is not one.
    int GetBundleIndByPayGameName(const std::string& payGameName, bool isDark) const;
    // Starts the purchase of gem pack `index`; its answer arrives as UI_FINISH_PURCHASE.
    // Until the shop is built it is recorded ("Purchaser.BuyConsumable <index>") and no
    // answer comes.
    void BuyConsumable(int index);
};

}  // namespace qm
