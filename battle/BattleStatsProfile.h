#pragma once
#include <algorithm>
#include <map>
#include <vector>

#include "data/Enums.h"
#include "shell/StandInCalls.h"
#include "data/Tuning.h"

namespace qm {

// The battle's tallies. Until they are built this holds what the board and the effects use:
// the team's health and recovery (what one claimed heart heals), the coins picked up in this
// battle, the attack score of each tile colour in the current turn, the colours marked for
// an attack on all enemies and the flag that lets the next pause request through after the
// application returns. The coin counter of the top bar is only counted here.
class BattleStatsProfile {
public:
    static inline int TeamHealth = 0;
    static inline int TeamRecovery = 0;
    static inline bool ForcePause = false;
    // Colours of the turn's large groups, in the order they were claimed.
    static inline std::vector<Enums::TileType> AttackAllColours;
    // Attack score per colour in the current turn.
    static inline std::map<Enums::TileType, float> TileScore;

    static void AddToAttackAll(Enums::TileType colour) { AttackAllColours.push_back(colour); }
    // Opens the battle's pause popup when pausing is allowed; recorded in StandInCalls until
    // the pause screen is built.
    static void PauseGame() { StandInCalls::Record("BattleStatsProfile.PauseGame"); }

    static int CurrentHealth() { return _hp; }
    static void SetCurrentHealth(int value) { _hp = std::max(0, value); }
    static bool IsHealthFull() { return _hp == TeamHealth; }

    // Coins picked up in this battle, by kind.
    static int Gold() { return _gold; }
    static void SetGold(int value) { _gold = value; }
    static int DarkGold() { return _darkgold; }
    static void SetDarkGold(int value) { _darkgold = value; }
    static int ArenaCoins() { return _arenaCoins; }
    static void SetArenaCoins(int value) { _arenaCoins = value; }

    // Shows the battle's coin counter (counted until the top bar is built).
    static void ShowCoinHUD() { ++CoinHudShows; }
    static inline int CoinHudShows = 0;

    // A claimed tile's icon has landed on a hero: the colour's score grows by
    // Tuning::GetMatchBonus(amount) x amount.
    static void ClaimTileStat(Enums::TileType type, int amount) {
        TileScore[type] += Tuning::GetMatchBonus(amount) * static_cast<float>(amount);
    }

    // Back to a fresh battle (tests).
    static void Reset() {
        TeamHealth = 0;
        TeamRecovery = 0;
        ForcePause = false;
        AttackAllColours.clear();
        TileScore.clear();
        _hp = 0;
        _gold = 0;
        _darkgold = 0;
        _arenaCoins = 0;
        CoinHudShows = 0;
    }

private:
    static inline int _hp = 0;
    static inline int _gold = 0;
    static inline int _darkgold = 0;
    static inline int _arenaCoins = 0;
};

}  // namespace qm
