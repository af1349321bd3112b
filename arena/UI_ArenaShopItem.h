#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec.h"
#include "profile/ArenaShopItemData.h"

namespace qm {

class Label;
class Sprite;
class Widget;

// One offer of the arena shop: the entry the profile drew with the arena (its kind, item,
// amount and price in arena coins), priced red when the coins fall short, dimmed once bought
// or when it cannot be bought (tokens of a hero already at its peak, a figurine of a hero
// already unlocked or ready to unlock).
//
// The slot shows the item's picture ("token_" / "fig_" + the hero's prefix, the spice's,
// material's or evo's member name, "energy_item_2" or "energy_item_0"), the upper-cased text
// of its kind ("Token", ..., "gift_pop_stamina" for energy), "x" and the amount (energy
// without the "x") and the price "#,##0"; tokens and figurines show their tier's frame.
class UI_ArenaShopItem : public Behaviour {
public:
    using Data = ArenaShopItemData;

    // Shared click guard of the slots.
    static inline bool clicked = false;

    // Border, title and button tint of a bought slot.
    static constexpr Color CheckmarkColor{0.55f, 0.85f, 0.45f, 1};
    static constexpr Color CheckmarkColorDarker{0.35f, 0.55f, 0.3f, 1};

    Data ItemData;
    bool invalid = false;
    // The template's price and border colours (taken at set-up).
    Color priceColor = Color::White();
    Color borderColor = Color::White();
    Handle<Widget> Fader;
    Handle<Widget> ContentFader;
    Handle<Sprite> IconSprite;
    Handle<Sprite> IconShadow;
    Handle<Sprite> Glow;
    Handle<Sprite> PurchaseGlow;
    Handle<Sprite> Border;
    Handle<Sprite> EnergyIcon;
    // Main colour first, then its shadow.
    std::vector<Handle<Label>> QuantityLabels;
    std::vector<Handle<Label>> PriceLabels;
    Handle<Label> TitleLabels;
    // Energy's quantity colours ([0], [1]) and glow ([2]).
    std::vector<Color> EnergyColors;
    Handle<GameObject> CommonNode, RareNode, EpicNode, LegendaryNode;
    Handle<GameObject> PurchasedNode;
    Handle<GameObject> Button;

    void Init(const Data& data);
    // Kept for callers that set a slot up again after a purchase.
    void Setup(const Data& data) { Init(data); }
    bool Affordable() const;
    void UpdateFontColor();
    void UpdatePurchasezeness();
    // Every quantity label at trunc(first label's size x f), rounded down to an even size;
    // with center the first one moves to (5, its height - 1).
    void ChangeFontSize(float f, bool center);
    // The slot's press: ignored while a slot press is running, when the entry is bought or the
    // slot cannot be bought; otherwise the entry becomes the lobby's selected item and the
    // confirmation dialog shows it, its main button buying it.
    void ItemPressed();
    // The slot's reaction to its purchase: dimmed, two sounds 0.85 s apart, the bought look.
    void ShowItemPurchased();
    // The slot's entrance when the shop opens (index: its place in the list).
    void AnimateEntrance(int index);

    // The quantity label's size before any scaling (the template's).
    static constexpr int kQuantityFontSize = 14;

    static UI_ArenaShopItem* Build(GameObject& parent, const std::string& name);
};

}  // namespace qm
