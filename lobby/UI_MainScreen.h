#pragma once
#include <memory>

#include "data/Enums.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class ScrollView;
class Sprite;
struct StarNodeData;
class Widget;

// The lobby of scene 1: the bottom bar with a light and a dark set of five buttons (Play,
// Heroes, Shop, Chests, Settings), the Heroes and Shop dots of each set, the lobby's fader
// and the stall scroll view, and the entry sequence that decides, one frame after the screen
// starts, whether the player first sees the XP level-up popup, the daily chest or the plain
// lobby. Other screens open the heroes, chests, spirit and bond screens through it and ask it
// to recompute the dots.
//
// Rules it keeps:
// - The five button handlers and the four outside entry points act only in MainLobby
//   (Settings also in Shop and Chests, and never while a tutorial object exists).
// - Entry: the level-up popup loads when the XP covers the next level and no tutorial is on;
//   independently the daily chest (Daily) is entered when it is due, no tutorial is on and no
//   stall waits at zero stars; otherwise MainLobby. Both can happen in the same frame. No
//   promotion is ever shown.
// - Dots are recomputed on demand, never polled; every comparison is "at least".
// - The bar starts hidden, slides in on each entry of MainLobby (3.3 s the first time of a
//   run, else 0.65 s) and out one frame after MainLobby is left for a covering screen;
//   Settings and the offer screens open over the lobby and keep it in place.
// - Missing template objects (dots, sprites, the stall hand, the scroll view) are skipped.
class UI_MainScreen : public PopupHelper {
public:
    // The live lobby screen; null outside the lobby.
    static Handle<UI_MainScreen> Instance();

    // ---- Statics ----
    static Enums::ScreenState StateOrigin();
    static void SetStateOrigin(Enums::ScreenState state);
    // World position of the light Heroes button, taken at set-up.
    static Vec3 HeroesButtonPos();
    // Promotion flags: always false.
    static bool PromoIsOn() { return false; }
    static bool ShowPromoTimer() { return false; }
    static bool IsPromoting() { return false; }
    // Seconds since the promotion ended, negative while one runs: none runs, so 0.
    static int GetEndOfPromotionInSecs() { return 0; }
    // Back to a fresh run (tests).
    static void Reset();

    // ---- Wiring (set by the template) ----
    Handle<GameObject> playButton, teamButton, shopButton, chestsButton, settingsButton;
    Handle<GameObject> playButtonDark, teamButtonDark, shopButtonDark, chestsButtonDark, settingsButtonDark;
    Handle<Widget> buttonsFader, buttonsFaderDark;
    Handle<Sprite> teamNotification, teamNotificationDark, shopNotification, shopNotificationDark;
    Handle<Sprite> chestNotification, chestNotificationDark;
    Handle<Sprite> heroesButtonSprite, heroesButtonSpriteDark;
    Handle<GameObject> bottomNode;
    Vec3 bottomPos{0, 0, 0};
    Vec3 bottomHiddenPos{0, -400, 0};
    Handle<Widget> fader;
    Handle<GameObject> tutorialStallHand, popupNest, logoNest;
    Handle<ScrollView> RestScroll;
    Handle<Widget> MainBlackout;
    // The village drawn in the dark book's palette, shown in dark mode, and the scene's
    // backdrop (its sprite swapped to the dark one).
    Handle<GameObject> villageDark;
    Handle<Sprite> background;

    // ---- Buttons and entry points ----
    void GoToZoneSelection();
    void OpenHeroes();
    void OpenShop();
    void OpenChests();
    void SettingsClicked();
    void OpenHeroes_OutSide();
    void OpenChests_OutSide();
    void GoSpirter_OutSide();
    void GoFetter_OutSide();
    // Any state: the shop on its gem page for a delivered product.
    void outSideOpenShopPayOutReward();
    // Loads the XP level-up popup under the popup nest.
    void OpenLevelUpScreen();

    // ---- Dots ----
    void UpdateAllNotifications();
    void CheckForShopAndChest();
    void CheckForTeamNotification();
    void CheckForTeamNotification(bool isDark);
    void ToggleTeamNotification(bool state, bool soft);
    void ToggleTeamNotification_Dark(bool state, bool soft);
    void ToggleShopNotification(bool state);
    void ToggleShopDarkNotification(bool state);
    void ToggleChestNotification(bool state);
    void ToggleChestNotification_Dark(bool state);

    // The dot rules as plain answers (what the toggles above are set from).
    // Free-gold notice F, light chest notice L, dark chest notice D.
    static bool FreeGoldNotice();
    static bool LightChestNotice();
    static bool DarkChestNotice();
    enum class TeamDot { None, Full, Soft };
    static TeamDot TeamNotice(bool isDark);

    // ---- The rest of the lobby ----
    void ToggleFader(bool on);
    void EnableStoreScrolling(bool on);
    void ShowBottomHUD(bool state);
    void HighlightHeroesButton();
    Routine CollectBundleFigs();
    void OnMainLobby(bool on);
    void OnZone(bool on);
    void OnItem(bool on, Enums::LevelDrop drop);
    void OnDarkMode(bool isDark);

    // Tutorial pointers and hands.
    GameObject* GetBattleButtonPos() const { return playButton.Get(); }
    GameObject* GetTutoria1_02_Battle() const { return playButton.Get(); }
    GameObject* GetTutorial_05_OpenHeros() const { return teamButton.Get(); }
    GameObject* GetTutorial_OpenHeros() const { return teamButton.Get(); }
    GameObject* GetTutorial_OpenChest() const { return shopButton.Get(); }
    void ShowTutorial_02_Battle();
    void ShowTutorial_05_OpenHeros(bool value);
    void ShowTutorial_07_OpenHeros(bool value);
    void ShowTutorial_06_OpenChest(bool value);
    void ShowTutorial_02_OpenStall(bool value);
    void ShowTutorial_03_CollectGold(bool value);

    // How often the level-up screen was asked for and the shop and chest dots were recomputed.
    int LevelUpScreensOpened() const { return levelUpScreens_; }
    int ShopAndChestChecks() const { return shopAndChestChecks_; }
    bool EntryDone() const { return entryDone_; }

    // Lays out the lobby screen into the lobby scene under camera (the screen itself and the
    // bottom bar, which stands at the camera's origin).
    static UI_MainScreen* Build(GameObject& camera);

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Subscribe(bool add);
    void Setup();
    void CheckForDarkModeTutorials();
    void RegisterButtons();
    Routine StartGame();
    Routine ClearFirstsy();
    Routine LeaveLobby();
    static void SetHand(GameObject* button, bool value);

    bool subscribed_ = false;
    bool spiritTutorialPending_ = false;
    bool entryDone_ = false;
    int levelUpScreens_ = 0;
    int shopAndChestChecks_ = 0;
};

}  // namespace qm
