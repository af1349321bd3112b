#pragma once
#include <map>
#include <memory>
#include <vector>

#include "data/EnemyData.h"
#include "data/Enums.h"

namespace qm {

// The enemy table: every enemy type's base statistics, read on first use from its text
// resource and dropped whenever a scene unloads, plus the fixed battle roles of the enemy
// kinds and the presentation offsets of their animations and shadows.
class EnemyDB {
public:
    static constexpr const char* DataPath = "Data/datacsv/EnemyDB";

    struct Offset {
        int x = 0;
        int y = 0;
    };
    // Ground shadow: x and y are added to the default position; a width or height of 0
    // keeps the battle's default for that dimension.
    struct ShadowSpec {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    // Does nothing: the table loads on first use.
    static void Init();
    // The first row of the type (loading the table when it is empty); null when none.
    static std::shared_ptr<EnemyData> GetEnemyData(Enums::EnemyType type);
    // All rows in file order (loading the table when it is empty).
    static std::vector<std::shared_ptr<EnemyData>> GetAllEnemies();
    // Empties the rows so that the next lookup reloads the file. Runs at every scene unload.
    static void Clear();
    // True while rows are loaded.
    static bool IsLoaded();

    // The base type: bosses stay as they are, campaign variants become their kind's first
    // variant, arena variants likewise; None stays None.
    static Enums::EnemyType GetEnemyTypeOriginal(Enums::EnemyType type);

    // Role lists (members are base types and bosses).
    static const std::vector<Enums::EnemyType>& BossList();
    static const std::vector<Enums::EnemyType>& BoardAttackerList();
    static const std::vector<Enums::EnemyType>& HealerList();
    static const std::vector<Enums::EnemyType>& StingerList();
    static const std::vector<Enums::EnemyType>& BiterList();
    static const std::vector<Enums::EnemyType>& ParalyzerList();
    static const std::vector<Enums::EnemyType>& HasSkillAnimationList();
    // Membership of a type in a role list, tested with its base type.
    static bool IsInList(const std::vector<Enums::EnemyType>& list, Enums::EnemyType type);

    // Presentation maps by exact type (variants included).
    static const std::map<Enums::EnemyType, Offset>& SkillOffsets();
    static const std::map<Enums::EnemyType, Offset>& AttackOffsets();
    static const std::map<Enums::EnemyType, ShadowSpec>& ShadowSpecs();
};

}  // namespace qm
