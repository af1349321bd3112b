#pragma once
#include <algorithm>
#include <map>
#include <vector>

#include "data/Enums.h"
#include "data/Tuning.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "shell/popups/PopupHelper.h"
#include "framework/core/StandInCalls.h"

namespace qm {

class GameObject;
class Label;
class Sprite;

// The battle's tally board and the coin counter and buttons of its top bar. The statics carry what a
// battle needs from outside and what it gathers for the screens after it: the team's total
// health and recovery (written by the team editor before the battle), the current health
// (never below 0), the turns played, the gold, dark gold and arena coins picked up, the
// attack score of each tile colour in the current turn and the colours that attack all
// enemies. One component per battle scene (Instance) shows the picked-up coins: the counter
// slides in while coins arrive and out a second after the last. Its pause button shows while
// the board is ready and the fuse idle; the pass-level button follows it, but never before the
// first turn or between waves, and only where the level allows it (LimitPassLevelButton). The results screen hands the
// picked-up gold and dark gold to the profile once (ClaimGold); a battle's set-up zeroes the
// turns and every coin tally, so coins of a battle left without the results screen are not
// paid by the next one.
class BattleStatsProfile : public Cloneable<BattleStatsProfile, PopupHelper> {
public:
    static inline int TeamHealth = 0;
    static inline int TeamRecovery = 0;
    static inline bool ForcePause = false;
    // Colours of the turn's large groups, each once, in the order they were claimed.
    static inline std::vector<Enums::TileType> AttackAllColours;
    // Attack score per colour in the current turn.
    static inline std::map<Enums::TileType, float> TileScore;

    static Handle<BattleStatsProfile> Instance();

    // Clears the turn's scores and the attack-all colours.
    static void ResetStats();
    // Appends the colour unless it is Pink or already listed.
    static void AddToAttackAll(Enums::TileType colour);
    // Some colour has a score this turn.
    static bool IsThereAttack() { return !TileScore.empty(); }
    // The pause request of the top bar's pause button and of the back key: opens the
    // battle's pause popup when pausing is allowed (UI_PausePopup::PauseGame).
    static void PauseGame();
    // The pass-level button: a month-card holder's level ends at once with the stars the team's
    // power earns on the level-skip table (none: the level is lost); without the card the
    // month-card offer opens. Ignored while the board is busy, in the tutorial, while the fuse
    // ticks, and once a pass is under way.
    static void PassGame();

    static int CurrentHealth() { return _hp; }
    static void SetCurrentHealth(int value) { _hp = std::max(0, value); }
    static bool IsHealthFull() { return _hp == TeamHealth; }

    static int Turns() { return _turns; }
    static void SetTurns(int value) { _turns = value; }
    static bool IsOverWave() { return _isOverWave; }
    static void SetIsOverWave(bool value) { _isOverWave = value; }

    // Coins picked up in this battle, by kind. Gold shows on the coin counter; arena coins
    // and dark gold on the second counter.
    static int Gold() { return _gold; }
    static void SetGold(int value);
    static int DarkGold() { return _darkgold; }
    static void SetDarkGold(int value);
    static int ArenaCoins() { return _arenaCoins; }
    static void SetArenaCoins(int value);

    // Slides the coin counter in (when it is not already showing) and keeps it a second more.
    static void ShowCoinHUD();
    // Calls of ShowCoinHUD in this battle.
    static inline int CoinHudShows = 0;

    // A claimed tile's icon has landed on a hero: the colour's score grows by
    // Tuning::GetMatchBonus(amount) x amount.
    static void ClaimTileStat(Enums::TileType type, int amount) {
        TileScore[type] += Tuning::GetMatchBonus(amount) * static_cast<float>(amount);
    }

    // Hands the picked-up gold (reported) and dark gold to the profile and zeroes them;
    // nothing at all when both are 0.
    static void ClaimGold();

    // The turn count a passed level shows, from the stars the team's power earns (passStar),
    // the turns played t and the level's limits r0 (two stars) and r1 (three stars); R(a..b)
    // is a uniform whole number from a to b: 0 stars r0 + R(1..5); t above r0 (1 to 3 stars)
    // t + R(1..5); 1 star r0 + R(1..5); 2 stars R(r1 + 1..r0) up to r1, else t + R(0..r0 - t);
    // 3 stars t + R(0..r1 - t) up to r1, else r1; any other value t. Up to r0 turns the
    // count so stays inside the band of the stars recorded.
    static int PassTurns(int passStar, int t, int r0, int r1);
    // The pass-level report's result: passStar + 1 for 0 to 3 stars, else 0 (5 is the
    // month-card offer).
    static int PassResultCode(int passStar) { return passStar >= 0 && passStar <= 3 ? passStar + 1 : 0; }

    // Back to a fresh battle (tests).
    static void Reset();

    // --- Scene references of the top bar's counters ---
    Handle<GameObject> CoinsHudNode;
    std::vector<Handle<Label>> CoinLabels;
    std::vector<Handle<Label>> ArenaCoinLabels;
    Handle<Sprite> CoinBackground, ArenaCoinBackground, CoinSprite, ArenaCoinSprite;
    // Local Y of the shown and of the hidden coin counter.
    int CoinHudPositionY = 0;
    int CoinHudPositionOffY = 120;
    int _coinBgDelta = 0;
    int _arenacoinBgDelta = 0;
    // Seconds since the last coin while the counter shows.
    float coinT = 0;

    Handle<Sprite> PauseButton, PassLevelButton;
    Handle<GameObject> PassLevelMask;
    // The pause button is shown (or fading in).
    bool settingsOn = false;
    // Frames of the pause-button routine.
    int counter = 0;

    // Set-up of the counters and buttons (the component's first frame).
    void Setup();
    // Completes both buttons' tweens and clears the attack-all colours (a move starts).
    void OnMoveStart();
    // Shows or hides the pass-level button: hidden with fewer Light Forest records than
    // Tuning::PassLevelButtonLevelLimit or on a boss level, else shown outside dark mode and
    // the arena; the debug flag shows it always.
    void LimitPassLevelButton();
    // The pause button fades in or out over 1 s; the pass-level button follows (see above).
    void ToggleSettingsButton(bool state);
    // The pass-level button fades to alpha 1 or 0 over 1 s.
    void SwitchPassLevelButton(bool state);
    // Counter animations and texts ("0" format).
    void UpdateCoinValue(int value);
    void UpdateArenaCoinValue(int value);
    // The counter is showing or on its way in.
    bool CoinHudShowing() const { return static_cast<bool>(showcoins); }

protected:
    void Awake() override;
    void Start() override { Setup(); }
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine ShowCoins();
    Routine PauseButtonRoutine();
    // The pass win: the level is recorded with the stars 1.4 s after the press.
    Routine PassWin(int passStar);
    void Subscribe(bool on);
    bool subscribed_ = false;
    void UpdateCounter(const std::vector<Handle<Label>>& labels, const Handle<Sprite>& sprite,
                       const Handle<Sprite>& background, int delta, int value);

    RoutineHandle showcoins;

    static inline int _hp = 0;
    static inline int _turns = 0;
    static inline int _gold = 0;
    static inline int _darkgold = 0;
    static inline int _arenaCoins = 0;
    static inline bool _isOverWave = false;
    // A pass is under way: a second press does nothing (until the next battle's set-up).
    static inline bool _passing = false;
};

}  // namespace qm
