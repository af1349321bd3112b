#include "shop/Purchaser.h"

#include "shell/StandInCalls.h"

namespace qm {

void Purchaser::PurchaserSuccess(const std::string& productId) {
    StandInCalls::Record("Purchaser.PurchaserSuccess " + productId);
}

int Purchaser::GetBundleIndByPayGameName(const std::string&, bool) const { return -1; }

}  // namespace qm
