#pragma once
#include <array>
#include <map>
#include <vector>

#include "data/AmuletData.h"
#include "data/Enums.h"

namespace qm {

// The amulets of the six hero classes and their gemstone table: which gemstones each
// upgrade of each class needs, the gemstone tiers and their draw weights for chest prizes.
class AmuletDB {
public:
    using Materials = std::map<Enums::LevelDrop, int>;

    static constexpr int itemIndex = 1;
    static constexpr const char* DataPath = "Data/datacsv/AmuletDB";

    // The fifteen gemstones in table order.
    static const std::array<Enums::LevelDrop, 15>& MaterialList();
    // Draw weight of a gemstone tier for the chest indexes 0, 1 and 2.
    static const std::map<Enums::MaterialTiers, std::array<int, 3>>& MaterialOdds();

    // Loads the gemstone table and creates the amulets from the profile's levels.
    static void Init();

    static AmuletData* GetData(Enums::HeroClass heroClass);
    static std::vector<AmuletData*> GetAllData();
    // The gemstones a class needs to reach raw level lvl + 1 (none when the table has no such level).
    static const Materials& GetMaterialsRequirements(Enums::HeroClass heroClass, int lvl);

    static bool IsDropMaterial(Enums::LevelDrop drop);
    static Enums::MaterialTiers GetMaterialTier(Enums::LevelDrop drop);
    static bool IsMaterialGold(Enums::LevelDrop drop);
    // A sort key that puts gold-tier gemstones after the others.
    static int GetMaterialValue(Enums::LevelDrop drop, int amount);
    // One weighted tier draw for a chest; the five gemstones of the drawn tier.
    static std::vector<Enums::LevelDrop> GetMaterialDrawList(int chestIndex);
    // The tier a draw of r (0 ... total - 1) falls in for a chest.
    static Enums::MaterialTiers TierForDraw(int chestIndex, int r);

    static void ResetForTests();
};

}  // namespace qm
