#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"
#include "platform/core/Vec.h"
#include "profile/ProfileSession.h"
#include "profile/UserProfile.h"
#include "results/UI_RewardItem.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class GameObject;
class Label;
class LevelManager;
class Sprite;
class UI_ResultInsiderXPLevelUpPopup;
class UI_ResultsEnergy_Widget;
class UI_ResultsGems_Widget;
class Widget;

// The popup that ends a campaign level and hands out its rewards (popup kind ResultsPopup,
// under the board's popup nest). Its set-up books every prize first and then reveals them:
// after a victory the captured enemies, the picked-up gold, the level's gold, a gold chest's
// gems and key, the level's drop and the XP; after a defeat the captured enemies and the
// picked-up gold. A victory then shows the star bar, drops its chest, opens it on a tap and
// flies one prize card out per prize; the XP level-up panel follows when the XP reached the
// next level. The buttons lead back to the lobby, on to the next level (its energy checked
// as the Play button checks it; the energy panel opens when it is short) or, after a defeat,
// to the screens that help.
//
// Rules it keeps:
// - Grant first, reveal second: every prize, XP included, is booked by the set-up in one
//   saved step, before the player sees any card; closing the popup early or stopping the game
//   during the reveal loses nothing. (The XP waits for the reveal's end only on screen.)
// - A battle's result is granted once: a second results popup of the same battle (shown
//   again, or loaded twice) books nothing and shows what the first one booked.
// - Every button acts once (clicked); Back and Next exclude each other. Next after a short
//   check opens the energy panel instead and may be tapped again 0.1 s later.
// - Instance holds the popup from its creation and is cleared at once when it starts its own
//   removal (DestroyMyself).
class UI_ResultsPopup : public PopupHelper {
public:
    // ---- Statics (live across popups) ----
    static inline Handle<Component> Instance;
    // The prizes of the current popup in card order.
    static inline std::vector<UI_RewardItem::Data> prizes;
    static inline bool QuickLoot = false, ShopChest = false;
    static inline bool SkipAnims = false, Opening = false;
    // Once true the results no longer announce the golden chest's level-up.
    static inline bool& IgnoreChestUpgrade = ProfileSession::IgnoreChestUpgrade;
    static inline int _xpMultiplier = 1, _goldMultiplier = 1;
    // The stall kinds the stall badge tests: 0, 3, 6 ... 87.
    static const std::array<Enums::EnemyType, 30>& StoreTypes();
    // True when a bundle's chest is being opened (no shop built yet: never).
    static bool IsBundleChest();
    static bool IsDailyChest();
    // The side of the chest shown: a bundle's chest by the mode, a daily chest by the daily
    // popup's answer, otherwise the dark side while dark mode is on (never in the arena).
    static bool GetIsDark();
    // The battle whose result was booked last (see the once rule).
    static inline Handle<LevelManager> GrantedBattle;

    // Run when the reveal of a quick loot ends (the map installs it: the loot's end).
    static inline std::function<void()> QuickLootFinished;

    // Shows a short toast on the open results screen (the share reward).
    static void showTTShareToast(const std::string& text);

    // ---- Wiring (set by the template) ----
    Handle<GameObject> SuccessNode, DefeatNode, ResultPanel, ChestNode, CardRow, ButtonRow, TapTip;
    Handle<Sprite> Chest, ChestLid, ChestShadow, ChestGlow, ChestOpenGlow, Backdrop, StarBar;
    std::array<Handle<Sprite>, 3> ProgressStars;
    Handle<Label> TitleLabel, SubtitleLabel, TurnLabel, TwoStarLabel, ThreeStarLabel;
    Handle<GameObject> CapturedRow;
    Handle<GameObject> MainButton, LevelMainButton, LevelMainHideButton, LevelNextButton, LevelNextHideButton;
    // The skip button of a chest opened in the store or from the daily popup.
    Handle<GameObject> SkipBtn;
    Handle<GameObject> ReadyGlow, Notification, HandScaler;
    std::vector<Handle<Label>> nextEnergyLabels;
    std::array<Handle<GameObject>, 5> DefeatShortcuts;
    Handle<GameObject> VicTip;
    std::array<Handle<GameObject>, 5> VicTipButtons;
    Handle<UI_ResultInsiderXPLevelUpPopup> XPLevelUpFader;
    Handle<UI_ResultsEnergy_Widget> EnergyCounter;
    Handle<UI_ResultsGems_Widget> GemCounter;
    // The energy panel (9.110).
    Handle<GameObject> EnergyFader, ADSEnergyButton, BigEnergyButton, CloseEnergyButton, Mask, shareButton;
    Handle<Label> EnergyInfoLabel, ADSEnergyLabel, BigEnergyLabel, BigEnergyGemLabel, messagerLabel, GetRewardInPopShare;
    Handle<Sprite> messagerBg;

    // ---- Instance state ----
    int _stars = 0;
    UserProfile::LevelProgress progress;
    Enums::ChestTypes chestType = Enums::ChestTypes::Bronze;
    std::string chestSprite = "chest_00";
    int chestLevel = 0;
    int _xpReward = 0, _goldReward = 0, _gemReward = 0;
    std::vector<Handle<UI_RewardItem>> items;
    // Cards made with the popup, not filled yet (as BuildCard leaves them), taken in order for
    // the first prizes at set-up.
    static constexpr int kCardShells = 4;
    std::vector<Handle<UI_RewardItem>> cardShells;
    int nextLevelNeedEnergy = 2;
    int ADGetEnergy = 7, GemGetEnergy = 80, GemsCostGetEnergy = 100;
    bool IsExitEnergy = true;
    int purchaseAmount = 0;
    float buttonPos = -640, buttonPosOut = -900;
    static constexpr int offsetChestY = 210;
    static constexpr std::array<int, 3> barWidths{26, 100, 194};
    static constexpr int kMinBarWidth = 10;
    bool clicked = false, chestRevealed = false;
    bool IsFirstOpenShare = true;
    // This popup booked the result (false for a second popup of the same battle).
    bool granted = false;
    Color energyNormalColor{1, 1, 1, 1}, energyPopupGmesNormalColor{1, 1, 1, 1};
    static constexpr Color msgOnColor{0.584f, 0.796f, 0.180f, 1}, msgOffColor{0.867f, 0.267f, 0.267f, 1};

    // ---- Set-up and grants (UI_ResultsPopup.cpp, UI_ResultsPopupGrants.cpp) ----
    void Setup();
    // Books the result (the grants, their save and reports, the buttons they decide) if the
    // set-up has not yet: in the popup's second frame, or at once when something acts on the
    // popup before then.
    void EnsureBooked();
    void CreateChest();
    // The chest's glow and open glow by chest kind and side.
    void ColourChestGlows(bool dark);
    // The light glow of each chest kind (bronze, silver, gold, the golden, gem and super-gem
    // store chests).
    static constexpr std::array<Color, 6> kChestGlowColors{{{1, 0.75f, 0.45f, 0.6f},
                                                            {0.8f, 0.9f, 1, 0.6f},
                                                            {1, 0.9f, 0.35f, 0.6f},
                                                            {1, 0.9f, 0.35f, 0.6f},
                                                            {0.45f, 0.85f, 1, 0.6f},
                                                            {0.85f, 0.5f, 1, 0.6f}}};
    void CreateCapturedEnemies();
    void CreateResultsPrizes();
    // The prize draw of a chest opened in the store, the daily popup or a bundle: draws,
    // grants and books its prizes (gold, spices or materials, tokens, figurines).
    void CreateShopPrizes();
    void UpdateRewardMultipliers();
    // The offers the lobby opens after the return: the stage packs of a weak result, the
    // first-pay offer.
    void GetStrongShowStagePay();
    void GetStrongShowFirstPay();
    void FinishCollection();
    // The dark book's look of a victory (success) or a defeat.
    void SetupDarkMode(bool success);
    static constexpr Color kDarkBackdrop{0.15f, 0.15f, 0.2f, 1}, kDarkStarBar{0.78f, 0.7f, 1, 1};
    static constexpr Color kDarkIcon{0.55f, 0.45f, 0.75f, 1}, kDarkRibbon{0.5f, 0.5f, 0.5f, 1};
    static constexpr Color kDarkGlow{0.23f, 0.15f, 0.3f, 1}, kDarkSubtitle{0.6f, 0.6f, 0.6f, 1};
    bool WillItDrop() const;
    bool IsFirstBossKill() const;
    bool IsVictory() const { return _stars > 0 || QuickLoot; }
    // The XP of this result: reward x multiplier x 3 in dark mode.
    int XpAmount() const;

    // ---- Reveal (UI_ResultsPopupReveal.cpp) ----
    Routine AnimateEntrance();
    Routine WaitForTapToReveal();
    void RevealItems();
    Routine OpenChest();
    Routine CheckForSpeedUpTap();
    void FinishChestReveal();
    // The last steps of a level result's or a quick loot's reveal end: the top bar over the
    // level details, the quick-loot lesson released.
    void ReleaseAfterReveal();
    // The skip button: shown while the store, the chests page or the daily popup is open;
    // its press ends the reveal at once with the final grid.
    void ShowSkipBtn();
    void SkipProcess();
    // The final grid of a chest opened in the store or from the daily popup: the cards as
    // tiles, the last prize first, shown one after the other.
    void FinalShow();
    void DisplayAnimation();
    Routine ShowAni();
    void ShowContinueButton();
    void DestroyMyself();
    // The star bar's width after the last star won.
    int GetStarBarLength() const;
    static float spd();
    // The reveal has ended (the buttons are live).
    bool RevealEnded() const { return revealEnded_; }

    // ---- Buttons (UI_ResultsPopupButtons.cpp) ----
    void ButtonClicked();
    void NextButtonClicked();
    void ResetLevelButton();
    void ReflashNextButton();
    void GoHeroClicked();
    void GoZoneClicked();
    void GoChestClicked();
    void GoSpriterClicked();
    void GoFetterClicked();
    void LowStarsTip();
    void StartShowTip();
    void SetButtonActive();
    static void SetButtonCollider(GameObject& button, bool on);
    // The spirit screen and the bond screen can be opened (the feature switches and limits).
    static bool SpiritOpen();
    static bool BondOpen();
    // Badge checks of the level main button's "Notification": each leaves a badge that is on
    // as it is; otherwise the light side decides, or the dark side once dark mode is unlocked.
    void CheckForTeamNotification();
    void CheckForChestKeys();
    void CheckForStores();
    static bool TeamReady(bool isDark);
    static bool ChestKeysReady(bool isDark);
    void QuitScene();
    void OnLevelDetails(bool on);
    void SendLevelOverReport(bool next);

    // ---- Energy panel and messages (UI_ResultsPopupEnergy.cpp) ----
    void ShowGetEnergyPopup();
    void OnLaunchGetEnergy();
    void CostGemsEnergyButtonClicked();
    void ADEnergyButtonClicked();
    void BackEnergyClicked();
    void OnLaunchOutEnergy();
    void ShowTopMessage(const std::string& text, bool isError);
    void ReflashTopAnchor();
    void HighlightEnergy();
    void HighlightGems();
    void OnShowTTShare();
    void ShowShareToast(const std::string& text);
    void RefreshEnergyTexts();
    // The energy offer of the player's XP level (Setup's steps 1-3).
    void SetEnergyOffer();
    // The subtitle: the level played.
    static std::string SubtitleText();

    // Lays out the results popup into a template root.
    static void Build(GameObject& root, UI_ResultsPopup& popup);

    static void Reset();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Shortcut(Enums::ScreenState target);
    void WaitClickedCD();
    Routine AdRoutine();
    Routine MessageRoutine();
    void ShowLevelButtons(bool next, bool nextGreyed, bool mainGreyed, bool glow);
    void ToggleNotification(bool on);
    bool NotificationOn() const;
    RoutineHandle openChest_, speedUp_;
    std::vector<RoutineHandle> cardReveals_;
    RoutineHandle message_;
    // Registers the buttons that are hidden until the set-up or a later step shows them (the
    // level buttons, Skip and the energy panel's): the template does it, while nothing can
    // press them yet and their registration wakes nothing, so the set-up does not pay for it.
    void RegisterHiddenButtons();
    bool hiddenButtonsRegistered_ = false;
    bool booked_ = true;  // false from the set-up until the result is booked
    // Steps 13-25 of the set-up: the grants, the cards, the buttons and offers they decide,
    // the last level played in one save, the cloud archive, the guide reports, the counters.
    void BookResult();
    // A handler for a button: the result booked first.
    std::function<void()> Bound(void (UI_ResultsPopup::*handler)());
    bool revealEnded_ = false;
    bool adPending_ = false;
    Subscription levelDetails_;
    float countersLift_ = 0;  // how far Setup has lifted the counters towards the screen's top
};

}  // namespace qm
