#pragma once
#include <map>
#include <vector>

#include "data/Enums.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class GameObject;
class Label;
class ScrollView;
class Sprite;
class UI_Amulet;
class UI_HeroCard;
class Widget;

// The hero roster (screen state Heroes): the light heroes in one scrolling grid of cards and,
// once dark mode is unlocked, the dark heroes in another, in RosterOrder's order; a bottom-left
// row of buttons (back, spirit, hero bonds) and, with dark mode unlocked, the six class
// amulets. It follows the game's light/dark mode, opens hero details, the spirit and the bonds
// screens, and redraws its cards when another screen changes hero stats. One roster at a time:
// entering Heroes again replays its intro instead of opening a second one.
class UI_HeroesPopup : public PopupHelper {
public:
    static constexpr float kItemGapX = 252, kItemGapY = 258;

    static void Build(GameObject& root, UI_HeroesPopup& popup);
    // The open roster; null when none is open.
    static Handle<UI_HeroesPopup> Instance();
    // Every card of both grids by hero index, emptied at every set-up.
    static std::map<int, Handle<UI_HeroCard>>& AllHeroesCards();

    void ReturnToScreen();
    void UpdateNotifications(bool updateAll);
    void UpdateStatsForAddition();
    void UpdateStatsPerClass(Enums::HeroClass heroClass);
    void UpdateAmulets();
    void ShowHeroInfoTransition();
    void BackClicked();
    void MonthADBack();
    void SpiritClick();
    void FetterClick();
    void UpdateGrids(bool isDark);
    void CallItQuits(bool on);
    // Where the amulet row waits out of view: its icons as low as the hidden button row.
    float AmuletRowHiddenY() const;

    // ---- Tutorial hooks ----
    // The card object of the hero with that index; none when the hero has no card.
    Handle<GameObject> GetTutorial_ClickHeros(int heroIndex) const;
    // Show or hide the tutorial hand on hero 0's card, on hero 3's card, or over the spirit
    // button; each acts only when the value differs from the hand's last state.
    void ShowTutorial_05_ClickHeros(bool value);
    void ShowTutorial_07_ClickHeros(bool value);
    void ShowTutorial_17_ClickSpriter(bool value);
    GameObject* GetTutorial_SpriteBtn() const { return SpiritBtn.Get(); }

    bool darkModeUnlocked = false;
    Vec3 buttonPos{0, 0, 0}, buttonPosOut{0, 0, 0};
    std::vector<Handle<UI_Amulet>> amulets;
    std::vector<Handle<UI_HeroCard>> lightCards, darkCards;

    Handle<Widget> fader, bgFaderLight, bgFaderDark;
    Handle<GameObject> backButton, buttonAnchor, amuletsAnchor, Grid, darkGrid, SpiritBtn, FetterBtn, HeroesNode,
        HeroesNodeDark, heroesDesc, darkheroesDesc, SpriterGuideHand;
    Handle<ScrollView> scrollView, darkScrollView;
    Handle<Sprite> border, innerBg;
    std::vector<Handle<Label>> heroesLabels, darkheroesLabels;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Subscribe(bool on);
    void OnDarkMode(bool on);
    void On_Amulets(bool on, Enums::HeroClass heroClass);
    void CreateHeroGrid();
    bool SpiritShown() const;
    Routine AnimateIntro(float delay, float intensity);
    void ShowCardHand(int heroIndex, bool value);
    bool subscribed_ = false;
    bool isShowTutorialHand = false;
};

}  // namespace qm
