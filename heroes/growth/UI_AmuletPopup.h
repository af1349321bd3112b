#pragma once
#include <map>
#include <vector>

#include "data/Enums.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class AmuletData;
class GameObject;
class Label;
class ScrollView;
class Sprite;
class UI_MiniHeroWidget;
class UI_RecipeItemWidget;
class Widget;

// The class amulet popup (screen state Amulets): the selected class's amulet with its tier
// and level, the gemstones the next step needs against those held, the class's heroes with
// the power each would gain, and the upgrade button.
//
// Rules it keeps:
// - An upgrade spends through AmuletData::Upgrade once per tap, and only when every gemstone
//   is held and the dark gold pays the price (unlocking and moving to the next tier cost
//   gemstones only); short gemstones shake and open the missing-materials dialog, short dark
//   gold opens the dark-gold conversion, which taps upgrade again.
// - A maxed-out amulet has no next step: its upgrade controls fade out and nothing reads
//   requirements past the last level.
// - Buttons are locked (clicked) during the intro and the upgrade sequence.
// - Back returns to the screen it was opened from (hero details, else the roster when open,
//   else the lobby).
class UI_AmuletPopup : public PopupHelper {
public:
    static void Build(GameObject& root, UI_AmuletPopup& popup);

    // The open amulet popup; null when none is open.
    static Handle<UI_AmuletPopup> Instance();
    // The class whose amulet the popup shows when it sets itself up (None while closed).
    static inline Enums::HeroClass SelectedAmulet = Enums::HeroClass::None;
    static inline AmuletData* SelectedAmuletData = nullptr;
    static void Reset() {
        SelectedAmulet = Enums::HeroClass::None;
        SelectedAmuletData = nullptr;
    }

    // The button row's place on screen (raised by the notch band on notch screens) and out of
    // view below it.
    Vec3 buttonPos() const { return buttonPos_; }
    Vec3 buttonPosOut() const { return buttonPosOut_; }
    void Setup();
    void SetupNextRune();
    void UpdateUpgradePrice();
    void SetupMaterials(bool reset);
    void IntroduceMaterials(bool instant);
    void CreateHeroes();
    void UpgradeClicked();
    void BackClicked();
    void CallItQuits();

    bool isUpgradeable = false;
    bool clicked = false;
    std::map<Enums::LevelDrop, bool> ingredientCheck;
    std::vector<Handle<UI_RecipeItemWidget>> materialWidgets;
    std::vector<Handle<UI_MiniHeroWidget>> miniHeroes;

    Handle<Widget> fader, upgradeFader, fullyUpgradedFader, nextRuneFader;
    Handle<Sprite> amuletIcon, amuletTierSprite, nextRuneSprite, nextRuneBackgroundSprite, border;
    // The stone frames, dark in dark mode.
    std::vector<Handle<Sprite>> bgs;
    // The hero row's drag area; it scrolls only with more than six heroes.
    Handle<ScrollView> Scroller;
    Handle<GameObject> upgradeButton, backButton, buttonAnchor, unlockEvolveNode, upgradeNode, countLock, materialRow,
        heroRow;
    std::vector<Handle<Label>> levelLabels, runeLabels, costLabels, unlockupgradeLabels;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void On_Amulets(bool on, Enums::HeroClass heroClass);
    void Subscribe(bool on);
    Routine AnimateIntro(float delay, float intensity);
    Routine UpgradeSequence();
    bool subscribed_ = false;
    Vec3 buttonPos_{0, 0, 0}, buttonPosOut_{0, 0, 0};
};

}  // namespace qm
