#pragma once
#include <memory>
#include <vector>

#include "data/LevelData.h"

namespace qm {

// The arena's floors: a list of arenas, each an ordered list of floor records. Read on
// first use from its text resource and dropped whenever a scene unloads.
class ArenaDB {
public:
    static constexpr const char* DataPath = "Data/datacsv/ArenaDB";
    using Floors = std::vector<std::shared_ptr<LevelData>>;

    // Does nothing: the table loads on first use.
    static void Init();
    // One floor list per arena, in file order.
    static std::vector<Floors> GetAllArenas();
    // The floors of arena number UserProfile::ArenaProgress(), or of the last arena once
    // that reaches the arena count; empty with a warning when there is no arena.
    static Floors GetCurrentArena();
    // The floor the player plays next: floor min(ArenaLevelProgress, floors - 1) of arena
    // min(ArenaProgress, arenas - 1); null with a warning when that arena has no floor.
    static std::shared_ptr<LevelData> GetCurrentArenaLevel();
    // Empties the list so that the next call reloads it. Runs at every scene unload.
    static void Clear();
    static bool IsLoaded();
};

}  // namespace qm
