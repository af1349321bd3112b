#pragma once
#include <array>
#include <string>

#include "shell/state/ShopPages.h"

namespace qm {

// The shop screen. For now only its bundle title keys and its pages are known.
class UI_ShopPopup {
public:
    // The pages of the shop; the open shop scrolls to one when asked to focus on it.
    using ShopPages = ::qm::ShopPages;
    // The page the shop opens on.
    static inline ShopPages ShopPage = ShopPages::Market;

    // Title keys of the figurine bundles by bundle index, light and dark shop.
    static const std::array<std::string, 4>& BundleNames();
    static const std::array<std::string, 4>& Dark_BundleNames();
};

}  // namespace qm
