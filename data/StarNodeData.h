#pragma once
#include <memory>

#include "data/Enums.h"

namespace qm {

class LevelData;

// One level node of the map: built by the map, the level table and the tutorial, and
// carried unchanged as the payload of the level-details screen (the lobby's UI_StarNode
// calls it NodeData).
struct StarNodeData {
    Enums::StageType Stage = Enums::StageType::Forest;
    int LevelIndex = 0;     // 0-based
    int StarProgress = 0;   // stars earned, -1 for the next level to play
    int ChapterIndex = 0;
    int BubbleCount = 0;
    bool IsBoss = false;
    bool IsDropAvailable = false;
    std::shared_ptr<LevelData> MyLevelData;
    bool IsIngredient = false;
    bool IsStage = false;
    Enums::LevelMode LevelMode = Enums::LevelMode::Easy;
};

}  // namespace qm
