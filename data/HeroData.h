#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/BattleSkill.h"
#include "data/Enums.h"
#include "data/LeaderSkill.h"

namespace qm {

class AmuletData;

// One hero: its definition row from the hero table and its current state (stars, level,
// computed stats, leader boosts, amulet multiplier, stock power), with the formulas that
// turn them into battle stats, power, prices and readiness flags.
class HeroData {
public:
    using LeaderSkill = ::qm::LeaderSkill;
    using BattleSkill = ::qm::BattleSkill;

    HeroData() = default;
    // A preview record with the copy's stat ranges and class at the given stars and level.
    HeroData(const HeroData& copy, int stars, int level);
    HeroData(const HeroData&) = default;
    HeroData& operator=(const HeroData&) = default;

    // ---- Definition ----
    Enums::TileType TileType = Enums::TileType::None;
    Enums::HeroClass Class = Enums::HeroClass::None;
    LeaderSkill MyLeaderSkill;
    BattleSkill MyBattleSkill;
    Enums::HeroTier Tier = Enums::HeroTier::Stock;
    std::string Name;
    std::string ZnName;
    std::string Prefix;
    int Index = 0;
    int Offset = 0;
    int UnlockAt = 0;
    int StarStart = 0;
    int StarMax = 0;
    bool IsDark = false;
    int Odds = 0;
    int damageMin = 0, damageMax = 0, recMin = 0, recMax = 0, hpMin = 0, hpMax = 0;

    // ---- State ----
    // The class amulet, looked up in the amulet table by the hero's class at every ask (null
    // when the class has none): the table makes its records anew when it is loaded again, so
    // the hero keeps the key, never a record.
    AmuletData* Amulet() const;
    int StockPower = 0;
    float damageBoost = 1.0f;
    float healthBoost = 1.0f;
    float recoveryBoost = 1.0f;
    int Level = 0;
    int Stars = 0;
    std::map<Enums::Evos, int> EvoRequirements;
    int _damage = 0;
    int _recovery = 0;
    int _hp = 0;

    // Heroes whose figurine unlock requirement is 5 lower.
    static const std::vector<Enums::LevelDrop>& FigReducedHeroList();

    // ---- Stat and state updates ----
    void UpdateHeroStats(int stars, int level, bool addition);
    void UpdateHeroStats() { UpdateHeroStats(Stars, Level, true); }
    // Adds spirit and bond bonuses to the stored base stats and recomputes the stock power.
    void UpdateHeroStatsLater();
    void LoadStats(const std::vector<int>& stats);
    void CalculateStockPower();
    // Applies the deck leader's leader skill to this hero.
    void CheckForBoosts(const HeroData& leader);

    // ---- Stats ----
    int DamageAmu();
    int RecoveryAmu();
    int HealthAmu();
    int Damage();
    int Recovery();
    int Health();
    static float XpDmgBonus();
    int LevelStart() const;
    int LevelMax() const;
    float amuletBoost();
    void SetAmuletBoost(float value) { amuletBoost_ = value; }
    float GetAmuletBoostMultiplier();
    int TierValue() const { return Enums::ToInt(Tier); }

    // ---- Power ----
    int PowerAmu();
    int PowerBoosted();
    int GetPowerSpecificAmu(float a) const;
    int ArenaPowerBoosted();
    int PowerRawArena();

    // ---- Prices ----
    int FigCost() const;
    int TokenCost() const;
    int CoinCost() const;
    int GetCoinCostByLevel(int level) const;

    // ---- Readiness ----
    bool IsUnlocked() const { return Stars > 0; }
    bool IsLocked() const { return Stars <= 0; }
    bool IsWhisp() const;
    bool IsReadyToUnlock() const;
    bool IsReadyToLevelUp() const;
    bool IsLevelMaxed() const { return Level >= LevelMax(); }
    bool IsReadyToEvolve() const;
    bool IsMaxedOut() const { return Stars >= StarMax && Level >= LevelMax(); }
    bool IsSellingTokens() const;
    bool IsBoosted() const { return healthBoost + damageBoost + recoveryBoost > 3.0f; }
    bool IsSatisfyFigureOpen() const;

    // ---- Sort keys ----
    float OrderByValue();
    float OrderByRuneValue();

private:
    float amuletBoost_ = -1.0f;
};

}  // namespace qm
