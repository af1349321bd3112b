#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/Enums.h"
#include "data/StarNodeData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"

namespace qm {

class HeroData;
class Label;
class Panel;
class Sprite;
class UI_HUD_widget;
class Widget;

// The top bar of the game's screens: gold (dark gold in dark mode, the other gold as a
// secondary counter), gems, energy with its refill countdown, and XP with the XP level, a
// settings button, and a banner message above them. The bar of the current scene is
// Instance(); callers check that it exists.
//
// Rules it keeps:
// - Modes: None (hidden; the start), Full (every counter) and Energy (energy alone, centred);
//   entering the current mode does nothing. The bar slides in and out with the screen
//   notices of the hub and restyles itself for dark mode.
// - Currency changes arrive as the routines "UpdateGold", "UpdateDarkGold", "UpdateGems",
//   "UpdateEnergy" and "UpdateXP", started by name with the new value; each animates its
//   counter, and an energy change then checks the regeneration.
// - Energy regenerates one unit every Tuning::EnergyFillerSecs seconds of the game clock,
//   measured from the stored energy time, only while energy is below the cap; energy above
//   the cap (bought or granted) is never cut. A stored time in the future counts as one
//   period. While a period runs, the stored time stays its start, so a return finds the
//   countdown where it was. The countdown ticks every 0.3 s and shows "m:ss"; the energy
//   counter alternates its value with the countdown.
class UI_HUD : public Behaviour {
public:
    // The bar's mode and a counter's kind.
    enum class HUDtypes { Full = 0, Energy = 1, Coins = 2, Gems = 3, XP = 4, DarkCoins = 5, Setting = 6, None = 7 };

    static constexpr const char* kTemplatePath = "UI/HUD";

    // The bar of the current scene; null when there is none.
    static Handle<UI_HUD> Instance();

    // ---- What the screens answer (installed by their registration at start-up) ----
    // Whether the offer grid shows a dark-book offer (the notifications then keep their
    // light-book place). Unset: none.
    static inline std::function<bool()> OffersShowDarkOffer;
    // The XP level-up popup takes the XP highlight when it is open (true: it took it).
    static inline std::function<bool()> HighlightXpLevelUp;
    // The offer grids check their buttons after a level change.
    static inline std::function<void()> RefreshOfferButtons;
    static HUDtypes CurrentType();
    static void SetCurrentType(HUDtypes type);

    // Wired by the template.
    Handle<UI_HUD_widget> gemsHUD, primaryCoinsHUD, energyHUD, SettingHUD, xpHUD, secondaryCoinsHUD, settingHUD;
    std::vector<Handle<Label>> energyTimerLabels;
    std::vector<Handle<Label>> xpLevelLabels;
    Handle<GameObject> topNode, noticationsBtTopNode, LeftNode, RightNode, DailiesNode, LeftDailiesNode, age;
    Handle<Widget> energyFader, energyTimerFader, rightIconsFader, leftIconsFader, darkCoinFader;
    Handle<Widget> MainBlackout, NotificationsFader, TrayFader, BottomHUDFader, TopHUDFader;
    Handle<Panel> topPanel;
    Handle<Label> messagerLabel;
    Handle<Sprite> messagerBg;
    Handle<GameObject> _msgMover;

    int topPosY = 0;
    int topHiddenPosY = 0;
    Vec3 rightOffPos{150, 0, 0};
    Vec3 leftOffPos{-150, 0, 0};
    Color msgOnColor{149 / 255.0f, 203 / 255.0f, 46 / 255.0f, 1};
    Color msgOffColor{221 / 255.0f, 68 / 255.0f, 68 / 255.0f, 1};
    Color msgOnColorSec{48 / 255.0f, 73 / 255.0f, 0, 1};
    Color msgOffColorSec{161 / 255.0f, 0, 70 / 255.0f, 1};
    bool eventsSubscribed = false;
    HUDtypes itemPopupSave = HUDtypes::None;
    float coinT = 0;

    // Starts the routine of that name with the value ("UpdateGold", "UpdateDarkGold",
    // "UpdateGems", "UpdateEnergy", "UpdateXP"); an unknown name is logged and ignored.
    using Behaviour::StartCoroutine;
    void StartCoroutine(std::string_view routine, int value);
    // The last value each routine was started with, whether it ever was, and how many
    // routines were started (what the bar was last told).
    int Shown(std::string_view routine) const;
    bool HasShown(std::string_view routine) const;
    int RoutinesStarted() const { return started_; }
    int LevelDisplays() const { return levelDisplays_; }

    // ---- Energy ----
    // Adds the energy earned since the stored time and starts the countdown below the cap.
    void CheckForEnergy();
    Routine StartEnergyTimer(int rest);
    Routine UpdateEnergyTimerSwitch();
    bool IsEnergyTimerRunning() const { return energyTimer_.IsRunning(); }

    // ---- Value routines ----
    Routine UpdateGold(int value);
    Routine UpdateDarkGold(int value);
    Routine UpdateGems(int value);
    Routine UpdateEnergy(int value);
    Routine UpdateXP(int value);

    // ---- Modes and slides ----
    void ShowAllTops(bool on = true);
    void ShowEnergyOnly(bool on);
    void ShowEnergyOnly(bool on, Enums::LevelDrop drop);
    void TurnOff(bool on);
    void TurnOff();
    void TurnOffOnEntrance(bool on);
    void SwitchHUD(HUDtypes type);
    void SwitchRightAnchor(bool value);
    void OnLobby(bool on);
    void OnResults(bool on);
    void OnHeroLevelUpOff(std::shared_ptr<HeroData> hero);
    void OnLevelDetails(bool on, std::shared_ptr<StarNodeData> node);
    void OnItemPopup(bool on, Enums::LevelDrop drop);
    void OnDarkMode(bool isDark);
    void AnimateTopHUD(bool state);
    void AnimateTopDailies(bool state);

    // ---- Targets and pulses for reward animations ----
    Vec3 GetGoldPos() const;
    Vec3 GetDarkGoldPos() const;
    Vec3 GetGemsPos() const;
    Vec3 GetEnergyPos() const;
    Vec3 GetXpPos() const;
    void HighlightGold();
    void HighlightDarkGold();
    void HighlightGems();
    void HighlightEnergy();
    void HighlightXP();

    void UpdateXPLevel();
    // After an XP level-up: lobby offer grids refreshed, the XP counter pulsed and relabelled.
    void UpdateLevelDisplay();
    // The banner at the top: green for success, red for an error; 2.3 s, then it slides away.
    void ShowTopMessage(const std::string& text, bool isError);
    void AddFakeGems(int fakeAmount);
    void ShowSecondaryCoinsHUD(bool on);
    void HideSecondaryCoinsHUDInTime(float duration);

    // Positions of the layout (Setup) and the banner's start.
    void Setup();
    int BannerStartY() const;

    // "m:ss" of a countdown.
    static std::string CountdownText(int seconds);

    // No bar, mode None (tests).
    static void Reset();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    void ShowCountdown(int remaining);
    UI_HUD_widget* CoinCounter(HUDtypes kind) const;
    int NotificationsX(bool dark) const;
    Routine Banner();
    Routine HideSecondaryCoins(float duration);

    RoutineHandle energyTimer_;
    RoutineHandle banner_;
    std::map<std::string, int, std::less<>> shown_;
    int started_ = 0;
    int levelDisplays_ = 0;
};

}  // namespace qm
