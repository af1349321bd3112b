#pragma once

namespace qm {

// The pages of the shop; the open shop scrolls to one when asked to focus on it (the shop's
// UI_ShopPopup calls them ShopPages too). The shell's notices and the top bar name them.
enum class ShopPages { Market = 0, BuyCoins = 1, BuyGems = 2, BuyBundles = 3, None = 4 };

}  // namespace qm
