#pragma once
#include <string>

#include "data/Enums.h"
#include "results/UI_RewardItem.h"

namespace qm {

// The prize card of the offer reward popup, the twin of UI_RewardItem: the same template,
// reveal, skip and grid, but the prize's side comes from its record (not from the screen),
// and it knows the offers' further kinds: enemy bubbles, evo materials, and gem and super
// gem keys on both sides. Like its twin it only shows; the popup has granted the prize.
class UI_RewardStoreItem : public UI_RewardItem {
public:
    // The offer prize record: kind, item, amount, the bound id (the enemy type of a bubble,
    // the Enums::Evos value of an evo material) and the side.
    struct Data {
        Enums::ItemType Type = Enums::ItemType::None;
        Enums::LevelDrop Drop = Enums::LevelDrop::None;
        int Amount = 0;
        int BindID = 0;
        bool IsDark = false;

        Data() = default;
        Data(Enums::ItemType type, int amount, Enums::LevelDrop drop, bool isDark, int bindID)
            : Type(type), Drop(drop), Amount(amount), BindID(bindID), IsDark(isDark) {}
        bool operator==(const Data&) const = default;
    };

    static UI_RewardStoreItem* BuildCard(GameObject& parent, const std::string& name);

    // The speed factor of the offer reveal: the arena results' skip in an arena battle (they
    // have none), else the offer reward popup's.
    static float spd();

    Data StoreData;
    // Fills the card from the offer record.
    void Init(const Data& data);
    // The icon of an offer record and its atlas; empty for a kind that shows its title only.
    static std::string IconSprite(const Data& data);
    static std::string IconAtlas(const Data& data);
    // The information popup of the offer's item: the hero, spice, gemstone or rain kind by
    // its drop, every other kind by its bound id, on the record's side.
    void ShowItemInfo() override;

protected:
    float RevealSpeed() const override { return spd(); }
    // The offer row always moves by one and a half cards, on every screen.
    float RevealRowShift() const override { return 1.5f; }
    int GridRowSpacing() const override { return 100; }
};

}  // namespace qm
