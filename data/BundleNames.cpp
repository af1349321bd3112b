/*
 * Holds the two title key tables as function-local statics, so the returned references stay valid;
 * a position is the hero tier minus 1, as BundleData computes it.
 */
#include "data/BundleNames.h"

namespace qm {

const std::array<std::string, 4>& BundleNames::Light() {
    static const std::array<std::string, 4> names = {"shop_bundle_0", "shop_bundle_1", "shop_bundle_2",
                                                     "shop_bundle_3"};
    return names;
}

const std::array<std::string, 4>& BundleNames::Dark() {
    static const std::array<std::string, 4> names = {"dark_shop_bundle_0", "dark_shop_bundle_1",
                                                     "dark_shop_bundle_2", "dark_shop_bundle_3"};
    return names;
}

}  // namespace qm
