#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "arena/UI_ArenaShopItem.h"
#include "data/ArenaDB.h"
#include "data/HeroData.h"
#include "data/LevelData.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class HeroData;
class Label;
class Sprite;
class SpriteAnimation;
class UI_ArenaBoostWidget;
class UI_ArenaItem;
class UI_ArenaLevelInfo;

// The arena lobby (popup kind ArenaPopup, opened by the Arena screen state): the current
// arena's floor strip, keys, clocks and coins; the arena team (the team editor over the lobby),
// the next floor's details, the arena shop and the hand-over to the arena battle. A small
// state machine whose transitions all run under the one shared click guard `clicked`. Its
// static operations (the floor played next, the hero bonus) serve the other screens also while
// it is closed.
class UI_ArenaPopup : public PopupHelper {
public:
    enum class ArenaState { Disabled = 0, Lobby = 1, Team = 2, Shop = 3, LevelInfo = 4 };

    // The open arena lobby; null when none is open.
    static Handle<UI_ArenaPopup> Instance();

    // The level row of the arena floor played next (kept in CurrentArenaFloor); null when the
    // arena table has no current floor or every floor of the run is beaten.
    static std::shared_ptr<LevelData> CurrentFloorData();
    static void SetCurrentFloorData(std::shared_ptr<LevelData> floor);
    // Recomputes the cached floor from the current arena's floors and the floors beaten.
    static void UpdateCurrentFloor();

    // The arena bonus of a hero: 1, times Tuning::ArenaColorBonusMultiplier for the arena's
    // bonus colour, times Tuning::ArenaClassBonusMultiplier for its bonus class; at least 1.
    static int GetBonusMultiplier(const HeroData& hero);

    // The lobby's state; setting another value first keeps the current one in formerState.
    static ArenaState State() { return state; }
    static void SetState(ArenaState value);
    static inline ArenaState state = ArenaState::Disabled;
    static inline ArenaState formerState = ArenaState::Disabled;
    // The lobby's click guard, shared with its dialogs and the shop.
    static inline bool clicked = false;
    static inline UI_ArenaShopItem::Data SelectedItem;
    static inline ArenaDB::Floors floors;

    // The enemies of a floor grouped by kind (the first of each kind's three variants), in
    // descending order of the kind's type value, with their counts.
    static std::vector<std::pair<Enums::EnemyType, int>> EnemyRows(const LevelData& floor);

    // ---- Wiring (set by the template) ----
    Handle<Label> DungeonTitleLabel;
    Handle<Label> DungeonFloorLabel;
    Handle<Label> TimerLabel;
    Handle<Label> TimerBonusLabel;
    Handle<Label> KeyCountLabel;
    Handle<Label> NextKeyLabel;
    Handle<Label> SkullCoinsLabel;
    // The key cost on the Play button of the floor details (PlayNode).
    Handle<Label> KeyCostButtonLabel;
    Handle<GameObject> PlayNode;
    // "arena_top_00" ... "arena_top_04" by the arenas beaten.
    Handle<Sprite> ArenaTopSprite;
    Handle<Label> LevelInfoLabel;
    // The floor details: the enemies by kind (or the boss) and the drop.
    Handle<UI_ArenaLevelInfo> LevelInfo;
    // The floor's enemies strolling on the island (three sprites), or the arena's boss.
    std::vector<Handle<SpriteAnimation>> EnemiesDisplay;
    Handle<SpriteAnimation> BossDisplay;
    Handle<GameObject> ArenaIsland;
    // The bonus panel (the run's bonus colour and class), shown for the team choice.
    Handle<GameObject> BonusFader;
    Handle<UI_ArenaBoostWidget> ArenaBoost;
    Handle<Label> EnterButtonLabel;
    Handle<GameObject> WindowNode;
    Handle<GameObject> FloorStrip;
    Handle<GameObject> LobbyNode;
    Handle<GameObject> LevelDetailsNode;
    Handle<GameObject> ShopNode;
    Handle<GameObject> PlayButton;
    Handle<GameObject> ShopButton;
    Handle<GameObject> TeamButton;
    Handle<GameObject> BackButton;
    Handle<GameObject> ShopReturnButton;
    std::vector<Handle<UI_ArenaItem>> FloorsUI;
    std::vector<Handle<UI_ArenaShopItem>> shopItems;

    bool shopOnly = false;
    bool forcedQuit = false;
    bool keycounting = false;
    // The hero details screen is open over the lobby.
    bool heroinfo = false;
    int gap = 58;
    // Shop slot spacing: four a row, rows downwards.
    Vec2 slotGap{64, -104};
    static constexpr int kShopColumns = 4;
    static constexpr float kShopScale = 2.5f;
    // Pixels the floor strip moved left to keep the current floor in view.
    int stripScroll = 0;

    // ---- Buttons and entry points ----
    void EnterPressed();
    void ShopTeamPressed();
    void BackPressed();
    void ShopReturnPressed();
    // The team editor's confirm (the arena team is stored) and cancel.
    void TeamConfirmed();
    void ReturnToMainScreen();
    // Leaves the arena for the main lobby, once per lobby (the finale and the dialogs that
    // send the player to another shop).
    void ForceQuitScreen();
    // The key-purchase dialog over the floor details (it prices and buys the missing keys and
    // presses Play again); false when the scene has no dialog.
    static bool LaunchKeyPurchase();
    // Buys the selected shop entry for arena coins.
    void PurchaseItem();
    void PurchaseCanceled();
    // The coin label and every slot's price colour.
    void UpdateCurrencies();

    void UpdateKeys();
    void UpdateButtons();
    // The run's clock, the title and the floor label show on the main lobby view only.
    void ToggleScreens(bool mainLobby);

    // The floor label reads the floor and the floor count ("ARENA STAGE 3[BCAACAFF]/6"); the
    // title the arena's Roman number.
    static std::string FloorLabelText(int floor, int floors);

    // The hub's notices while the lobby is shown: the hero details opened over it and closed
    // again (the lobby steps aside and comes back), an item popup (the lobby closes), the
    // main lobby (the lobby goes).
    void OnCharacterInfo(bool on, std::shared_ptr<HeroData> hero);
    void OnArena(bool on);
    void OnItemPopup(bool on, Enums::LevelDrop drop);
    void DestroyMyself(bool on);

    // Back to a fresh run (tests).
    static void Reset();

    // Lays out the arena lobby into a template root.
    static void Build(GameObject& root, UI_ArenaPopup& popup);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Setup();
    void Subscribe(bool on);
    // The arena team is a light team: while the game is in dark mode the team editor shows
    // light mode under the lobby, and dark mode again once the lobby is hidden.
    void CheckForDarkDeckSwitch(bool entering);
    void CreateFloorsUI();
    // The island's enemies: a random enemy of the floor per sprite, each strolling from one
    // side to the other and back; on the boss floor the arena's boss alone.
    void SetupEnemiesDisplay();
    Routine Stroll(Handle<SpriteAnimation> enemy);
    void SetupShop();
    void UpdateLevelInfoVisuals();
    void UpdateTimers();
    void ShowNodes();
    void QuitScreen();
    void LoadLevel();
    Routine Settle(float seconds);
    Routine GoToArenaTeamSelect(bool animateBonus);
    Routine GoToArenaLevelDetails(bool fromLevelInfo);
    Routine GoToShop();
    Routine AnimateEntrance();
    Routine ShowPurchaseCelebration();
    Routine LoadArenaScene();
    float clock_ = 0;
    float keyClock_ = 0;
    int shownRemaining_ = -1;
    bool setUp_ = false;
    bool hidden_ = false;
    bool subscribed_ = false;
    // The lobby clock has shown a run or cool-down that is over: it stops.
    bool clockOver_ = false;
};

}  // namespace qm
