#include "shop/UI_ShopPopup.h"

#include "data/BundleNames.h"

namespace qm {

// The table lives with the bundle records, which name themselves with it.
const std::array<std::string, 4>& UI_ShopPopup::BundleNames() { return qm::BundleNames::Light(); }

const std::array<std::string, 4>& UI_ShopPopup::Dark_BundleNames() { return qm::BundleNames::Dark(); }

}  // namespace qm
