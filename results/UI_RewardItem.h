#pragma once
#include <string>
#include <vector>

#include "data/Enums.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"
#include "platform/tween/Tween.h"
#include "profile/RewardItemData.h"

namespace qm {

class GameObject;
class Label;
class Sprite;
class Widget;

// The prize card of the results popup: it shows one prize record (kind, item, amount), flies
// out of the opened chest, reveals the prize with the owned / needed progress of its item and
// settles as a tile of the final grid. It only shows: every prize has been booked by its host
// before the card is made, and the card never changes the profile (the one value it stores is
// the preference "figurineConverted").
//
// Rules it keeps:
// - Init fills the card once from the record; a kind it does not know shows its title only.
// - Animating is true from the start of a card's reveal to its end, shared by every card, so
//   that a host reveals one card at a time; Init clears it.
// - A reveal shifts the cards' row container by OffsetCard (x 1.5 on the chest pages) unless
//   it is the host's last card; ResetParent brings the row back to x = 0.
// - FinalState cuts a running reveal short and leaves the card as the reveal ends it.
class UI_RewardItem : public Behaviour {
public:
    using Data = RewardItemData;

    // The shift of the card row after each revealed card.
    static inline int OffsetCard = 120;
    // A card's reveal is running.
    static inline bool Animating = false;
    // The preference that holds whether the first figurine-to-token conversion was shown.
    static constexpr const char* kFigurineConvertedKey = "figurineConverted";

    // ---- Wiring (set by BuildCard) ----
    Handle<Widget> fader;
    Handle<Sprite> background, backgroundGlow, prizeIcon, progressBar, progressBarBG;
    Handle<GameObject> prizeScaler, progressNode;
    Handle<Label> TitleNameLabel, SubTitleNameLabel, amountTop, amountBottom, CountLabel;
    int barWidth = 120;
    // The prize icon's size: the prize scaler shows it twice as large once revealed.
    static constexpr int kIconSize = 45;

    // ---- State ----
    Data ItemData;
    int count = 0, countTotal = 0;
    bool showTopCount = false, showBottomCount = false, showSubTitle = false;
    bool isDark = false;
    // The tokens a repeated figurine turns into (Type Token when a conversion is shown).
    Data convertedData{Enums::ItemType::None, Enums::LevelDrop::None, 0};

    // Makes a card under parent (hidden until its reveal), named name.
    static UI_RewardItem* BuildCard(GameObject& parent, const std::string& name);

    // Fills the card from the record and shows it; with show false the card is filled as it
    // stands (a hidden card stays hidden and its parts are not woken until its reveal shows it).
    void Init(const Data& data, bool show = true);
    // The reveal, run by the host: the card flies out of origin (world position); last is true
    // for the host's final card.
    Routine AnimateEntrance(Vec3 origin, bool last);
    // The reveal's end look at once (the host skipped); running tweens are stopped.
    void FinalState();
    // Tile index of the final grid: four a row.
    void UpdateFinalView(int index);
    void ResetParent();
    // Opens the item information popup of the prize (a tile of the final grid was tapped).
    virtual void ShowItemInfo();
    // Ends the showing of a token or figurine card (its glow fades).
    void FinishShowing();

    // The speed factor of the reveal's durations (smaller is faster).
    static float spd(bool quickloot);
    // How many OffsetCard the row moves after a card that is not the host's last.
    static float RowShiftFactor();
    // The amount as the card writes it: "#,###" (nothing for 0), or whole thousands with "K"
    // from 20000 on when thousands is set.
    static std::string FormatAmount(int amount, bool thousands);
    // The icon sprite of a record (empty for a kind without one) and its atlas; darkLook is,
    // for a key, whether the dark key's icon applies.
    static std::string IconSprite(const Data& data, bool darkLook);
    static std::string IconAtlas(const Data& data);
    // The top-count label text ("x" + amount when above 1), the bottom count text, and the
    // doubling factor ("2x") of a multiplied gold or XP prize; empty when none is shown.
    std::string TopCountText() const;
    std::string BottomCountText() const;
    std::string DoublingText() const;

    // Whether the current level's drop is `drop`.
    static bool IsPrizeDoubled(Enums::LevelDrop drop);

protected:
    void OnDestroy() override;
    // The twin card of the offers differs in its speed, its row shift and its grid rows.
    virtual float RevealSpeed() const { return spd(quickloot_); }
    virtual float RevealRowShift() const { return RowShiftFactor(); }
    virtual int GridRowSpacing() const { return 95; }

private:
    void FillByKind(bool darkLook);
    std::vector<TweenPtr> tweens_;
    Vec3 myPos_{};
    bool quickloot_ = false;
    std::string doubling_;
};

}  // namespace qm
