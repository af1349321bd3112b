/*
 * Turns a hero's table ranges, stars and level into battle stats, power, prices and readiness
 * flags. UpdateHeroStats computes the base stats and, on request, lets UpdateHeroStatsLater add
 * spirit and bond gains in place. The getters then apply the cached amulet multiplier and, last,
 * the leader boost set by CheckForBoosts. Prices and readiness build on the same fields plus the
 * player's record, which is asked at each call, so answers follow the record without an update
 * here.
 */
#include "data/HeroData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/AmuletDB.h"
#include "data/HeroBondState.h"
#include "data/HeroDB.h"
#include "data/PlayerRecord.h"
#include "data/Quillmoor_ActionLimitDB.h"
#include "data/Quillmoor_ControllerDB.h"
#include "data/SpiritDB.h"
#include "data/Tuning.h"
#include "platform/core/Mathf.h"

namespace qm {

namespace {

constexpr int kWhispIndex = 99;

// Stat at a level fraction t and star factor m: max(min, trunc(m * trunc(lerp(min, max, t)))).
// The stats come from the design tables and the remote settings, so every float here is
// range-checked as it becomes an int: a value past the int range stops at its end.
int StatAt(int lo, int hi, float t, float m) {
    // The base is cut to a whole number before the star factor applies, so its fraction is lost
    // for good: lo 10, hi 15, t 0.5 and m 2 give 12, then 24, not 25.
    const int base = Mathf::TruncToInt(Mathf::Lerp(static_cast<float>(lo), static_cast<float>(hi), t));
    return std::max(lo, Mathf::TruncToInt(m * static_cast<float>(base)));
}

// a + b + c, stopping at the ends of the int range.
int SaturatedSum(int a, int b, int c) {
    // The first cast widens the whole sum to 64 bits; adding as int could overflow before the
    // clamp sees the value.
    const long long sum = static_cast<long long>(a) + b + c;
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Exponent 0 gives exactly 1, so a one-star hero keeps its unscaled level stat.
float StarFactor(int exponent) {
    return static_cast<float>(std::pow(static_cast<double>(Tuning::HeroStarMultiplier), static_cast<double>(exponent)));
}

// A weighted mean of the three stats, rounded once at the end.
int WeightedPower(float d, float r, float h) {
    return Mathf::RoundToInt((Tuning::HeroDamagePowerWeight * d + Tuning::HeroRecPowerWeight * r +
                              Tuning::HeroHealthPowerWeight * h) /
                             Tuning::HeroPowerTotalWeight);
}

// The class amulet and its stat multiplier.
AmuletData* ClassAmulet(Enums::HeroClass heroClass) { return AmuletDB::GetData(heroClass); }

// A class without an amulet counts as factor 1, which leaves stats unchanged. With requireUnlocked
// false, a locked amulet's boost is used too.
float AmuletBoost(const AmuletData* amulet, bool requireUnlocked) {
    if (!amulet || (requireUnlocked && !amulet->IsUnlocked())) return 1.0f;
    return amulet->GetBoost(false);
}

// The arena's colour and class bonus of a hero. The arena screen that draws the bonus
// colour and class does not exist yet, so no hero has a bonus.
int ArenaBonusMultiplier(HeroData& hero) {
    (void)hero;
    return 1;
}

}  // namespace

const std::vector<Enums::LevelDrop>& HeroData::FigReducedHeroList() {
    static const std::vector<Enums::LevelDrop> list = {Enums::LevelDrop::token_DARK_Panda,
                                                       Enums::LevelDrop::token_DARK_Owl,
                                                       Enums::LevelDrop::token_DARK_Walrus};
    return list;
}

// Ranges must be loaded before the update that reads them. StarMax stays 0 in a preview, so no
// evolution requirements are looked up for it.
HeroData::HeroData(const HeroData& copy, int stars, int level) {
    LoadStats({copy.damageMin, copy.damageMax, copy.recMin, copy.recMax, copy.hpMin, copy.hpMax});
    Class = copy.Class;
    UpdateHeroStats(stars, level, true);
}

// The order is minimum then maximum for damage, recovery and health. A list shorter than six
// leaves the ranges untouched.
void HeroData::LoadStats(const std::vector<int>& stats) {
    if (stats.size() < 6) return;
    damageMin = stats[0];
    damageMax = stats[1];
    recMin = stats[2];
    recMax = stats[3];
    hpMin = stats[4];
    hpMax = stats[5];
}

void HeroData::UpdateHeroStats(int stars, int level, bool addition) {
    // A locked hero is computed as if it had its starting stars: stars 0 with StarStart 3 uses
    // exponent 2 below.
    const int s = std::max(stars, StarStart);
    // Kept before Stars is overwritten, so that the evolution lookup can tell whether the star
    // count changed.
    const int oldStars = Stars;
    // Outside dark mode the cached multiplier is left alone; if it is still negative,
    // amuletBoost() resolves it at first use.
    if (PlayerRecord::Get().IsDarkModeUnlocked()) {
        if (const AmuletData* amulet = Amulet()) amuletBoost_ = AmuletBoost(amulet, false);
    }
    Level = level;
    // Passing 0 stars computes stats without marking a locked hero as unlocked, since Stars above
    // 0 is what unlocked means.
    if (stars >= 1) Stars = s;

    const float t = static_cast<float>(level - 1) / static_cast<float>(Tuning::HeroMaxLevel);
    const float m = StarFactor(std::max(0, s - 1));
    _damage = StatAt(damageMin, damageMax, t, m);
    _recovery = StatAt(recMin, recMax, t, m);
    _hp = StatAt(hpMin, hpMax, t, m);

    if (addition) UpdateHeroStatsLater();
    // At StarMax there is no next step to look up. When the star count is unchanged the stored
    // requirements stay.
    if (stars >= 1 && stars <= 6 && stars < StarMax && stars != oldStars)
        EvoRequirements = HeroDB::GetEvoRequirements(Index, s);
    // Covers dark heroes and calls without additions, which do not pass through the recalculation
    // in UpdateHeroStatsLater; 0 means not computed yet.
    if (StockPower == 0) CalculateStockPower();
}

// Works in place on the stored stats, so it must follow a fresh base computation; a second run on
// its own would add the bonuses twice.
void HeroData::UpdateHeroStatsLater() {
    if (IsDark) return;
    const bool spirits = Quillmoor_ControllerDB::Instance().JudgeLimit("Spriter") &&
                         Quillmoor_ActionLimitDB::GetInstance().JudgeLimit(
                             Enums::ToString(Enums::ScreenState::Spirite));
    const bool bonds = HeroBondState::Unlocked();
    SpiritDB::Property spirit;
    if (spirits) spirit = SpiritDB::GetProperty(0, false);
    FetterTotalProperty bond;
    if (bonds) bond = HeroBondState::CurrentTotal();

    // The percentage scales the base only, then the flat gains are added: base 200, percent 50,
    // flat 5 and spirit 3 give 308.
    auto add = [](int base, int percent, int flat, int spiritGain) {
        const float factor = 1.0f + static_cast<float>(percent) / 100.0f;
        return SaturatedSum(Mathf::FloorToInt(factor * static_cast<float>(base)), flat, spiritGain);
    };
    _damage = add(_damage, bond.atkByPercent, bond.atkByInt, spirit.Atk);
    _recovery = add(_recovery, bond.recoveryByPercent, bond.recoveryByInt, spirit.Rec);
    _hp = add(_hp, bond.hpByPercent, bond.hpByInt, spirit.HP);
    CalculateStockPower();
}

// Depends only on ranges and star limits, not on the current stars or level. With StarStart 1 and
// StarMax 5, t is 1/100; a StarMax of 0 takes t 0 to avoid dividing by zero.
void HeroData::CalculateStockPower() {
    const float t = StarMax > 0 ? static_cast<float>(LevelStart()) / static_cast<float>(20 * StarMax) : 0.0f;
    const float m = StarFactor(StarStart);
    const int d = StatAt(damageMin, damageMax, t, m);
    const int r = StatAt(recMin, recMax, t, m);
    const int h = StatAt(hpMin, hpMax, t, m);
    StockPower = WeightedPower(static_cast<float>(d), static_cast<float>(r), static_cast<float>(h));
}

void HeroData::CheckForBoosts(const HeroData& leader) {
    // Boosts are cleared first, so a hero the new leader does not reach keeps nothing from the
    // previous one.
    damageBoost = healthBoost = recoveryBoost = 1.0f;
    if (IsWhisp()) return;
    const LeaderSkill& skill = leader.MyLeaderSkill;
    if (!skill.Reaches(TileType, Class)) return;
    switch (skill.Type) {
        case Enums::LeaderSkillType::Attack: damageBoost = skill.Value; break;
        case Enums::LeaderSkillType::Health: healthBoost = skill.Value; break;
        default: recoveryBoost = skill.Value; break;
    }
}

AmuletData* HeroData::Amulet() const { return ClassAmulet(Class); }

// A negative value marks the cache as unresolved; setting one through SetAmuletBoost forces a new
// lookup.
float HeroData::amuletBoost() {
    if (amuletBoost_ < 0.0f) amuletBoost_ = GetAmuletBoostMultiplier();
    return amuletBoost_;
}

float HeroData::GetAmuletBoostMultiplier() {
    if (!PlayerRecord::Get().IsDarkModeUnlocked()) return 1.0f;
    return AmuletBoost(Amulet(), true);
}

int HeroData::DamageAmu() { return Mathf::TruncToInt(static_cast<float>(_damage) * amuletBoost()); }
int HeroData::RecoveryAmu() { return Mathf::TruncToInt(static_cast<float>(_recovery) * amuletBoost()); }
int HeroData::HealthAmu() { return Mathf::TruncToInt(static_cast<float>(_hp) * amuletBoost()); }

// A stat of 0 or less is taken as not computed yet and triggers an update first. The amulet
// product is truncated, then the boosted one rounded: 101 with amulet 1.5 and boost 1.25 gives
// 151, then 189.
int HeroData::Damage() {
    if (_damage <= 0) UpdateHeroStats();
    return Mathf::RoundToInt(damageBoost * static_cast<float>(DamageAmu()));
}

int HeroData::Recovery() {
    if (_recovery <= 0) UpdateHeroStats();
    return Mathf::RoundToInt(recoveryBoost * static_cast<float>(RecoveryAmu()));
}

int HeroData::Health() {
    if (_hp <= 0) UpdateHeroStats();
    return Mathf::RoundToInt(healthBoost * static_cast<float>(HealthAmu()));
}

// Player level 1 gives 1.0; a bonus of 2 per level gives 1.2 at level 11.
float HeroData::XpDmgBonus() {
    const int product = Tuning::XpAttackBonus * (PlayerRecord::Get().XPLevel() - 1);
    return 1.0f + static_cast<float>(product) / 100.0f;
}

// A one-star start would give level 0, so the result is raised to 1.
int HeroData::LevelStart() const { return std::max(1, Tuning::HeroMaxLevelPerStar * (StarStart - 1)); }

int HeroData::LevelMax() const { return Tuning::HeroMaxLevelPerStar * (IsLocked() ? StarStart : Stars); }

int HeroData::PowerAmu() {
    return WeightedPower(static_cast<float>(DamageAmu()), static_cast<float>(RecoveryAmu()),
                         static_cast<float>(HealthAmu()));
}

int HeroData::PowerBoosted() {
    return WeightedPower(static_cast<float>(Damage()), static_cast<float>(Recovery()), static_cast<float>(Health()));
}

// Weights the products without truncating each one first, so it can differ slightly from PowerAmu
// at the same multiplier. The cached multiplier is not touched.
int HeroData::GetPowerSpecificAmu(float a) const {
    return WeightedPower(static_cast<float>(_damage) * a, static_cast<float>(_recovery) * a,
                         static_cast<float>(_hp) * a);
}

int HeroData::ArenaPowerBoosted() { return PowerBoosted() * ArenaBonusMultiplier(*this); }

int HeroData::PowerRawArena() { return PowerAmu() * ArenaBonusMultiplier(*this); }

int HeroData::FigCost() const { return Tuning::GetHeroUnlockFigurineRequirement(TierValue(), Index); }

// The unit depends on the state: figurines while locked, tokens once unlocked. The add-on counts
// stars beyond the first, so a one-star hero pays the base.
int HeroData::TokenCost() const {
    if (IsWhisp()) return 1;
    if (IsLocked()) return FigCost();
    return IsDark ? Tuning::TokenCostBase_Dark + Tuning::TokenCostsAddOnByStars_Dark * (Stars - 1)
                  : Tuning::TokenCostBase + Tuning::TokenCostsAddOnByStars * (Stars - 1);
}

int HeroData::CoinCost() const {
    if (IsWhisp()) return 1;
    if (IsLocked()) return IsDark ? Tuning::HeroUnlockCoinCostByStars_Dark[0] : Tuning::HeroUnlockCoinCostByStars[0];
    return GetCoinCostByLevel(Level);
}

int HeroData::GetCoinCostByLevel(int level) const {
    return IsDark ? Tuning::LevelCostBase_Dark + Tuning::LevelCostIncreasePerLevel_Dark * level
                  : Tuning::LevelCostBase + Tuning::LevelCostIncreasePerLevel * level;
}

bool HeroData::IsWhisp() const { return IsDark && Index == kWhispIndex; }

// For a locked hero TokenCost returns the figurine price, which is why it is compared with
// figurines here.
bool HeroData::IsReadyToUnlock() const { return IsLocked() && PlayerRecord::Get().GetFigurines(Index) >= TokenCost(); }

bool HeroData::IsReadyToLevelUp() const {
    return IsUnlocked() && Level < LevelMax() && PlayerRecord::Get().GetTokens(Index) >= TokenCost();
}

// Needs the level cap of the current stars and enough of each listed item.
bool HeroData::IsReadyToEvolve() const {
    if (!IsUnlocked() || Stars == StarMax || Level < LevelMax()) return false;
    for (const auto& [evo, amount] : EvoRequirements)
        if (PlayerRecord::Get().GetEvo(evo) < amount) return false;
    return true;
}

bool HeroData::IsSellingTokens() const { return IsMaxedOut() && PlayerRecord::Get().GetTokens(Index) > 0; }

// GetHeroNum also counts heroes that are merely ready to unlock; two of the tier below are needed.
bool HeroData::IsSatisfyFigureOpen() const {
    if (Tier == Enums::HeroTier::Legendary) return HeroDB::GetHeroNum(Enums::HeroTier::Epic) > 1;
    if (Tier == Enums::HeroTier::Epic) return HeroDB::GetHeroNum(Enums::HeroTier::Rare) > 1;
    return true;
}

// Fixed offsets keep the groups apart and power orders within them. Power 25000 gives 902.5 when
// ready to unlock, 702.5 when ready to evolve and 502.5 when otherwise unlocked; locked with 12
// figurines it gives 33.5.
float HeroData::OrderByValue() {
    UpdateHeroStats();
    const float x = static_cast<float>(PowerAmu()) / 10000.0f;
    if (IsReadyToUnlock()) return x + 900.0f;
    if (IsReadyToEvolve()) return x + 700.0f;
    if (IsLocked()) return 3.0f * static_cast<float>(PlayerRecord::Get().GetFigurines(Index)) - x;
    return x + 500.0f;
}

float HeroData::OrderByRuneValue() {
    UpdateHeroStats();
    const float x = static_cast<float>(PowerAmu()) / 10000.0f;
    // One local deck supplies both ends of the search. Deck membership is tested first, so it
    // outranks the lock state.
    const auto deck = PlayerRecord::Get().Deck();
    if (std::find(deck.begin(), deck.end(), Index) != deck.end()) return x + 1000.0f;
    if (IsLocked()) return -x;
    return x + 500.0f;
}

}  // namespace qm
