#pragma once
#include <string>
#include <vector>

#include "data/ConfigReader.h"
#include "data/SpiritData.h"

namespace qm {

// The spirit: one account-wide companion whose level adds attack, recovery and health to
// the heroes. Row i of its table belongs to level i + 1; the current level's row holds
// the price of the next level-up.
class SpiritDB {
public:
    struct Property {
        int Atk = 0;
        int Rec = 0;
        int HP = 0;
    };

    static constexpr const char* DataPath = "data/datacsv/Fairy";

    // Loads the rows once (nothing when they are loaded already).
    static void Init();
    static void InitFairyData();
    static void InitData();

    // Row `index` (callers pass level - 1), loading the table when needed; null beyond the table.
    static const SpiritData* GetDataByIndex(int index);
    // Rows from the current one onward before the first breakthrough row (or the table's end).
    static int GetLevelForToNextBreak();
    // How many of the levels up to and including the next breakthrough the rain in stock pays for.
    static int GetRainCostCount();
    // Gold for the level-up `num` steps ahead (0: the next one); 0 beyond the table.
    static int GetGoldCostForEveryLevel(int num);
    // Spirit rain for the next `Count` level-ups (rows beyond the table cost nothing).
    static int GetRainNumByCount(int Count);
    // Stat sums up to row L + Count - 1, from row L when `state`, else from row 0.
    static Property GetProperty(int Count, bool state);
    // Localised name: the text of "spirte_Name_" + NameId.
    static std::string GetNameStr(const SpiritData& data);
    // Whether the spirit feature is open: switch "Spriter" on and limit "Spirite" passed.
    static bool GetIsLockSpirite();
    // The spirit-rain offer's pack level of the current level; 1 beyond the table.
    static int GetGiftLevelByLv();

    static const std::vector<ConfigRow>& FairyData();
    static const std::vector<SpiritData>& spiritDatas();
    static bool IsFirstBreak;

    static void ResetForTests();

private:
    static int Level();
};

}  // namespace qm
