#include "shop/Purchaser.h"

#include <string>

#include "framework/core/StandInCalls.h"

namespace qm {

void Purchaser::PurchaserSuccess(const std::string& productId) {
    StandInCalls::Record("Purchaser.PurchaserSuccess " + productId);
}

void Purchaser::BuyConsumable(int index) { StandInCalls::Record("Purchaser.BuyConsumable " + std::to_string(index)); }

int Purchaser::GetBundleIndByPayGameName(const std::string&, bool) const { return -1; }

}  // namespace qm
