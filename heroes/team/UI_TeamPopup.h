#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "data/StarNodeData.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class GameObject;
class HeroData;
class Label;
class Panel;
class Quillmoor_PowerPopUI;
class ScrollView;
class Sprite;
class UI_CharacterWidget;
class UI_HeroSlot;
class Widget;

// The team editor of the lobby scene: it chooses which heroes fight and in which order, for
// the light team (campaign, light mode), the dark team (dark mode) and the arena team (while
// the arena screen exists). It is built once with the lobby scene (Build), registers itself as
// Instance and stays hidden until a screen needs it: the level details and the arena's floor
// details show its team tray alone; the Team screen state (and the arena's team select) opens
// it whole, with the hero box, the stats panel and the close and confirm buttons.
//
// Rules it keeps:
// - Heroes move by drag and drop between the hero box and the five deck slots (UI_HeroSlot,
//   UI_HeroDragDropItem); each tile carries its place code MySlot (0-4 a slot, -(p + 1) box
//   position p). Inside the open editor a drop changes only the working team (deck or
//   darkdeck); confirm stores it, close puts the stored team back. On the level details' tray a
//   drop is stored at once.
// - Whether the working team differs from the stored one is decided by array identity: every
//   store installs a new array, and a team the profile stores (its setters raise
//   ProfileNotices::DeckChanging) becomes both the working and the stored array of its kind.
// - Usable slots and padlocks follow TeamRules by the Light Forest records F; a short light
//   team is filled from the strongest unlocked heroes outside it, never padded; a stored team
//   holds only the heroes placed on slots.
// - Every change of the shown team recomputes the totals (UpdateDeckStats): health, attack,
//   recovery and power on the stats panel, the battle's TeamHealth and TeamRecovery, and, when
//   the power changed, the power fields of the reports and a power-change popup.
// - Confirm and close are ignored while a drop is being animated.
class UI_TeamPopup : public PopupHelper {
public:
    using TeamArray = std::shared_ptr<const std::vector<int>>;

    static constexpr int CardGap = 117;
    // Slots are spaced by the integer half of the tile gap in a row scaled up to the tile gap
    // (each slot scaled back down), so slot i stands exactly where deck tile i stands.
    static constexpr int kSlotGap = CardGap / 2;
    static constexpr float kSlotRowScale = static_cast<float>(CardGap) / static_cast<float>(kSlotGap);
    static constexpr int topHeroDeckScrollRequirement = 5;
    // Where the tray waits while the level details show it: over the map's bottom buttons,
    // with its power row clear of them.
    static constexpr int kTrayParkY = -370;
    static constexpr int kHeroBoxY = 330;
    // Where a reset hero-box scroll view rests inside the hero box, and its clip offset there.
    static constexpr Vec3 kBoxScrollPos{-271.5f, 101, 0};
    static constexpr Vec2 kBoxClipOffset{54.5f, 0};

    // The editor of the current lobby scene; null when none.
    static Handle<UI_TeamPopup> Instance();
    // The slot under a dragged tile; null otherwise.
    static inline Handle<UI_HeroSlot> DroppedSlot;

    // Builds the editor's template under parent (the lobby's camera); Setup runs on its first frame.
    static UI_TeamPopup* Build(GameObject& parent);

    // ---- Modes ----
    static bool isArena();
    bool isDarkMode() const;
    TeamArray CurrentDeck() const;
    ScrollView* CurrentScrollView() const;

    // ---- Operations other screens call ----
    void UpdateDeckStats(bool animateBoosts);
    void UpdateHeroNotifications();
    void RefreshAllStatus(bool forceModes);
    void SelectWidget(int heroIndex);
    void AddHeroToTopDeck(int heroIndex);
    void AddToDeck(int slotIndex, int heroIndex);
    void DisableDeckLock(int slot);
    void UpdateWhisps();
    void RefreshDeck(const std::vector<int>& team);
    void ForceTeamBlackout(bool hide);
    void HideBackButton();
    void hideHeroTopBox();
    void HideTopHeroesBox();
    void OnTeam(bool on);
    bool DeckIsChanged();
    UI_CharacterWidget* GetHero(int slot) const;
    void SaveDeck(bool saveToMemory, bool animateBoosts);
    void ConfirmClicked();
    void CancelClicked();
    void ToggleTeamStats();
    void OnDarkMode(bool isDark);
    void RevertDeck();
    void ToggleDecks(bool arena);
    // Back to its first tile: the scroll position reset, the view at kBoxScrollPos with the
    // clip offset kBoxClipOffset.
    void RestScrollviewPos(ScrollView* scroll);
    void ArenaTeamConfirmed();
    void SaveArenaDeck();
    void CancelArenaTeam();

    // ---- Drag and drop ----
    void DisableHeroDrop(UI_CharacterWidget& dragged);
    void EnableHeroDrop();
    void UpdateCardSwap(UI_CharacterWidget& dropped);
    // The deck grid a dragged tile hangs under while it moves (by the tile's kind).
    GameObject* DeckGridFor(const UI_CharacterWidget* tile) const;

    // ---- State (read by the tests and the other screens) ----
    TeamArray deck;
    TeamArray darkdeck;
    std::vector<Handle<UI_CharacterWidget>> cacWidgets, cacWidgets_Dark;
    std::vector<Handle<UI_HeroSlot>> slots, slots_Dark;
    bool isOn = false;
    bool arenaDeck = false;
    bool animatingSwap = false;
    int formerPower = 0, formerHealth = 0, formerAttack = 0, formerRecovery = 0;
    bool buttonsState = false;
    bool _statsOn = true;
    bool darkUnlocked = false;
    int btsPosY = 0, btsPosYoff = 0, topheroPosY = 0, topheroArenaPosY = 0;
    Handle<Quillmoor_PowerPopUI> _PowerChange;

    // ---- View parts (set by Build) ----
    Handle<Widget> TeamPopupFader, topBoxFader, statsOnFader, powerStatFader, noMoreHeroesFader;
    Handle<Sprite> teamBlackout, teamBG, topBoxBG, leaderFrame, innerShadow, teamBorder;
    Handle<GameObject> teamTrayNode, teamTrayPositioner, deckGrid, deckGrid_Dark, topGrid, topGridDark, buttonsTray,
        closeButton, confirmButton, infoToggleButton, TopHeroesBox, TopHeroesPanel, TopHeroesPanel_Dark, powerUI;
    Handle<ScrollView> scrollView, scrollView_Dark;
    std::vector<Handle<Label>> attackLabels, recoveryLabels, hpLabels, leaderSkillLabels, teamTitleLabels,
        teamPowerLabels;
    Handle<Label> noMoreHeroesLabel;
    std::vector<Handle<Widget>> lightFaders, darkFaders;
    Color bgOnColor{1, 1, 1, 1}, bgOffColor{0.75f, 0.75f, 0.8f, 1};

    // Back to a fresh run (tests).
    static void Reset();

protected:
    void Awake() override;
    void Start() override;
#if QM_DEBUG_TOOLS
    // Debug aid while the map's level details are not built: in the lobby, T opens the team
    // editor (through the level details' state), H the hero roster (the lobby's heroes button
    // is not built yet), and D switches light and dark once dark mode is unlocked.
    void Update() override;
#endif
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Setup();
    void Subscribe(bool on);
    void OnHeroDetails(bool on, std::shared_ptr<HeroData> hero);
    void OnLevelDetails(bool on, std::shared_ptr<StarNodeData> node);
    void CheckForBlackoutAlpha(bool on);
    void OnChests(bool on);
    void OnAmulets(bool on, Enums::HeroClass heroClass);
    void OnArena(bool on);
    void OnItemDetails(bool on, Enums::LevelDrop drop);
    void SetupColors();
    void ToggleButtons(bool state);
    void AnimateTray();
    void ClosePopup();
    void FadeBlackout(float to, float duration);
    void FadeTopBox(float to, float duration);
    void FadeEditor(float to, float duration);
    void UpdateNoMoreHeroes();
    Routine AnimateTeamIntro();
    Routine AnimateArenaTeamIntro();
    Routine ShowMyTeamTray(bool state);
    Routine ToggleTeam(bool state);
    Routine CardSwap(Handle<UI_CharacterWidget> tile);
    std::vector<Handle<UI_CharacterWidget>>& Tiles(bool dark) { return dark ? cacWidgets_Dark : cacWidgets; }
    const std::vector<Handle<UI_CharacterWidget>>& CurrentTiles() const { return isDarkMode() ? cacWidgets_Dark : cacWidgets; }
    TeamArray& Working() { return isDarkMode() ? darkdeck : deck; }
    const TeamArray& Working() const { return isDarkMode() ? darkdeck : deck; }
    UI_CharacterWidget* NewTile(bool dark);
    void PlaceInBox(UI_CharacterWidget& tile, int p, GameObject* grid, bool jump);
    void FillBox(bool dark, std::vector<std::shared_ptr<HeroData>> pool, const std::vector<int>& team);
    static int SlotDepthX(int slot) { return -2 * CardGap + slot * CardGap; }
    // The row the five slots of a mode stand in, under its deck grid where tile 0 stands.
    GameObject* MakeSlotRow(GameObject& deckGridObject, const char* name);

    // The stored arrays as this editor knows them; a stored team whose content changed
    // without a notice gets a new array.
    mutable TeamArray storedLight_, storedDark_, storedArena_;
    TeamArray Stored(bool dark) const;
    TeamArray StoredArena() const;
    void Install(bool dark, const TeamArray& array) const { (dark ? storedDark_ : storedLight_) = array; }
    bool subscribed_ = false;
    bool setupDone_ = false;
};

}  // namespace qm
