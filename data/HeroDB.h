#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "data/HeroData.h"
#include "data/HeroProgress.h"

namespace qm {

// Every hero definition of the game, light and dark, keyed by hero index (= the level-drop
// value of its token), with each hero's evolution requirements per star. Read once at
// start-up from the hero table and brought up to the player's progress after the profile loads.
class HeroDB {
public:
    static constexpr const char* DataPath = "Data/datacsv/HeroDB";
    // The first evolution column.
    static constexpr int itemIndex = 24;
    using Heroes = std::vector<std::shared_ptr<HeroData>>;
    using EvoNeeds = std::map<Enums::Evos, int>;

    // Clears the heroes and reads the table.
    static void Init();
    // Brings every record to the player's progress (hero index -> progress).
    static void UpdateStats(const std::map<int, HeroProgress>& progress);
    // Recomputes every hero with its additions (spirit levels or bonds changed).
    static void UpdateStatsForAddition();
    // The same for the heroes of one class (its amulet changed).
    static void UpdateStatsPerClass(Enums::HeroClass heroClass);

    // The record of a hero index; null with a warning when the table has none.
    static std::shared_ptr<HeroData> GetData(int index);
    // Index of the first hero of that name; -1 with a warning.
    static int GetHeroIndex(const std::string& name);
    static Heroes GetAllData();
    static Heroes GetAllData_Dark();
    static Heroes GetHeroesByTier(const std::vector<Enums::HeroTier>& tiers, bool isDark);
    // Tier of the hero of a token drop / index; Stock with a warning when there is none.
    static Enums::HeroTier GetTokenRarity(Enums::LevelDrop drop);
    static Enums::HeroTier GetRarityByIndex(int index);
    // Heroes of the tier, light and dark, that are unlocked or ready to unlock.
    static int GetHeroNum(Enums::HeroTier tier);
    // What a hero needs to evolve from `stars` to `stars + 1`; empty with a warning when
    // the table has no such step.
    static EvoNeeds GetEvoRequirements(int heroIndex, int stars);
    // Heroes whose evolution cells name the evo item, in file order; empty with a warning.
    static std::vector<int> GetListOfHeroesByEvo(Enums::Evos evo);
    // Unlocked heroes of the mode by stock power, strongest first (ties in file order).
    static std::vector<int> GetHighestHeroesByStockPower(int amount, bool isDark);
    static int GetHeroesUnlockedCount(bool isDark);
    static int UnlockedHeroesCount() { return GetHeroesUnlockedCount(false); }
    static int UnlockedDarkHeroesCount() { return GetHeroesUnlockedCount(true); }
    // Locked heroes of the mode that are not ready to unlock.
    static int GetHeroesLockedCount(bool isDark);
    static int LockedHeroesCount() { return GetHeroesLockedCount(false); }
    static int LockedDarkHeroesCount() { return GetHeroesLockedCount(true); }
    // Yellow Rare, Epic and Legendary heroes with more than ReStar + 1 stars.
    static Heroes GetYellowBoBoLi(int ReStar);
    // Sprite name of a board tile's icon from the tile's colour and multiplier and whether an
    // unparalysed hero of that colour is in the battle (a board tile asks through
    // Tile::IconPrefix, which knows the battle's colours). Each name is made once and kept for
    // the rest of the run, so the reference stays valid.
    static const std::string& GetTileIconPrefix(Enums::TileType colour, int multiplier, bool outlined,
                                                bool colourInBattle);

    // Empties everything, the evolution lists included (tests).
    static void Reset();
};

}  // namespace qm
