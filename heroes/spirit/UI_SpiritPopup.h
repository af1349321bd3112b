#pragma once
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "heroes/widgets/HeroOverlayPopup.h"

namespace qm {

class GameObject;
class Label;
class Quillmoor_PowerPopUI;
class Sprite;
class Particles;
class UI_TokenWidget;
struct SpiritData;
class Widget;

// The spirit upgrade popup (screen state Spirite): the spirit's level, the stats it adds to
// every light hero now and after the chosen number of levels, and the purchase with gold and
// spirit rain; ordinary levels up to the next breakthrough can be bought several at once, a
// breakthrough one at a time.
//
// Rules it keeps:
// - A purchase spends through the profile once per tap and only when gold and rain both pay;
//   a shortfall opens the gem conversion for gold first, then for rain, whose confirmation
//   taps the purchase again with the same count.
// - It never reads or buys past the spirit table: the count offered stops at the last row and
//   at the first row the rain cannot pay; at the last level the purchase area is gone.
// - After each purchase the count is back to 1 and a power-change popup shows what it did to
//   the team's power.
class UI_SpiritPopup : public HeroOverlayPopup {
public:
    static void Build(GameObject& root, UI_SpiritPopup& popup);
    static Handle<UI_SpiritPopup> Instance();
    static inline const SpiritData* Data = nullptr;
    static inline int MultiCounter = 1;
    static void Reset() {
        Data = nullptr;
        MultiCounter = 1;
    }

    void LevelUpClicked();
    void ArrowUpClicked();
    void ArrowDownClicked();
    void BackClicked() override;
    void Showtips(bool state) override;

    std::vector<int> multiPrices;
    int multiMax = 0;
    int _lastPower = 0;
    Handle<Quillmoor_PowerPopUI> _PowerChange, powerTemplate;

    Handle<Widget> LevelUpButtonNode, MaxedButtonNode, MaxObj, ButtomUI;
    Handle<Sprite> ArrowUpButton, ArrowDownButton, EvolutionHighlight, HeroSprite;
    Handle<GameObject> LevelUpButton, powerNode;
    std::vector<Handle<Label>> TitleNameLabels, LevelLabels, AttackLabels, HealingLabels, HealthLabels, AddAttackLabels,
        AddHealingLabels, AddHealthLabels, LevelUpEvolveLabels, LevelUpCostLabels, TokensTitleLabels;
    Handle<UI_TokenWidget> TokenWidget;
    Handle<Particles> particles;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateStats();
    void SetupArrows();
    void UpdatePropertyValue();
    void OnArrowClicked();
    void SetLevelUpCostLabels(int price);
    void UpgradeSpiriter();
    void HideView();
    void OnLaunchPopup(bool on);
    bool subscribed_ = false;
};

}  // namespace qm
