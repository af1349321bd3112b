#pragma once
#include <map>
#include <string>

#include "data/Enums.h"

namespace qm {

// One hero class's amulet: five tiers of five levels, obtained by its first upgrade and
// upgraded with gemstones and dark gold; it raises the stats of every hero of its class.
class AmuletData {
public:
    Enums::HeroClass Class = Enums::HeroClass::None;
    int Index = 0;

    // Takes the amulet's level from the profile and recomputes the class's heroes.
    void LoadStats(Enums::HeroClass heroClass);

    Enums::AmuletTier Tier() const { return static_cast<Enums::AmuletTier>(_tierIndex); }
    int TierValue() const { return _tierIndex; }
    // Level within the tier; 0 for a locked amulet.
    int Level() const;
    int LevelRaw() const { return _levelRaw; }
    bool IsLocked() const { return _levelRaw < 0; }
    bool IsUnlocked() const { return !IsLocked(); }
    // The last level of a tier: the next upgrade is a tier step.
    bool IsLeveledOut() const;
    bool IsTieredOut() const;
    bool IsMaxedOut() const { return IsLeveledOut() && IsTieredOut(); }
    // Level + 1 as a Roman numeral, "I" ... "V".
    std::string LevelFormatted() const;
    // The gemstones of the next upgrade.
    const std::map<Enums::LevelDrop, int>& AmuletRequirements() const;
    // Dark gold of the next upgrade; tier steps cost gemstones only.
    int UpgradeCost() const;
    // Every gemstone of the next upgrade is in stock (dark gold is not part of this test).
    bool IsReadyToUpgrade() const;
    // Takes the gemstones and dark gold and raises the amulet one level, reporting each
    // gemstone spent; saves once. False, with nothing taken, when the amulet is maxed out or
    // the player lacks a gemstone or the dark gold.
    bool Upgrade();
    // The stat multiplier now, or after the next upgrade.
    float GetBoost(bool nextRune) const;

    static std::string ToRoman(int number);

private:
    int _levelRaw = -1;
    int _tierIndex = 0;
};

}  // namespace qm
