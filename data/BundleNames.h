#pragma once
#include <array>
#include <string>

namespace qm {

// The title keys of the shop's figurine bundles by bundle index, for the light and the dark
// shop. A fixed table: the bundle records name themselves with it and the shop shows it
// (UI_ShopPopup::BundleNames reads it here).
class BundleNames {
public:
    static const std::array<std::string, 4>& Light();
    static const std::array<std::string, 4>& Dark();
};

}  // namespace qm
