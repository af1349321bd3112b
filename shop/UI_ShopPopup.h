#pragma once
#include <array>
#include <string>

namespace qm {

// The shop screen. For now only its bundle title keys are known.
class UI_ShopPopup {
public:
    // Title keys of the figurine bundles by bundle index, light and dark shop.
    static const std::array<std::string, 4>& BundleNames();
    static const std::array<std::string, 4>& Dark_BundleNames();
};

}  // namespace qm
