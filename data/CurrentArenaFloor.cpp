/*
 * Keeps one process-wide row beside a flag that tells a remembered null from a row not looked up
 * yet, so Get asks ArenaDB only while that flag is clear.
 */
#include "data/CurrentArenaFloor.h"

#include "data/ArenaDB.h"

namespace qm {
namespace {
struct FloorState {
    std::shared_ptr<LevelData> floor;
    // Whether floor holds the computed row (null included: every floor beaten).
    bool known = false;
};
FloorState& S() {
    static FloorState s;
    return s;
}
}  // namespace

std::shared_ptr<LevelData> CurrentArenaFloor::Get() {
    if (!S().known) {
        S().floor = ArenaDB::GetCurrentArenaLevel();
        S().known = true;
    }
    return S().floor;
}

void CurrentArenaFloor::Set(std::shared_ptr<LevelData> floor) {
    S().floor = std::move(floor);
    S().known = true;
}

void CurrentArenaFloor::Update(int beaten) {
    const ArenaDB::Floors floors = ArenaDB::GetCurrentArena();
    // Indexes start at 0, so 2 beaten floors select floors[2]; with 5 floors, a count of 5 stores
    // null.
    Set(beaten >= 0 && beaten < static_cast<int>(floors.size()) ? floors[static_cast<std::size_t>(beaten)] : nullptr);
}

void CurrentArenaFloor::Reset() { S() = FloorState{}; }

}  // namespace qm
