#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "data/LevelData.h"
#include "data/StarNodeData.h"

namespace qm {

// The campaign's level definitions in three books: light, dark and Normal (the second
// level mode of the light campaign). Each book maps a stage to its ordered levels; each
// level holds its waves of enemy types. Read once at start-up from the level tables.
class LevelDB {
public:
    using Levels = std::vector<std::shared_ptr<LevelData>>;
    using Book = std::map<Enums::StageType, Levels>;
    using NodeData = StarNodeData;

    // Relative to the A/B data folder ("data_A/datacsv/LevelDB" ...).
    static constexpr const char* LightPath = "/datacsv/LevelDB";
    static constexpr const char* DarkPath = "Data/datacsv/LevelDB_dark";
    static constexpr const char* NormalPath = "/datacsv/LevelDB_Normal";

    // (Re)loads all three books.
    static void Init();

    // The level at a 0-based index of a stage of the active book (for Arena the current
    // arena floor); null with a warning when the stage or index is out of range.
    static std::shared_ptr<LevelData> GetSubLevel(Enums::StageType stage, int level);
    static std::shared_ptr<LevelData> GetSubLevel(Enums::StageType stage, int level, Enums::LevelMode mode);
    // The level the battle's hand-over fields name, and the one after it.
    static std::shared_ptr<LevelData> GetCurrentSubLevel();
    static std::shared_ptr<LevelData> GetNextSubLevel();
    // The active book's levels of a stage; none when the stage is absent.
    static std::optional<Levels> GetStage(Enums::StageType stage);
    // One array per stage key 0 ... n - 1: with force, from the dark (isDark) or light
    // book; else from the active book.
    static std::vector<Levels> GetAllStages(bool force, bool isDark);
    // Number of levels of each stage of the active book.
    static std::vector<int> GetAllLevels();
    // The book for a level mode: dark while dark mode is on, else Normal for Normal, else light.
    static const Book& GetStages(Enums::LevelMode mode);
    // The active book: dark while dark mode is on, else Normal when the player's level mode
    // is Normal, else light.
    static const Book& ActiveBook();
    // One wave's enemies (for Arena a wave of the current arena floor); none with a warning
    // when an index is out of range.
    static std::optional<std::vector<Enums::EnemyType>> GetWave(Enums::StageType stage, int level, int wave);
    // Index of the stage's last level; 0 with a warning for an absent stage.
    static int GetLastBossIndex(Enums::StageType stage);
    // Stars earned in the stage over three stars per level of the stage.
    static float GetStageCompletion(Enums::StageType stage);
    // Per stage: [0] = 1 for Forest, else 0; then the 1-based numbers of its boss levels.
    static std::map<Enums::StageType, std::array<int, 6>> GetStallUnlocks();
    // Map nodes of every level of the mode's book whose drop is the given item.
    static std::map<Enums::StageType, std::vector<NodeData>> GetNodesByDrop(Enums::LevelDrop drop,
                                                                            Enums::LevelMode mode);
    // Map nodes of the levels where the selected stall's enemy can be captured.
    static std::map<Enums::StageType, std::vector<NodeData>> GetNodesByBubbleIngredient(Enums::EnemyType enemy);
    // Bubbles a level of the active book yields per base enemy kind. The boss wave counts
    // under the selected stall's kind while the item popup is shown, else under the boss kind
    // of the battle's current chapter.
    static std::map<Enums::EnemyType, int> GetEnemyList(Enums::StageType stage, int level);

    // Whether the lobby's item popup is shown; the lobby installs it (UI_ItemPopup::Awake).
    // Unset, no popup is shown.
    static inline std::function<bool()> ItemPopupShown;

    // The three books as loaded (tests and tools).
    static const Book& LightBook();
    static const Book& DarkBook();
    static const Book& NormalBook();
    // Empties the three books (tests).
    static void Reset();
};

}  // namespace qm
