#include "shop/UI_ShopPopup.h"

namespace qm {

const std::array<std::string, 4>& UI_ShopPopup::BundleNames() {
    static const std::array<std::string, 4> names = {"shop_bundle_0", "shop_bundle_1", "shop_bundle_2",
                                                     "shop_bundle_3"};
    return names;
}

const std::array<std::string, 4>& UI_ShopPopup::Dark_BundleNames() {
    static const std::array<std::string, 4> names = {"dark_shop_bundle_0", "dark_shop_bundle_1",
                                                     "dark_shop_bundle_2", "dark_shop_bundle_3"};
    return names;
}

}  // namespace qm
