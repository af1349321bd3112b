/*
 * Derives an amulet's tier, level, upgrade price and stat boost from one raw level, which is -1
 * while locked. The profile owns that level: LoadStats copies it in, and Upgrade changes the
 * profile first and then calls LoadStats again. Requirements come from AmuletDB.
 */
#include "data/AmuletData.h"

#include <algorithm>

#include "data/AmuletDB.h"
#include "data/HeroDB.h"
#include "data/PlayerRecord.h"
#include "data/Tuning.h"
#include "platform/core/Log.h"

namespace qm {

namespace {
// At least 1, because the result is used as a divisor.
int LevelsPerTier() { return std::max(1, Tuning::AmuletLevelCount); }
}  // namespace

void AmuletData::LoadStats(Enums::HeroClass heroClass) {
    Class = heroClass;
    Index = static_cast<int>(heroClass);
    _levelRaw = PlayerRecord::Get().GetAmuletRawLevel(heroClass);
    // With five levels per tier, raw level 7 is tier index 1 and Level() 2. A locked -1 divides to
    // 0, and its remainder of -1 is raised to 0 in Level().
    _tierIndex = _levelRaw / LevelsPerTier();
    HeroDB::UpdateStatsPerClass(heroClass);
}

int AmuletData::Level() const { return std::max(0, _levelRaw % LevelsPerTier()); }

bool AmuletData::IsLeveledOut() const { return !IsLocked() && Level() + 1 == LevelsPerTier(); }

bool AmuletData::IsTieredOut() const { return _tierIndex + 1 == Tuning::AmuletTierCount; }

// Takes the largest value that still fits, again and again; the pairs such as IV and IX are table
// entries of their own. 14 gives X, then IV. Zero and negative numbers give an empty string.
std::string AmuletData::ToRoman(int number) {
    static const std::pair<int, const char*> digits[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"},
                                                         {100, "C"},  {90, "XC"},  {50, "L"},  {40, "XL"},
                                                         {10, "X"},   {9, "IX"},   {5, "V"},   {4, "IV"},
                                                         {1, "I"}};
    std::string out;
    for (const auto& [value, text] : digits)
        while (number >= value) {
            out += text;
            number -= value;
        }
    return out;
}

std::string AmuletData::LevelFormatted() const { return ToRoman(Level() + 1); }

const std::map<Enums::LevelDrop, int>& AmuletData::AmuletRequirements() const {
    return AmuletDB::GetMaterialsRequirements(Class, _levelRaw);
}

int AmuletData::UpgradeCost() const {
    if (IsLocked() || IsLeveledOut()) return 0;
    const int tier = _tierIndex + 1;
    // At raw level 7 the tier factor is 2, so the price is 2 * base + 2 * 8 * increment. The
    // unlocking upgrade never gets here and costs no dark gold.
    return Tuning::AmuletPriceBase * tier + Tuning::AmuletPriceIncremental * tier * (_levelRaw + 1);
}

bool AmuletData::IsReadyToUpgrade() const {
    if (IsMaxedOut()) return false;
    for (const auto& [gemstone, amount] : AmuletRequirements())
        if (PlayerRecord::Get().GetRecipeItem(gemstone) < amount) return false;
    return true;
}

bool AmuletData::Upgrade() {
    const int price = IsLeveledOut() ? 0 : UpgradeCost();
    if (IsMaxedOut() || !IsReadyToUpgrade() || PlayerRecord::Get().DarkGold() < price) {
        Log::Warning("AmuletData.Upgrade: the amulet of class " + std::to_string(Enums::ToInt(Class)) +
                     " cannot be upgraded now");
        return false;
    }
    // A copy, so the list does not depend on the map that AmuletDB holds while the profile
    // changes.
    const std::map<Enums::LevelDrop, int> requirements = AmuletRequirements();
    // One save for the whole upgrade, the new stats included.
    PlayerRecord::SaveScope once;
    PlayerRecord::Get().UpgradeAmulet(Class, requirements, price, !IsLeveledOut());
    // Has to follow UpgradeAmulet, since it reads the new level back from the profile.
    LoadStats(Class);
    return true;
}

float AmuletData::GetBoost(bool nextRune) const {
    const float P = Tuning::AmuletBoostPowerUp;
    const float E = Tuning::AmuletBoostEvolve;
    const int L = LevelsPerTier();
    const int raw = _levelRaw;
    const int tier = _tierIndex;
    if (!nextRune || IsMaxedOut()) {
        if (IsLocked()) return 1.0f;
        // Steps into a new tier count as tiers, not power-ups. At raw level 7 with five levels per
        // tier there are 7 - 1 = 6 power-ups and 2 tiers.
        const int powerUps = std::max(0, raw) - tier;
        const int tiers = raw / L + 1;
        return 1.0f + (P * static_cast<float>(powerUps) + E * static_cast<float>(tiers)) / 100.0f;
    }
    // From raw level 4 the next upgrade is a tier step: power-ups stay at 4 and tiers become 5 / 5
    // + 1 = 2. A locked -1 counts as a step too, giving no power-ups and one tier.
    const bool step = (raw + 1) % L == 0;
    const int powerUps = std::max(0, raw) + (step ? 0 : 1) - tier;
    const int tiers = (raw + (step ? 1 : 0)) / L + 1;
    return 1.0f + (P * static_cast<float>(powerUps) + E * static_cast<float>(tiers)) / 100.0f;
}

}  // namespace qm
