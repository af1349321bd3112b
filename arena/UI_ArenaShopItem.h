#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "profile/ArenaShopItemData.h"

namespace qm {

class Label;
class Sprite;
class Widget;

// One offer of the arena shop: the entry the profile drew with the arena (its kind, item,
// amount and price in arena coins), priced red when the coins fall short, dimmed once bought
// or when it cannot be bought (a figurine of a hero already unlocked).
class UI_ArenaShopItem : public Behaviour {
public:
    using Data = ArenaShopItemData;

    // Shared click guard of the slots.
    static inline bool clicked = false;

    Data ItemData;
    bool invalid = false;
    Handle<Widget> ContentFader;
    Handle<Label> TitleLabel;
    Handle<Label> QuantityLabel;
    Handle<Label> PriceLabel;
    Handle<GameObject> PurchasedNode;
    Handle<GameObject> Button;

    void Setup(const Data& data);
    bool Affordable() const;
    void UpdateFontColor();
    void UpdatePurchasezeness();
    // The slot's press: ignored while a slot press is running, when the entry is bought or the
    // slot cannot be bought; otherwise the entry becomes the lobby's selected item and the
    // confirmation dialog shows it, its main button buying it.
    void ItemPressed();

    static UI_ArenaShopItem* Build(GameObject& parent, const std::string& name);
};

}  // namespace qm
