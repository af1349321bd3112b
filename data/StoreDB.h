#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "platform/core/Vec.h"

namespace qm {

// The design table of the village stalls: one row per base enemy type, five per stage in
// stage order, with durations, payouts, star requirements, the evo material each drops and
// the ingredients each star step needs; plus the per-stage unlock levels and star needs.
class StoreDB {
public:
    struct StoreDataRaw {
        Enums::EnemyType Type = Enums::EnemyType::None;
        Enums::StageType Stage = Enums::StageType::Forest;
        int Index = 0;
        int Duration = 0;
        int Payout = 0;
        int UnlockAt = 0;
        int VendorOffset = 0;
        int StarsRequirement = 0;
        std::string NameKey;
        std::string ChapterKey;
        Enums::Evos Evo = Enums::Evos::None;
    };
    using Ingredients = std::map<Enums::LevelDrop, int>;

    static constexpr int maxStars = 6;
    static constexpr int itemIndex = 10;
    static constexpr int kSteps = 5;
    static constexpr const char* DataPath = "Data/datacsv/StoreDB";

    // The ingredient of each ingredient column, in column order.
    static const std::array<Enums::LevelDrop, 24>& IngredientList();
    // Local position of the coin sign of a stall's view, for the types that move it.
    static const std::map<Enums::EnemyType, Vec3>& SignOffsets();

    static void Init();
    static void CreateRequirements();

    static const StoreDataRaw* GetStoreDataRaw(Enums::EnemyType type);
    static const std::vector<StoreDataRaw>& GetAllStoreDataRaw();
    static const std::vector<int>& GetRestLevelRequirements(Enums::StageType stage);
    static const std::vector<int>& GetStarRequirements(Enums::StageType stage);
    // The ingredients of star step max(0, stars - 1); none from maxStars stars on.
    static const Ingredients& GetIngredientsRequirements(Enums::EnemyType eType, int stars);
    static std::vector<Enums::EnemyType> GetListOfStallsByIngredient(Enums::LevelDrop drop);
    static Enums::EnemyType GetStallByEvo(Enums::Evos evo);
    static int GetSpiceRarity(Enums::LevelDrop drop);
    static Enums::LevelDrop GetIngIndex(int listPosition);

    // Empties everything, the by-ingredient index included (tests).
    static void ResetForTests();
};

}  // namespace qm
