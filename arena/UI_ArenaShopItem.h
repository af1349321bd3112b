#pragma once
#include "profile/ArenaShopItemData.h"

namespace qm {

// One offer of the arena shop. Until the arena is built only the offer's data, which the
// player profile draws and saves, is known.
class UI_ArenaShopItem {
public:
    using Data = ArenaShopItemData;
};

}  // namespace qm
